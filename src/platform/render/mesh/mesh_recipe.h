#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/numbers/color.h"
#include "platform/render/mesh/mesh.h"

namespace plummet {

class Record;

// A mesh as a template describes it. docs/scene-templates.md says which members each shape reads.
struct MeshRecipe {
  // Reads the member "mesh", if there is one.
  static void ReadInto(SharedMesh& mesh, Record& member);

  // Equal recipes share one mesh, and so one draw call. A recipe that makes no sense throws.
  SharedMesh Make() const;
  void Describe(Record& member);

  std::string shape;
  std::string outline = "polygon";
  int count = 8;
  std::optional<int> segments;
  float radius = 0.5f;
  float height = 1;
  float width = 0.2f;
  float bevel = 0;
  float bulge = 0;
  float hollow = 0;
  float corner = 0;
  float degrees = 180;
  Vec3 size{1};
  std::vector<Vec2> points;
  std::vector<Color> bands;
  std::vector<MeshRecipe> parts;

  Vec3 offset{0};
  Vec3 euler{0};
  Vec3 scale{1};
  Color color;
};

}  // namespace plummet
