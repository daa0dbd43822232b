#pragma once

#include <fmt/core.h>

#include <string>
#include <type_traits>

#include "framework/app/util/reflection.h"
#include "platform/core/data/enum_names.h"

namespace plummet {

// Any value as the log shows it: "null" for a missing one, an enumeration's name where it has one, and the
// class name for what has no text of its own.
template <class T>
std::string ValueText(const T& value) {
  if constexpr (std::is_null_pointer_v<T>) {
    return "null";
  } else if constexpr (requires { EnumNames(value); }) {
    return NameOf(value);
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<int>(value));
  } else if constexpr (std::is_arithmetic_v<T> || std::is_convertible_v<T, std::string_view>) {
    return fmt::format("{}", value);
  } else if constexpr (requires { *value; }) {
    return value ? ValueText(*value) : "null";
  } else {
    return ReflectionUtils::FullName(typeid(value));
  }
}

std::string JoinValues(const auto& values, std::string_view separator) {
  std::string text;
  std::string_view before;
  for (const auto& value : values) {
    text.append(before).append(ValueText(value));
    before = separator;
  }
  return text;
}

}  // namespace plummet
