#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plummet {

// A member of a JSON object that came from outside, where a number may well arrive as a text.
struct JsonMember {
  enum class Kind { Null, Boolean, Integer, Float, String, Array, Object };

  // Nothing when the value does not convert. T is bool, int, float, double or std::string.
  template <class T>
  std::optional<T> As() const;
  std::string_view KindName() const;

  std::string name;
  Kind kind;
  std::string text;  // a string's content, "" for null, otherwise JSON
};

template <>
std::optional<bool> JsonMember::As() const;
template <>
std::optional<int> JsonMember::As() const;
template <>
std::optional<float> JsonMember::As() const;
template <>
std::optional<double> JsonMember::As() const;
template <>
std::optional<std::string> JsonMember::As() const;

// The members of a JSON object in document order. Any other text has none.
class JsonMembers {
 public:
  explicit JsonMembers(std::string_view json);

  bool IsJson() const { return isJson_; }
  bool IsObject() const { return isObject_; }
  const std::vector<JsonMember>& All() const { return members_; }
  // Null for a member that is missing or empty.
  const JsonMember* Find(std::string_view name) const;

  template <class T>
  T Get(std::string_view name, T fallback) const {
    const JsonMember* member = Find(name);
    return member ? member->As<T>().value_or(fallback) : fallback;
  }

 private:
  bool isJson_ = false;
  bool isObject_ = false;
  std::vector<JsonMember> members_;
};

}  // namespace plummet
