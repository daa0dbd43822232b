/*
 * Fills the six faces of the disc and turns it to a drawn position, first at a fixed step per
 * frame and then with an eased tween for the last stretch. TurnTo only moves the disc; the
 * position has been chosen before.
 */
#include "screens/wheel/wheel_disc.h"

#include "platform/ui/tweens.h"
#include "screens/wheel/wheel_utilities.h"
#include "services/language/language_manager.h"

namespace plummet {
namespace {

constexpr float kTurn = 360;
constexpr float kSectorDegrees = kTurn / kSectorCount;
constexpr float kTurnsPerSpin = 5;
constexpr float kDegreesPerFrame = 50;
constexpr float kLastTurnSeconds = 0.8f;

// Gold and diamonds are drawn again for each spin, so their sectors promise no figure.
std::string Caption(const SpinItemData& sector) {
  if (sector.type == SpinPrize::Gold) return Translate("numerous_key");
  if (sector.type == SpinPrize::Diamonds) return Translate("middle_key");
  return SpinUtlis::AmountText(sector.amount);
}

}  // namespace

void SpinItem::ShowSectors(const std::vector<SpinItemData>& sectors) {
  for (int position = 0; position < kSectorCount; ++position) {
    const SpinItemData& sector = sectors.at(position);
    // The faces are named "1" to "6" in the layout, one more than the position.
    auto& face = disc_->Get<ui::Panel>(std::to_string(position + 1));
    face.Get("image").SetIcon(SpinUtlis::GetUrl(sector.type));
    face.Get("count").SetText(Caption(sector));
    face.Get("count").SetVisible(sector.type != SpinPrize::SkinChip && sector.type != SpinPrize::Empty);
  }
}

Routine SpinItem::TurnTo(int position) {
  // Position 2 gives 2 * 60 + 5 * 360 = 1920 degrees.
  const float end = position * kSectorDegrees + kTurnsPerSpin * kTurn;
  light_->SetVisible(false);
  // Without this, a disc still resting at 1920 from the last spin would skip the loop.
  disc_->SetRotation(0);
  // For 1920 the loop ends at 1600, the first step of 50 not below 1560, which leaves 320 degrees
  // to the tween. It needs Rotation to return the angle without wrapping at 360.
  while (disc_->Rotation() < end - kTurn) {
    co_await NextFrame();
    disc_->SetRotation(disc_->Rotation() + kDegreesPerFrame);
  }
  const Tween lastTurn = ui::TweenRotate(*disc_, end, kLastTurnSeconds).SetEase(Ease::OutCubic);
  while (lastTurn.IsActive()) co_await NextFrame();
  light_->SetVisible(true);
}

}  // namespace plummet
