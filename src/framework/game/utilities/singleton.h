#pragma once

#include "platform/core/scope.h"

namespace plummet {

// The framework's plain single instance.
class KZSingleton {
 public:
  static KZSingleton& Ins() { return Single<KZSingleton>(); }
};

}  // namespace plummet
