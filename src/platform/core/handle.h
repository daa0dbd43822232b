#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace plummet {

// A slot in the table of living things, and which of the slot's tenants is meant.
struct Id {
  uint32_t slot = 0;
  uint32_t generation = 0;

  auto operator<=>(const Id&) const = default;
  uint64_t Number() const { return uint64_t{generation} << 32 | slot; }
};

// Base of everything that a Handle can point at or that can own a callback. Main thread only.
// A copy is a new thing with an identity of its own.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  Id Identity() const { return id_; }
  bool IsGone() const { return Find(id_) == nullptr; }

  // The thing with this identity, or null once it is gone.
  static Tracked* Find(Id id);

 protected:
  // Empties every handle now, although the memory stays until the destructor.
  void Retire();

 private:
  Id id_;
};

[[noreturn]] void ThrowGone(const std::type_info& type);

// A checked, non-owning pointer. It reads as empty once its target is gone, and reaching through an empty
// one throws. Members and lambda captures hold handles; raw pointers and references never outlive a frame.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : id_(target ? target->Identity() : Id{}) {}
  Handle(T& target) : id_(target.Identity()) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(Handle<U> other) : id_(other.Identity()) {}

  T* Get() const { return static_cast<T*>(Tracked::Find(id_)); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = Get();
    if (!target) ThrowGone(typeid(T));
    return target;
  }
  explicit operator bool() const { return Tracked::Find(id_) != nullptr; }

  Id Identity() const { return id_; }
  auto operator<=>(const Handle&) const = default;

 private:
  Id id_;
};

// Whom a listener, tween or routine belongs to: it is dropped when its owner is gone. Also a map key.
class Owner {
 public:
  Owner(const Tracked* owner) : id_(owner ? owner->Identity() : Id{}) {}
  Owner(const Tracked& owner) : id_(owner.Identity()) {}
  template <class T>
  Owner(Handle<T> owner) : id_(owner.Identity()) {}

  // The owner of whatever lasts for the whole run.
  static Owner App() { return Owner(kAppId); }

  bool IsAlive() const { return id_ == kAppId || Tracked::Find(id_) != nullptr; }
  Id Identity() const { return id_; }
  auto operator<=>(const Owner&) const = default;

 private:
  static constexpr Id kAppId{0, 1};
  explicit Owner(Id id) : id_(id) {}

  Id id_;
};

// Wraps a callback so that it does nothing once `owner` is gone; it may then capture the owner's `this`.
template <class Callback>
auto Bound(Owner owner, Callback callback) {
  return [owner, callback = std::move(callback)](auto&&... args) mutable {
    if (owner.IsAlive()) callback(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace plummet
