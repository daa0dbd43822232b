#include "framework/app/tweens/target.h"
#include "framework/app/tweens/tw.h"

namespace plummet::tw {
namespace {

Tween WaitThen(const Target& target, const TWAction& action, std::function<void()> callback) {
  return Tween::Wait(target.owner, action.duration).SetDelay(action.delay).OnComplete(std::move(callback));
}

}  // namespace

TWAction Delay(float duration) {
  return {duration, Ease::Linear, [](const Target& target, const TWAction& action) {
            return Tween::Wait(target.owner, action.duration);
          }};
}

TWAction Callback(float duration, std::function<void()> callback) {
  return {duration, Ease::Linear,
          [=](const Target& target, const TWAction& action) { return WaitThen(target, action, callback); }};
}

TWAction Callback(std::function<void()> callback) { return Callback(0, std::move(callback)); }

TWAction RemoveSelf(float duration) {
  return {duration, Ease::Linear, [](const Target& target, const TWAction& action) {
            return WaitThen(target, action, [target] { target.Remove(); });
          }};
}

TWAction Sequence(std::vector<TWAction> steps) {
  return UnlessBody(0, Ease::Linear,
                    [steps = std::move(steps)](const Target& target, const TWAction& action) {
                      const Tween sequence = Tween::Sequence(target.owner);
                      for (const TWAction& step : steps) {
                        if (const Tween tween = step.ApplyTween(target); tween.IsActive())
                          sequence.Append(tween);
                      }
                      return sequence.SetDelay(action.delay).SetLoops(action.loop);
                    });
}

}  // namespace plummet::tw
