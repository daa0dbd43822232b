#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plummet {

// An enumeration gets names by declaring a table beside it:
//   constexpr auto EnumNames(Fruit) { return std::to_array<Named<Fruit>>({{Fruit::Fig, "Fig"}}); }
template <class Enum>
struct Named {
  Enum value;
  std::string_view name;
};

// A value outside the table gives its number.
template <class Enum>
std::string NameOf(Enum value) {
  for (const auto& entry : EnumNames(Enum{})) {
    if (entry.value == value) return std::string(entry.name);
  }
  return std::to_string(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> EnumNamed(std::string_view name) {
  for (const auto& entry : EnumNames(Enum{})) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace plummet
