/*
 * Draws a guide step as a mask with a hole over the target, a hand and a tip in words. Dim comes
 * first, PointAt places the parts, and Reveal adds the hole and the words a moment later. PointAt
 * is repeated on each update, so the parts follow a target that moves.
 */
#include "redeem/guide/guide_overlay.h"

#include "framework/app/tweens/tw.h"
#include "redeem/guide/guide_ids.h"
#include "redeem/redeem_helper.h"

namespace plummet {
namespace {

using Step = XRedeemGuideId;

// Nearer than this to the right edge the hand on a HUD button would leave the screen, and is mirrored.
constexpr float kRoomForTheHand = 250;
constexpr float kTipsGap = 50;
constexpr float kTipsGapUnderHand = 200;

}  // namespace

void GuideOverlay::Hide() {
  for (const char* part : {"maskLayer", "maskLayer.maskSprite", "finger", "tips"})
    Get(part).SetVisible(false);
}

// Hiding everything first clears the hole and the words of the step before.
void GuideOverlay::Dim() {
  Hide();
  Get("maskLayer").SetVisible(true);
  Get("finger").SetVisible(true);
}

void GuideOverlay::Reveal(int step) {
  Get("maskLayer.maskSprite").SetVisible(true);
  // The steps that need no words have no page.
  auto& tips = Get<ui::Panel>("tips");
  ui::Controller& words = tips.GetController("guide");
  if (!words.HasPage(std::to_string(step))) return;
  words.Select(std::to_string(step));
  tips.SetVisible(true);
  tips.SetAlpha(0);
  tw::RunTween(tips, tw::AlphaTo(0.2f, 1));
}

void GuideOverlay::PointAt(int step, const GuideTarget& target) {
  const Rect lit = target.LitBox(*this);
  ui::Widget& hole = Get("maskLayer.maskSprite");
  hole.SetSize(lit.size + target.margin);
  hole.SetPosition(lit.Center());

  const Vec2 spot = target.Spot(*this);
  ui::Widget& finger = Get("finger");
  finger.SetPosition(spot + Vec2(0, step == Step::gid1001 ? 50 : 0));
  const bool isOnHud = step == Step::gid1001 || step == Step::gid2005 || step == Step::gidV3_3006;
  // On a width of 1000, a hand at x 800 is mirrored and one at 700 is not.
  finger.SetSkew({0, isOnHud && spot.x > Width() - kRoomForTheHand ? 180 : 0});

  Get("tips").SetTopLeft(TipsCorner(step, lit));
}

// By default the tips are centred above the lit box. On a width of 1000, tips of 400 by 200 for a
// box of 100 by 100 at (850, 600) would reach from 700 to 1100, so they move to the middle, at x
// 300 and y 350.
Vec2 GuideOverlay::TipsCorner(int step, const Rect& lit) const {
  const Vec2 size = Get("tips").Size();
  const float bottom = lit.position.y + lit.size.y;
  Vec2 corner{lit.Center().x - size.x / 2, lit.position.y - kTipsGap - size.y};
  if (corner.x + size.x > Width()) corner.x = (Width() - size.x) / 2;
  corner.x = std::max(corner.x, 0.0f);

  if (step == Step::gid1001) return {100, bottom + kTipsGapUnderHand};
  if (step == Step::gid2001 && XRedeemHelper::PageVersion() == 2)
    return lit.position + Vec2(lit.size.x + 30, 400);
  if (step == Step::gid2001 || step == Step::gid2002) return {corner.x, bottom + 100};
  // No room above, so the tips go below, far enough down to clear the hand.
  if (corner.y < 0) corner.y = bottom + kTipsGapUnderHand;
  return corner;
}

}  // namespace plummet
