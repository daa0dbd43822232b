/*
 * Turns convex polygons into triangles and sends them to GL in as few draw calls as their order
 * allows. Add clips a polygon on the CPU, has the atlas place its sprite and appends to the
 * waiting vertices, which share one run: the same texture and mix. Flush draws that run, so it
 * comes before the run changes or the atlas takes a sprite it has no room for. Yield and Finish
 * flush as well, then reset GL state for other drawing.
 */
#include "platform/ui/paint/painter.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/core/application.h"
#include "platform/ui/paint/atlas.h"

namespace plummet::ui {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
out vec2 uv;
out vec4 color;
void main() { uv = inUv; color = inColor; gl_Position = vec4(position, 0.0, 1.0); })";

constexpr std::string_view kPlainShader = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

constexpr std::string_view kSpriteShader = R"(
uniform sampler2D sheet;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(sheet, uv) * color; })";

// Gpu's constructor describes these fields to the vertex shader by offset, so the two change
// together. Positions are already in clip space.
struct Vertex {
  Vec2 position;
  Vec2 uv;
  Vec4 color;
};

// What the polygons of one call have in common.
struct Run {
  GLuint texture = 0;
  Painter::Mix mix;

  bool operator==(const Run&) const = default;
};

// Plain colour reads no picture, and so no filter.
Painter::Mix MixOf(std::optional<Sides> sheet, bool exact, bool blended) {
  // With `exact` dropped, plain polygons that differ in it alone compare equal and share a run.
  return {sheet, sheet && exact, blended};
}

using Corners = std::vector<Painter::Corner>;

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

// Keeps the part of a convex polygon that lies on one side (+1 or -1) of a level or upright line.
void Cut(Corners& polygon, int axis, float line, float side) {
  const auto depth = [&](const Painter::Corner& corner) { return (corner.at[axis] - line) * side; };
  if (std::ranges::all_of(polygon, [&](const auto& corner) { return depth(corner) >= 0; })) return;
  Corners kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Painter::Corner &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
    if (depth(from) >= 0) kept.push_back(from);
    if ((depth(from) >= 0) == (depth(to) >= 0)) continue;
    // The two ends lie on opposite sides, so the divisor is not zero. Depths of 3 and -1 give 3 /
    // 4: the new corner is three quarters of the way along.
    const float share = depth(from) / (depth(from) - depth(to));
    kept.push_back({from.at + (to.at - from.at) * share, from.pixel + (to.pixel - from.pixel) * share,
                    from.color + (to.color - from.color) * share});
  }
  polygon = std::move(kept);
}

// Clipping here and not with the scissor lets widgets inside and outside a list share a call.
void Clip(Corners& polygon, const Rect& clip) {
  // Whole pixels, rounded as Yield rounds its scissor, so that both kinds of drawing end at the
  // same edge.
  for (const int axis : {0, 1}) {
    Cut(polygon, axis, std::round(clip.position[axis]), 1);
    Cut(polygon, axis, std::round(clip.End()[axis]), -1);
  }
}

}  // namespace

struct Painter::Gpu {
  Gpu() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    gl::Attribute(0, 2, sizeof(Vertex), offsetof(Vertex, position));
    gl::Attribute(1, 2, sizeof(Vertex), offsetof(Vertex, uv));
    gl::Attribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
      glSamplerParameteri(unfiltered, filter, GL_NEAREST);
    }
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      glSamplerParameteri(unfiltered, wrap, GL_CLAMP_TO_EDGE);
    }
  }

  void Flush() {
    if (vertices.empty()) return;
    drawn.Drawn(run.mix);
    (run.texture ? spriteProgram : plainProgram).Use();
    glBindTexture(GL_TEXTURE_2D, run.texture);
    glBindSampler(0, run.mix.exact ? GLuint{unfiltered} : 0);
    Switch(GL_BLEND, run.mix.blended);
    // Colours are premultiplied, so the source counts in full; a factor of its alpha would apply
    // that twice.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(layout);
    gl::Fill(GL_ARRAY_BUFFER, buffer, vertices);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    vertices.clear();
  }

  gl::Program plainProgram{kVertexShader, kPlainShader};
  gl::Program spriteProgram{kVertexShader, kSpriteShader};
  gl::VertexArray layout;
  gl::Buffer buffer;
  gl::Object<glGenSamplers, glDeleteSamplers> unfiltered;
  Atlas atlas;
  std::map<Sides, gl::TextureName> blanks;  // for rehearsals
  MixRecord<Painter::Mix> drawn;
  Run run;
  std::vector<Vertex> vertices;
  Corners clipped;  // kept for its memory
};

Painter::Painter() : gpu_(std::make_unique<Gpu>()) {}
Painter::~Painter() = default;

