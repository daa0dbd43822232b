#include "framework/app/tweens/tween_tool.h"

#include "framework/app/ui/top_layer.h"
#include "framework/app/ui/ui_extend.h"
#include "framework/app/util/random_util.h"
#include "platform/scene/object_tweens.h"

namespace plummet {

using namespace tw;

void TweenTool::DelayShow(ui::Widget& node, float delayTime) {
  node.SetAlpha(0);
  node.SetVisible(false);
  RunTween(node, Sequence(tw::Callback(delayTime, [&node] { node.SetVisible(true); }), AlphaTo(0.3f, 1)));
}

void TweenTool::RunNumber(ui::Widget& node, int64_t from, int64_t to, NumberMode mode,
                          const std::string& prefix, const std::string& suffix, float duration) {
  node.SetText(prefix + NumberText(from, mode == NumberMode::Award ? mode : NumberMode::Kmbt) + suffix);
  RunTween(node,
           Sequence(Delay(0.05f * duration), ScaleTo(0.1f * duration, 1.2f), ScaleTo(0.1f * duration, 1)));

  const auto at = [&](double share) {
    return static_cast<int64_t>(from + share * static_cast<double>(to - from));
  };
  const auto roll = [&](float timeShare, int64_t first, int64_t last) {
    return TextIntFromTo(timeShare * duration, first, last, mode, prefix, suffix);
  };
  RunTween(node, Sequence(roll(0.117f, from, at(0.2)), roll(0.181f, at(0.2), at(0.8)),
                          roll(0.702f, at(0.8), to).SetEase(Ease::OutQuart)));
}

void TweenTool::RunBezierJump(ui::Widget& node, float normalScale, float toX, float toY, Callback onFinish) {
  const auto jump = [=, &node, start = node.Position()] {
    RunTween(node, Sequence(ScaleTo(0.4f, 1.5f * normalScale, Ease::InQuad),
                            ScaleTo(0.5f, 0.7f * normalScale, Ease::OutQuad)));
    RunTween(node, BezierFromTo(0.6f, start.x, start.y, toX, toY, 0.2f, 0.2f, 0.8f, 0.2f, RandomUtil::sign()))
        .OnComplete(onFinish);
    RunTween(node, AlphaTo(0.25f, 0).SetDelay(0.65f));
    RunTween(node, Sequence(Delay(0.65f), ScaleTo(0.15f, 1.3f * normalScale), RemoveSelf()));
  };
  RunTween(node, ScaleTo(0.3f, normalScale));
  RunTween(node, tw::Callback(0.32f, jump));
}

void TweenTool::ShowIconFlyToEffect(ui::Widget& icon, Handle<ui::Widget> target, float normalScale,
                                    Callback onFinish) {
  if (!target) return;
  STopUILayer& top = STopUILayer::instance();
  const Vec2 start = SUIExtend::ConvertToTargetXY(icon, top);
  const Vec2 end = SUIExtend::ConvertToTargetXY(*target, top);
  KillTweens(icon);
  top.Add(icon);
  icon.SetPivot(Vec2(0.5f), true);
  icon.SetPosition(start);
  icon.SetVisible(true);
  RunBezierJump(icon, normalScale, end.x, end.y, std::move(onFinish));
}

void TweenLoopExtensions::DOMoveLoop(SceneObject& object, Vec3 from, Vec3 to, float duration) {
  TweenPosition(object, to, duration).OnComplete([=, &object] { DOMoveLoop(object, to, from, duration); });
}

void TweenLoopExtensions::DOMoveXLoop(SceneObject& object, float from, float to, float duration) {
  TweenPosition(object, Axis::X, to, duration).OnComplete([=, &object] {
    DOMoveXLoop(object, to, from, duration);
  });
}

void TweenLoopExtensions::DOLocalMoveLoop(SceneObject& object, Vec3 from, Vec3 to, float duration) {
  TweenLocalPosition(object, to, duration).OnComplete([=, &object] {
    DOLocalMoveLoop(object, to, from, duration);
  });
}

}  // namespace plummet
