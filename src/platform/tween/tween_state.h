#pragma once

#include <memory>
#include <vector>

#include "platform/tween/tween.h"

namespace plummet {

// What a Tween names. The list of running tweens owns it, or else the sequence that it is a step of.
struct TweenState : Tracked {
  TweenState(Owner owner, float seconds, Tween::Begin begin)
      : owner(owner), seconds(seconds), begin(std::move(begin)) {}

  bool IsAlive() const { return !IsGone() && owner.IsAlive(); }
  // With delay and loops. As a step of a sequence, an endless tween plays once.
  double Length() const;
  void GoTo(double time);
  void Kill();

  Owner owner;
  double seconds;
  Tween::Begin begin;
  Ease ease = Ease::OutQuad;
  double delay = 0;
  int loops = 1;
  bool relative = false;
  bool manual = false;
  Tween::Callback onComplete;
  Tween::Callback onKill;
  std::vector<std::unique_ptr<TweenState>> steps;

  double elapsed = 0;
  bool complete = false;

 private:
  void Show(double time);
  void Rewind();

  std::function<void(float)> show_;
  int64_t loop_ = 0;
};

}  // namespace plummet
