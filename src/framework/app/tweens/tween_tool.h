#pragma once

#include <optional>

#include "framework/app/tweens/tw.h"
#include "platform/ui/panel.h"

namespace plummet {

// Ready-made effects of the reward screens. They play on while dialogs are open, and may outlive their
// caller: wrap each callback in Bound.
class TweenTool {
 public:
  using Callback = std::function<void()>;

  static void DelayShow(ui::Widget& node, float delayTime);
  // Rolls the text from one number to the other, with a pulse.
  static void RunNumber(ui::Widget& node, int64_t from, int64_t to, tw::NumberMode mode,
                        const std::string& prefix, const std::string& suffix, float duration);

  // The node swells, flies along a curve to a point of its parent, and is disposed there.
  static void RunBezierJump(ui::Widget& node, float normalScale, float toX, float toY, Callback onFinish);
  // Lifts the icon onto the top layer and has it jump to the target. Nothing happens without a target.
  static void ShowIconFlyToEffect(ui::Widget& icon, Handle<ui::Widget> target, float normalScale,
                                  Callback onFinish);

  // Coins that burst from a point of their parent and fly to a target. Without a URL, a parent or a target
  // there are none.
  struct Coins {
    std::string iconUrl;
    Handle<ui::Panel> parent;
    Handle<ui::Widget> flyToTarget;
    Vec2 start{0};
    // 0 keeps the icon's own.
    float width = 0;
    // Called for each coin as it lands.
    Callback onOneFinish;
    // An icon that is a movie clip stops on this frame as it lands.
    std::optional<int> landingFrame;
  };

  // The first of each pair flies straight, the second ends in a jump.
  static void ShowFlyAni(const Coins& coins, int count);
  static void ShowFlyAni2(const Coins& coins, int count);
  static void CreateFlyCoin(const Coins& coins, float delay);
  static void CreateFlyCoin2(const Coins& coins, float delay);
  // The rhythm of a burst: calls `launch` for each coin in turn, with the delay to create it with.
  static void Stagger(ui::Widget& parent, int count, std::function<void(float delay)> launch);
};

// Endless moves to `to` and back to `from`. KillTweens(object) ends them.
class TweenLoopExtensions {
 public:
  static void DOMoveLoop(SceneObject& object, Vec3 from, Vec3 to, float duration);
  static void DOMoveXLoop(SceneObject& object, float from, float to, float duration);
  static void DOLocalMoveLoop(SceneObject& object, Vec3 from, Vec3 to, float duration);
};

}  // namespace plummet
