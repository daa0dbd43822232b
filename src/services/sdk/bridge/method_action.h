#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace plummet {

// What an action runs: the type of its callable, which stands for the code, and the callable's bytes, which
// stand for its target and captures; an empty callable has none. A plain function decays to a pointer, so its
// bytes are its address and its type holds its signature. Comparing bytes errs only towards "different":
// equal bytes of a trivially copyable callable make equal copies, while equal captures may still differ in
// padding or as 0.0 and -0.0. A callable that is not trivially copyable cannot be compared, and its key
// equals no key, not even itself.
class MethodKey {
 public:
  template <class Callable>
  static MethodKey Of(const Callable& callable) {
    MethodKey key(typeid(Callable));
    if constexpr (!std::is_trivially_copyable_v<Callable>) {
      key.comparable_ = false;
    } else if constexpr (!std::is_empty_v<Callable>) {
      const auto bytes = std::bit_cast<std::array<std::byte, sizeof(Callable)>>(callable);
      key.bytes_.assign(bytes.begin(), bytes.end());
    }
    return key;
  }

  // A wrapper of one type around what the inner key stands for. The wrapper itself is not compared, so it
  // should hold nothing but what it wraps.
  template <class Wrapper>
  static MethodKey Around(MethodKey inner) {
    inner.types_.emplace_back(typeid(Wrapper));
    return inner;
  }

  bool operator==(const MethodKey& other) const {
    return comparable_ && other.comparable_ && types_ == other.types_ && bytes_ == other.bytes_;
  }

 private:
  explicit MethodKey(std::type_index type) : types_{type} {}

  std::vector<std::type_index> types_;  // the callable's, then each wrapper's
  std::vector<std::byte> bytes_;
  bool comparable_ = true;
};

template <class Signature>
class MethodAction;

// An action that knows what it runs, so that a listener set can tell a second copy of it from a new one.
template <class Result, class... Args>
class MethodAction<Result(Args...)> {
 public:
  // Implicit, so that a lambda can be passed where an action is asked. A copy is not wrapped.
  template <class Callable>
  MethodAction(Callable&& callable) requires(
      !std::same_as<std::remove_cvref_t<Callable>, MethodAction> &&
      std::constructible_from<std::function<Result(Args...)>, Callable>)
      : key_(MethodKey::Of<std::decay_t<Callable>>(callable)), function_(std::forward<Callable>(callable)) {}

  // Runs another action through the wrapper. Two are the same when their wrappers are of one type and they
  // wrap the same.
  template <class Wrapper>
  static MethodAction Around(const MethodKey& inner, Wrapper wrapper) {
    return MethodAction(MethodKey::Around<Wrapper>(inner), std::move(wrapper));
  }

  Result operator()(Args... args) const { return function_(std::forward<Args>(args)...); }

  const MethodKey& key() const { return key_; }

 private:
  MethodAction(MethodKey key, std::function<Result(Args...)> function)
      : key_(std::move(key)), function_(std::move(function)) {}

  MethodKey key_;
  std::function<Result(Args...)> function_;
};

}  // namespace plummet
