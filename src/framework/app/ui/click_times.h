#pragma once

#include <map>

#include "platform/core/handle.h"
#include "platform/core/time.h"

namespace plummet {

// When each button's last click was accepted, so that a double tap counts once.
class ClickTimes {
 public:
  bool Accept(Owner button, float interval) {
    if (interval <= 0) return true;
    double& last = accepted_[button];
    if (Time::Now() - last < interval) return false;
    last = Time::Now();
    return true;
  }

  void Forget(Owner button) { accepted_.erase(button); }

 private:
  std::map<Owner, double> accepted_;
};

}  // namespace plummet