void Painter::Add(std::span<const Corner> whole, Sprite* sprite, bool exact, const Rect& clip) {
  Corners& polygon = gpu_->clipped;
  polygon.assign(whole.begin(), whole.end());
  Clip(polygon, clip);
  if (polygon.empty()) return;

  // Waiting vertices hold coordinates into the sheet as it stands, so they are drawn before a
  // sprite without room there is placed.
  if (sprite && !gpu_->atlas.HasRoomFor(*sprite)) gpu_->Flush();
  const Atlas::Place place = sprite ? gpu_->atlas.PlaceOf(*sprite) : Atlas::Place{};
  // Judged by the corners that clipping left. Alpha runs linearly between them, so full alpha at
  // each means full alpha throughout, and blending can be off.
  const bool opaque = (!sprite || sprite->IsOpaque()) &&
                      std::ranges::all_of(polygon, [](const Corner& corner) { return corner.color.w >= 1; });
  const Run run{place.texture, MixOf(sprite ? std::optional(place.sides) : std::nullopt, exact, !opaque)};
  if (run != gpu_->run) gpu_->Flush();
  gpu_->run = run;

  // Window y runs down and clip space y runs up, hence the minus. In a window of 800 by 600, (400,
  // 150) becomes (0, 0.5).
  const Vec2 toClip = Vec2(2, -2) / Vec2(Application::Get().screenSize);
  // A fan around the first corner, which needs a convex polygon: five corners give the triangles
  // 0-1-2, 0-2-3 and 0-3-4.
  for (size_t last = 2; last < polygon.size(); ++last) {
    for (const size_t i : {size_t{0}, last - 1, last}) {
      gpu_->vertices.push_back(
          {polygon[i].at * toClip + Vec2(-1, 1), place.Uv(polygon[i].pixel), polygon[i].color});
    }
  }
}

bool Painter::Holds(const Sprite& sprite) const { return gpu_->atlas.Holds(sprite); }

void Painter::Place(Sprite& sprite) {
  if (!gpu_->atlas.HasRoomFor(sprite)) gpu_->Flush();
  gpu_->atlas.PlaceOf(sprite);
  ++placements_;
}

bool Painter::IsAlone(const Sprite& sprite) { return Atlas::IsLarge(sprite); }

void Painter::PlaceLater(Sprite& sprite) { later_.push_back(sprite.weak_from_this()); }

// Passes over sprites that are gone or already placed, and stops after placing one, so a call
// costs at most one upload.
void Painter::PlaceOneLater() {
  while (!later_.empty()) {
    const std::shared_ptr<Sprite> sprite = later_.front().lock();
    later_.pop_front();
    if (sprite && !Holds(*sprite)) return Place(*sprite);
  }
}

int Painter::SheetEdition() const { return gpu_->atlas.Edition(); }

void Painter::Yield(const Rect& clip) {
  gpu_->Flush();
  // A bound sampler overrides the settings of whatever texture is on that unit, so it must not
  // stay for drawing that follows.
  glBindSampler(0, 0);
  glDisable(GL_BLEND);
  const Int2 screen = Application::Get().screenSize;
  const Int2 first = glm::round(clip.position), end = glm::round(clip.End());
  Switch(GL_SCISSOR_TEST, first != Int2(0) || end != screen);
  // GL counts rows from the bottom. With a screen 600 high, a clip from y 100 to 250 starts at row
  // 350 and is 150 high.
  glScissor(first.x, screen.y - end.y, end.x - first.x, end.y - first.y);
}

void Painter::Finish() {
  Yield({Vec2(0), Application::Get().screenSize});
  gpu_->atlas.Sweep();
}

std::vector<Painter::Mix> Painter::AllMixes() {
  std::vector<std::optional<Sides>> sheets{std::nullopt};
  sheets.insert(sheets.end(), kAllSides.begin(), kAllSides.end());
  std::set<Mix> all;
  for (const std::optional<Sides> sheet : sheets) {
    for (const bool exact : {false, true}) {
      // The set folds the plain mixes that differ only in `exact`: plain colour yields two mixes,
      // each sheet four.
      for (const bool blended : {false, true}) all.insert(MixOf(sheet, exact, blended));
    }
  }
  return {all.begin(), all.end()};
}

std::string Painter::Mix::Name() const {
  return fmt::format("UI {}{}{}", sheet ? std::string("picture: ") + NameOf(*sheet) : "plain",
                     exact ? ", exact" : "", blended ? ", blended" : "");
}

// Three zeroed vertices make a triangle without area, so the call reaches the driver with the full
// state of the mix but covers no pixel. What waits is flushed first, since the run and the
// vertices are replaced.
void Painter::Rehearse(const Mix& mix) {
  gpu_->Flush();
  GLuint texture = 0;
  if (mix.sheet) {
    const auto [blank, isNew] = gpu_->blanks.try_emplace(*mix.sheet);
    if (isNew) Atlas::Allocate(blank->second, SizeWith(*mix.sheet), nullptr);
    texture = blank->second;
  }
  gpu_->run = {texture, mix};
  gpu_->vertices.assign(3, {});
  Finish();
}

}  // namespace plummet::ui
