#pragma once

#include "platform/core/scope.h"
#include "platform/core/time.h"

namespace plummet {

// A throttle for clicks that must not come twice in quick succession.
class QuickUtils {
 public:
  static constexpr double IntervalTime = 1;

  static bool IsValid() {
    double& lastValid = Single<QuickUtils>().lastValid_;
    if (Time::Now() - lastValid < IntervalTime) return false;
    lastValid = Time::Now();
    return true;
  }

 private:
  double lastValid_ = 0;
};

}  // namespace plummet
