#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace plummet {

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;
// A boxed argument or result; the first alternative is null.
using JavaValue = std::variant<std::monostate, bool, int, int64_t, double, std::string, JavaRef>;
using JavaArgs = std::vector<JavaValue>;

// An object on the far side of the interop layer, or a proxy handed to it, reached by the names of its
// methods and fields. An unknown name or a value of the wrong type throws. It is filled in before it is
// shared, and from then on any thread may call it.
class JavaObject {
 public:
  explicit JavaObject(std::string className) : className_(std::move(className)) {}

  const std::string& ClassName() const { return className_; }

  template <class Result = void, class... Args>
  Result Call(const std::string& method, Args... args) const {
    [[maybe_unused]] const JavaValue result = Invoke(method, {JavaValue(std::move(args))...});
    if constexpr (!std::is_void_v<Result>) return Unbox<Result>(result, method);
  }

  template <class T>
  T Field(const std::string& name) const {
    return Unbox<T>(FieldValue(name), name);
  }

  // The body's parameters say how the arguments are unboxed.
  template <class Body>
  void Define(const std::string& method, Body body) {
    methods_[method] = Boxed(method, std::function(std::move(body)));
  }
  void SetField(const std::string& name, JavaValue value) { fields_[name] = std::move(value); }

  // Writes every call of this object to the journal.
  void RecordCalls() { recordsCalls_ = true; }

 private:
  using Method = std::function<JavaValue(const JavaArgs&)>;

  JavaValue Invoke(const std::string& method, const JavaArgs& args) const;
  const JavaValue& FieldValue(const std::string& name) const;
  [[noreturn]] static void ThrowMismatch(const std::string& member);

  // A null text reads as an empty one.
  template <class T>
  static T Unbox(const JavaValue& value, const std::string& member) {
    if constexpr (std::is_same_v<T, JavaValue>) {
      return value;
    } else {
      if (std::is_same_v<T, std::string> && std::holds_alternative<std::monostate>(value)) return {};
      if (!std::holds_alternative<T>(value)) ThrowMismatch(member);
      return std::get<T>(value);
    }
  }

  template <class Result, class... Args>
  static Method Boxed(std::string name, std::function<Result(Args...)> body) {
    return [name, body](const JavaArgs& args) -> JavaValue {
      if (args.size() != sizeof...(Args)) ThrowMismatch(name);
      const auto call = [&]<size_t... I>(std::index_sequence<I...>) {
        return body(Unbox<std::decay_t<Args>>(args[I], name)...);
      };
      if constexpr (std::is_void_v<Result>) {
        call(std::index_sequence_for<Args...>());
        return {};
      } else {
        return call(std::index_sequence_for<Args...>());
      }
    };
  }

  std::string className_;
  std::map<std::string, Method> methods_;
  std::map<std::string, JavaValue> fields_;
  bool recordsCalls_ = false;
};

// The classes and interfaces that the native layer has declared. Main thread only.
class Java {
 public:
  // The engine's own class; its static field "currentActivity" is the way into the native layer.
  static constexpr const char* kPlayerClass = "plummet.engine.Player";

  // For the native layer. The object stands for the class: its members are the static ones.
  static JavaObject& Declare(const std::string& className);

  // Both throw for a name that was not declared.
  static const JavaObject& Class(const std::string& className);
  static JavaRef NewProxy(const std::string& interfaceName);

 private:
  std::map<std::string, JavaObject> classes_;
};

}  // namespace plummet
