#include "services/sdk/json_members.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <climits>
#include <cmath>

#include "platform/core/data/json_fwd.h"

namespace plummet {
namespace {

using Kind = JsonMember::Kind;

JsonMember ToMember(const std::string& name, const Json& value) {
  if (value.is_null()) return {name, Kind::Null, ""};
  if (value.is_string()) return {name, Kind::String, value.get<std::string>()};
  if (value.is_boolean()) return {name, Kind::Boolean, value.dump()};
  if (value.is_number()) return {name, value.is_number_float() ? Kind::Float : Kind::Integer, value.dump()};
  return {name, value.is_array() ? Kind::Array : Kind::Object, value.dump()};
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

template <>
std::optional<bool> JsonMember::As() const {
  if (kind != Kind::Boolean) return std::nullopt;
  return text == "true";
}

template <>
std::optional<int> JsonMember::As() const {
  if (kind == Kind::Boolean) return text == "true";
  if (kind != Kind::Float) return ParseNumber<int>(text);
  const double rounded = std::nearbyint(As<double>().value_or(HUGE_VAL));
  if (rounded < INT_MIN || rounded > INT_MAX) return std::nullopt;
  return static_cast<int>(rounded);
}

template <>
std::optional<float> JsonMember::As() const {
  return ParseNumber<float>(text);
}

template <>
std::optional<double> JsonMember::As() const {
  return ParseNumber<double>(text);
}

template <>
std::optional<std::string> JsonMember::As() const {
  if (kind == Kind::Array || kind == Kind::Object) return std::nullopt;
  return text;
}

std::string_view JsonMember::KindName() const {
  constexpr std::array kNames = {"Null", "Boolean", "Integer", "Float", "String", "Array", "Object"};
  return kNames.at(static_cast<size_t>(kind));
}

JsonMembers::JsonMembers(std::string_view json) {
  const Json document = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  isJson_ = !document.is_discarded();
  isObject_ = document.is_object();
  if (!isObject_) return;
  for (const auto& member : document.items()) members_.push_back(ToMember(member.key(), member.value()));
}

const JsonMember* JsonMembers::Find(std::string_view name) const {
  for (const JsonMember& member : members_) {
    if (member.name == name && !member.text.empty()) return &member;
  }
  return nullptr;
}

}  // namespace plummet
