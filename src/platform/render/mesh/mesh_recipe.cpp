/*
 * Turns recipes into meshes and keeps them by the recipe's text. On a miss, Make calls Build,
 * which lets Unplaced make the bare shape and then scales, turns, moves and tints it. A group
 * calls Build for each of its parts, so a part gets its own placement first and its group's after.
 * Recipes that cannot be built end in exceptions.
 */
#include "platform/render/mesh/mesh_recipe.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <map>
#include <stdexcept>

#include "platform/core/data/record.h"
#include "platform/core/scope.h"
#include "platform/render/mesh/ring_piece.h"
#include "platform/render/mesh/solids.h"

namespace plummet {
namespace {

struct MadeMeshes : std::map<std::string, SharedMesh> {};

Geometry Build(const MeshRecipe& recipe);

// Both ends are included, so there is one point more than steps. From 180 to 0 in 2 steps with
// radii of 1 gives (0, -1), (1, 0), (0, 1), up the outside as Lathe wants it.
std::vector<Vec2> ArcPoints(Vec2 center, Vec2 radii, float from, float to, int steps) {
  if (steps < 1) throw std::runtime_error("A curve needs at least one segment");
  std::vector<Vec2> points;
  for (int i = 0; i <= steps; ++i) {
    points.push_back(center + radii * OnCircle(std::lerp(from, to, float(i) / float(steps))));
  }
  return points;
}

Geometry Sphere(const MeshRecipe& recipe) {
  const int segments = recipe.segments.value_or(24);
  // Half as many steps from pole to pole as around keeps the cells even: 24 segments give 12 steps
  // of 15 degrees.
  return Lathe(ArcPoints({0, 0}, Vec2(recipe.radius), 180, 0, segments / 2), segments);
}

Geometry Torus(const MeshRecipe& recipe) {
  // The profile is a full circle whose ends meet, which Lathe shades as one seamless loop. The
  // radius runs to the middle of the tube and the width is its thickness, so 0.5 and 0.2 reach out
  // to 0.6.
  return Lathe(ArcPoints({recipe.radius, 0}, Vec2(recipe.width / 2), 180, -180, 10),
               recipe.segments.value_or(24));
}

Geometry Cylinder(const MeshRecipe& recipe) {
  const float radius = recipe.radius, top = recipe.height / 2;
  std::vector<Vec2> profile{{0, -top}, {radius, -top}, {radius, top - recipe.bevel}};
  // Without a bevel this point would repeat the one before it, and Lathe throws on repeated
  // points.
  if (recipe.bevel > 0) profile.emplace_back(radius - recipe.bevel, top);
  profile.emplace_back(0, top);
  return Lathe(profile, recipe.segments.value_or(24));
}

Geometry Lid(const MeshRecipe& recipe) {
  const Vec3 size = recipe.size;
  const auto arch = ArcPoints({0, 0}, {size.z / 2, size.y}, -90, 90, recipe.segments.value_or(10));
  // Prism raises its outline along y. This turn sends the outline's x to z, its z to y and the
  // height to x, so the arch spans the depth, rises by size.y from y = 0 and runs along the width.
  const Mat4 onItsSide({0, 0, 1, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1});
  Geometry lid;
  lid.Append(Prism(arch, size.x, 0), onItsSide);
  return lid;
}

Geometry Arc(const MeshRecipe& recipe) {
  const std::vector<Color> bands = recipe.bands.empty() ? std::vector{kWhite} : recipe.bands;
  const int steps = recipe.segments.value_or(32);
  const auto way = ArcPoints({0, 0}, Vec2(1), -recipe.degrees / 2, recipe.degrees / 2, steps);
  Geometry ribbon;
  for (size_t band = 0; band < bands.size(); ++band) {
    std::vector<Vertex> grid;
    // Neighbouring bands each get their own vertices on the shared edge, because one vertex holds
    // one colour and sharing it would blend them. Radius 0.5, width 0.2 and two bands put the
    // edges at 0.5, 0.4 and 0.3, from the outside in.
    for (size_t edge : {band, band + 1}) {
      const float across = float(edge) / float(bands.size());
      for (size_t i = 0; i < way.size(); ++i) {
        const Vec3 position(way[i] * (recipe.radius - recipe.width * across), 0);
        grid.push_back({position, {0, 0, -1}, {float(i) / float(steps), across}, bands[band].ToVec4()});
      }
    }
    ribbon.AddGrid(grid, way.size());
  }
  return ribbon;
}

Geometry Unplaced(const MeshRecipe& recipe) {
  const std::string& shape = recipe.shape;
  if (shape == "piece") return RingPiece(recipe);
  if (shape == "sphere") return Sphere(recipe);
  if (shape == "cylinder") return Cylinder(recipe);
  if (shape == "torus") return Torus(recipe);
  if (shape == "box") return RoundedBox(recipe.size, recipe.bevel);
  if (shape == "lathe") return Lathe(recipe.points, recipe.segments.value_or(24));
  if (shape == "prism") return Prism(recipe.points, recipe.height, recipe.bevel);
  if (shape == "lid") return Lid(recipe);
  if (shape == "arc") return Arc(recipe);
  Geometry made;
  if (shape == "card") {
    made.AddCard({0, 0, 0}, {recipe.size.x / 2, 0, 0}, {0, recipe.size.y / 2, 0});
  } else if (shape == "group") {
    // Build has already placed the part, so it is appended unmoved.
    for (const MeshRecipe& part : recipe.parts) made.Append(Build(part), Mat4(1));
  } else {
    throw std::runtime_error("No such shape: " + shape);
  }
  return made;
}

Geometry Build(const MeshRecipe& recipe) {
  const Mat4 placement = glm::translate(Mat4(1), recipe.offset) * glm::mat4_cast(FromEuler(recipe.euler));
  Geometry placed;
  // Scaling acts first, along the shape's own axes, then the turn, then the offset. The colour
  // multiplies what the vertices have, so a group's colour tints its parts too.
  placed.Append(Unplaced(recipe), glm::scale(placement, recipe.scale), recipe.color.ToVec4());
  return placed;
}

}  // namespace

void MeshRecipe::ReadInto(SharedMesh& mesh, Record& member) {
  std::optional<MeshRecipe> recipe;
  member("mesh", recipe);
  // Without the member, the mesh stays as it was.
  if (recipe) mesh = recipe->Make();
}

SharedMesh MeshRecipe::Make() const {
  // The entry is made before the mesh. If Build throws, it stays empty and the next call tries
  // again.
  SharedMesh& mesh = Single<MadeMeshes>()[Record::ToText(*this)];
  if (!mesh) mesh = std::make_shared<Mesh>(Build(*this));
  return mesh;
}

// This text is also the key in Make, so a member that affects the shape must be listed here, or
// recipes differing only in it would share one mesh.
void MeshRecipe::Describe(Record& member) {
  member("shape", shape);
  member("outline", outline);
  member("count", count);
  member("segments", segments);
  member("radius", radius);
  member("height", height);
  member("width", width);
  member("bevel", bevel);
  member("bulge", bulge);
  member("hollow", hollow);
  member("corner", corner);
  member("degrees", degrees);
  member("size", size);
  member("points", points);
  member("bands", bands);
  member("parts", parts);
  member("offset", offset);
  member("euler", euler);
  member("scale", scale);
  member("color", color);
}

}  // namespace plummet
