/*
 * Draws a picture as a flat card in world space. The picture's size in pixels becomes units, the
 * bounds feed the visibility test, and Draw hands one card to the draw list.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/core/data/record.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene_object.h"

namespace plummet {

Vec2 SpriteRenderer::HalfSize() const {
  return sprite ? Vec2(sprite->Size()) / (2 * pixelsPerUnit) : Vec2(0);
}

Bounds SpriteRenderer::WorldBounds() const {
  // A billboard can turn any way, so its box reaches half the diagonal along each axis: a half
  // size of 3 by 4 gives 5.
  const Vec3 half = billboard ? Vec3(glm::length(HalfSize())) : Vec3(HalfSize(), 0);
  return Transformed({-half, half}, Object().ToWorld());
}

void SpriteRenderer::Draw(DrawList& list) const {
  if (!sprite) return;
  const Vec3 center = Object().Position();
  const Quat facing = billboard ? list.view.Facing(center) : Object().Rotation();
  const Vec2 half = HalfSize() * Vec2(Object().Scale());
  Geometry card;
  card.AddCard(center, facing * Vec3(half.x, 0, 0), facing * Vec3(0, half.y, 0));
  list.Add(std::move(card), SharedMaterial(), sprite.get());
}

void SpriteRenderer::Describe(Record& member) {
  Renderer::Describe(member);
  std::string path;
  member("sprite", path);
  // Without a path the present sprite stays.
  if (!path.empty()) sprite = Texture::Load(path);
  member("pixelsPerUnit", pixelsPerUnit);
  member("billboard", billboard);
}

}  // namespace plummet
