/*
 * Moves two child sprites downwards on the fixed update until the set time has passed, then eases
 * them to rest. StartSlotItem resets their heights and the clock, _FixedUpdate moves them and
 * draws new textures, and Stop leaves the last stretch to tweens. m_StartSlot gates the movement
 * and is cleared before those tweens run, so SlotState() turns false slightly before the sprites
 * stand still.
 */
#include "screens/level_end/sprite_reel.h"

#include "platform/core/data/record.h"
#include "platform/core/numbers/random.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/object_tweens.h"
#include "platform/scene/scene_object.h"

namespace plummet {
namespace {

constexpr float kTop = 1.86f;
constexpr float kMiddle = 0;
constexpr float kBottom = -1.86f;
constexpr float kFallPerStep = 1;
constexpr float kSettleSeconds = 0.1f;

void Place(SceneObject& cell, float y) { cell.SetLocalPosition({cell.LocalPosition().x, y, 0}); }

}  // namespace

void SlotItem::Describe(Record& member) {
  member("m_Up", m_Up);
  member("m_Down", m_Down);
  member("m_Timer", m_Timer);
  std::vector<std::string> paths;
  member("m_Sprites", paths);
  for (const std::string& path : paths) m_Sprites.push_back(Texture::Load(path));
}

void SlotItem::_Init() {
  Place(Object().Child(m_Up), kTop);
  Place(Object().Child(m_Down), kMiddle);
}

void SlotItem::StartSlotItem() {
  _Init();
  m_TagetTime = 0;
  m_StartSlot = true;
}

void SlotItem::_FixedUpdate() {
  if (!m_StartSlot) return;
  m_TagetTime += Time::Delta();
  if (m_TagetTime > m_Timer) return Stop();
  for (SceneObject* cell : {&Object().Child(m_Up), &Object().Child(m_Down)}) {
    // A cell from the top passes 0.86, -0.14, -1.14 and -2.14; the next step wraps it to 1.86 - 1
    // = 0.86.
    const bool wraps = cell->LocalPosition().y <= kBottom;
    if (wraps && !m_Sprites.empty()) {
      cell->Get<SpriteRenderer>().sprite =
          m_Sprites[Random::Game().Int(0, static_cast<int>(m_Sprites.size()))];
    }
    Place(*cell, (wraps ? kTop : cell->LocalPosition().y) - kFallPerStep);
  }
}

void SlotItem::Stop() {
  m_StartSlot = false;
  SceneObject* higher = &Object().Child(m_Up);
  SceneObject* lower = &Object().Child(m_Down);
  // Wrapping swaps the order of the two, so the upper one must be found here; it lands in the
  // middle.
  if (higher->LocalPosition().y < lower->LocalPosition().y) std::swap(higher, lower);
  TweenLocalPosition(*higher, Axis::Y, kMiddle, kSettleSeconds).SetEase(Ease::Linear);
  TweenLocalPosition(*lower, Axis::Y, kBottom, kSettleSeconds).SetEase(Ease::Linear);
}

}  // namespace plummet
