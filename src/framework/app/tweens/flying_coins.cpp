/*
 * Sends a shower of icons from a start point towards a target widget. Stagger sets the launches
 * apart with callbacks run on the parent, and each launch makes a coin and gives it a sequence.
 * Both kinds spread out first; then one moves to the target and lands, and the other makes a
 * Bezier jump.
 */
#include <cmath>

#include "framework/app/tweens/tween_tool.h"
#include "framework/app/ui/ui_extend.h"
#include "framework/app/util/random_util.h"
#include "platform/ui/widgets/clip.h"

namespace plummet {
namespace {

using namespace tw;
using Coins = TweenTool::Coins;

constexpr float kSecondsApart = 0.01f;

// The functions below use the parent and the target without testing them, so this check has to
// come before them.
bool CanFly(const Coins& coins) { return !coins.iconUrl.empty() && coins.parent && coins.flyToTarget; }

Vec2 Destination(const Coins& coins) {
  return SUIExtend::ConvertToTargetXY(*coins.flyToTarget, *coins.parent);
}

// An empty panel at the start, with the icon centred on its origin.
ui::Panel& MakeCoin(const Coins& coins) {
  ui::Widget& icon = ui::Packages::Create(coins.iconUrl);
  // Scales both sides alike: for a width of 40, an icon of 80 by 60 becomes 40 by 30. A width of 0
  // keeps the icon's own size.
  if (coins.width > 0 && icon.Width() > 0) icon.SetSize(icon.Size() * (coins.width / icon.Width()));
  icon.SetPivot(Vec2(0.5f), true);

  ui::Panel& coin = coins.parent->Add(ui::Make<ui::Panel>());
  coin.touchable = coin.focusable = false;
  coin.SetPosition(coins.start);
  coin.Add(icon);
  return coin;
}

// To a random point of an ellipse around the start, wider than high.
TWAction Spread(const Coins& coins, float delay) {
  const float angle = glm::radians(20.0f * RandomUtil::FromTo(0, 18));
  const Vec2 radius{10 * RandomUtil::FromTo(8, 25), 6 * RandomUtil::FromTo(8, 25)};
  const Vec2 jitter{RandomUtil::FromTo(-10, 10), RandomUtil::FromTo(-2, 4)};
  const Vec2 point = coins.start + Vec2(std::cos(angle), std::sin(angle)) * radius + jitter;
  // The delay lengthens the move and does not hold it back: 0.1 makes it last 0.3 seconds, so
  // later coins spread more slowly.
  return MoveTo(delay + 0.2f, point, Ease::OutQuart);
}

void Land(ui::Panel& coin, const Coins& coins) {
  if (auto* clip = coin.ChildAt(0).As<ui::Clip>(); clip && coins.landingFrame) {
    clip->playing = false;
    clip->SetFrame(*coins.landingFrame);
  }
  // The fade and the growth run side by side.
  RunTween(coin, AlphaTo(0.2f, 0));
  RunTween(coin, ScaleTo(0.3f, 2));
  if (coins.onOneFinish) coins.onOneFinish();
}

}  // namespace

void TweenTool::Stagger(ui::Widget& parent, int count, std::function<void(float delay)> launch) {
  for (int i = 0; i < count; ++i) {
    const float lag = kSecondsApart * i;
    // The lag counts twice: coin 3 is launched after 0.08 seconds and is given a delay of 0.13.
    RunTween(parent, tw::Callback(0.05f + lag, [=] { launch(0.1f + lag); }));
  }
}

void TweenTool::ShowFlyAni(const Coins& coins, int count) {
  // The binding holds its own copy of the coins, since the launches come after this call has
  // returned.
  if (coins.parent) Stagger(*coins.parent, count, std::bind_front(CreateFlyCoin, coins));
}

void TweenTool::ShowFlyAni2(const Coins& coins, int count) {
  if (coins.parent) Stagger(*coins.parent, count, std::bind_front(CreateFlyCoin2, coins));
}

void TweenTool::CreateFlyCoin(const Coins& coins, float delay) {
  if (!CanFly(coins)) return;
  ui::Panel& coin = MakeCoin(coins);
  // The destination is worked out now, so a target that moves during the flight is not followed.
  RunTween(coin, Sequence(Spread(coins, delay), MoveTo(0.8f, Destination(coins), Ease::OutQuart),
                          tw::Callback([&coin, coins] { Land(coin, coins); }), RemoveSelf(0.3f)));
}

void TweenTool::CreateFlyCoin2(const Coins& coins, float delay) {
  if (!CanFly(coins)) return;
  ui::Panel& coin = MakeCoin(coins);
  const auto jump = [&coin, end = Destination(coins), onFinish = coins.onOneFinish] {
    // The finish callback goes to the jump, as Land is not used here, and so the landing frame
    // plays no part.
    RunBezierJump(coin, 1, end.x, end.y, onFinish);
  };
  RunTween(coin, Sequence(Spread(coins, delay), tw::Callback(jump)));
}

}  // namespace plummet
