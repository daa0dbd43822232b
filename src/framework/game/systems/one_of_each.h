#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/core/graveyard.h"

namespace plummet {

// Writes that a class was loaded, or had been already.
void LogLoading(const std::type_info& type, bool again);

// At most one object of each exact class below Base, in order of arrival.
template <class Base>
class OneOfEach {
 public:
  template <class T>
  T* Find() const {
    for (const auto& member : members_) {
      if (Base& object = *member; typeid(object) == typeid(T)) return static_cast<T*>(&object);
    }
    return nullptr;
  }

  // Without a member of that class: a fresh stand-in, which lasts until the frame ends.
  template <class T>
  T& Get() const {
    if (T* member = Find<T>()) return *member;
    auto fresh = std::make_unique<T>();
    T& standIn = *fresh;
    FreeAtFrameEnd(std::move(fresh));
    return standIn;
  }

  template <class T>
  T& Add(std::unique_ptr<T> member) {
    return static_cast<T&>(*members_.emplace_back(std::move(member)));
  }

  // Members may be added meanwhile.
  void ForEach(void (Base::*call)()) const {
    for (size_t i = 0; i < members_.size(); ++i) (*members_[i].*call)();
  }

 private:
  std::vector<std::unique_ptr<Base>> members_;
};

}  // namespace plummet
