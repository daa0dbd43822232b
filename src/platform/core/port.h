#pragma once

#include <memory>
#include <typeinfo>

#include "platform/core/scope.h"

namespace plummet {

[[noreturn]] void ThrowUnplugged(const std::type_info& need);

// How a lower layer calls a higher one: it declares an interface named for its need, and the application
// plugs in the answer.
template <class Need>
class Port {
 public:
  template <class Answer>
  static Answer& Plug() {
    auto answer = std::make_unique<Answer>();
    Answer& plugged = *answer;
    Single<Port>().answer_ = std::move(answer);
    return plugged;
  }

  // Null when nothing is plugged in.
  static Need* Find() { return Single<Port>().answer_.get(); }

  static Need& Get() {
    if (!Find()) ThrowUnplugged(typeid(Need));
    return *Find();
  }

 private:
  std::unique_ptr<Need> answer_;
};

}  // namespace plummet
