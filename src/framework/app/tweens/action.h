#pragma once

#include <functional>

#include "platform/tween/tween.h"

namespace plummet::tw {

class Target;

// An animation as a value: it can be kept, copied and run on any number of targets.
class TWAction {
 public:
  // Makes the tween for a target. It is an empty one where the action means nothing for that kind of target.
  using Build = std::function<Tween(const Target& target, const TWAction& settings)>;

  TWAction(float seconds, Ease ease, Build build) : duration(seconds), ease(ease), build_(std::move(build)) {}

  TWAction& SetEase(Ease value) {
    ease = value;
    return *this;
  }
  // 0 plays once, -1 for ever.
  TWAction& SetLoop(int count) {
    loop = count;
    return *this;
  }
  TWAction& SetDelay(float seconds) {
    delay = seconds;
    return *this;
  }

  Tween ApplyTween(const Target& target) const { return build_(target, *this); }
  // Gives a tween the action's ease, loops and delay.
  Tween Configure(Tween tween) const { return tween.SetEase(ease).SetLoops(loop).SetDelay(delay); }

  float duration;
  Ease ease;
  int loop = 0;
  float delay = 0;

 private:
  Build build_;
};

}  // namespace plummet::tw
