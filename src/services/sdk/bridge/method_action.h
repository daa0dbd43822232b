#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace plummet {

// A callable that can be told from another of its type: it holds nothing, it says with == when it is equal,
// or its bytes are its value (no padding, no references, no floating point). Its == is asked first: equal
// values can differ in their bytes, as two names in two buffers do for a == that compares their letters. A
// closure that captures a pointer and a bool has padding, which holds whatever was on the stack, so its
// bytes say nothing.
//
// A closure that captures by reference is refused by every compiler, as its listener may outlive the
// variable. Such a capture is a reference member, which leaves the closure out of standard layout; clang 14
// still counts the closure's bytes as unique, as if it held a pointer, so that test alone would let it in.
template <class Callable>
concept BytesAreValue = std::is_trivially_copyable_v<Callable> && std::is_standard_layout_v<Callable> &&
    std::has_unique_object_representations_v<Callable>;

// A class with an == of its own; a pointer to a plain function goes by its bytes.
template <class Callable>
concept HasOwnEquality = std::is_class_v<Callable> && std::equality_comparable<Callable>;

template <class Callable>
concept ComparableCallable =
    std::is_empty_v<Callable> || BytesAreValue<Callable> || std::equality_comparable<Callable>;

// What an action runs: the type of its callable, which stands for the code, and the callable's value, which
// stands for its target and captures. A plain function decays to a pointer, so its value is its address and
// its type holds its signature.
class MethodKey {
 public:
  template <ComparableCallable Callable>
  static MethodKey Of(const Callable& callable) {
    MethodKey key(typeid(Callable));
    if constexpr (std::is_empty_v<Callable>) {
      // Nothing to compare: the type says it all.
    } else if constexpr (BytesAreValue<Callable> && !HasOwnEquality<Callable>) {
      const auto bytes = std::bit_cast<std::array<std::byte, sizeof(Callable)>>(callable);
      key.bytes_.assign(bytes.begin(), bytes.end());
    } else {
      key.value_ = std::make_shared<const Callable>(callable);
      key.equal_ = [](const void* a, const void* b) {
        return *static_cast<const Callable*>(a) == *static_cast<const Callable*>(b);
      };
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

  // Equal types hold their value the same way, so one side's equal_ serves both.
  bool operator==(const MethodKey& other) const {
    return types_ == other.types_ && bytes_ == other.bytes_ &&
           (!equal_ || equal_(value_.get(), other.value_.get()));
  }

 private:
  explicit MethodKey(std::type_index type) : types_{type} {}

  std::vector<std::type_index> types_;  // the callable's, then each wrapper's
  std::vector<std::byte> bytes_;
  std::shared_ptr<const void> value_;  // a copy of a callable that has ==
  bool (*equal_)(const void*, const void*) = nullptr;
};

// std::bind_front that can be compared: the same function on equal bound values is the same action. It is
// how to write a member on its object, BindFront(&Screen::OnAd, this), or a closure whose captures would
// leave padding: [this, flag] becomes BindFront(&Screen::OnAd, this, flag) with OnAd(bool flag, AdType).
template <class Function, class... Bound>
class BoundFront {
 public:
  explicit BoundFront(Function function, Bound... bound)
      : function_(std::move(function)), bound_(std::move(bound)...) {}

  template <class... Args>
  requires std::invocable<const Function&, const Bound&..., Args...>
  decltype(auto) operator()(Args&&... args) const {
    return std::apply(
        [&](const Bound&... bound) -> decltype(auto) {
          return std::invoke(function_, bound..., std::forward<Args>(args)...);
        },
        bound_);
  }

  bool operator==(const BoundFront&) const = default;

 private:
  Function function_;
  std::tuple<Bound...> bound_;
};

template <class Function, class... Bound>
auto BindFront(Function&& function, Bound&&... bound) {
  return BoundFront<std::decay_t<Function>, std::decay_t<Bound>...>(std::forward<Function>(function),
                                                                    std::forward<Bound>(bound)...);
}

template <class Signature>
class MethodAction;

// An action that knows what it runs, so that a listener set can tell a second copy of it from a new one.
template <class Result, class... Args>
class MethodAction<Result(Args...)> {
  template <class Callable>
  static constexpr bool kIsCallable = !std::same_as<std::remove_cvref_t<Callable>, MethodAction> &&
                                      std::constructible_from<std::function<Result(Args...)>, Callable>;
  template <class Callable>
  static constexpr bool kIsComparable = ComparableCallable<std::decay_t<Callable>>;

 public:
  // clang-format off
  // Implicit, so that a lambda can be passed where an action is asked. A copy is not wrapped.
  template <class Callable> requires(kIsCallable<Callable> && kIsComparable<Callable>)
  MethodAction(Callable&& callable)
      : key_(MethodKey::Of<std::decay_t<Callable>>(callable)), function_(std::forward<Callable>(callable)) {}

  // An action that cannot be compared would count as new each time it is added, so it is refused; the
  // compiler shows the deleted line. Capture pointers rather than references, bind a member or captures
  // that leave padding with BindFront, or write a struct with operator==.
  template <class Callable> requires(kIsCallable<Callable> && !kIsComparable<Callable>)
  MethodAction(Callable&&) = delete;  // can't compare: capture [p = &ref], use BindFront or give it ==
  // clang-format on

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
