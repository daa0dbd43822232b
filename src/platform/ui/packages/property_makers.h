/*
 * Accessed wraps a getter and a setter in callbacks that carry values to and from the Value
 * variant, with the getter's decayed return type choosing the conversion. Field and Part both go
 * through Accessed, so they share ToValue and FromValue, which must stay inverse to each other and
 * agree with TypeOf. The get and set callbacks cast the widget without a check, so fits has to
 * hold for it first.
 */
#pragma once

#include <stdexcept>
#include <type_traits>

#include "platform/core/data/enum_names.h"
#include "platform/ui/packages/properties.h"
#include "platform/ui/widget.h"

// Properties made from a widget's getters, setters and fields, whatever their C++ types.
namespace plummet::ui {

template <class T>
constexpr Property::Type TypeOf() {
  if (std::is_same_v<T, bool>) return Property::Type::Flag;
  if (std::is_same_v<T, Color>) return Property::Type::Color;
  return std::is_same_v<T, std::string> || std::is_enum_v<T> ? Property::Type::Word : Property::Type::Numbers;
}

template <class T>
Value ToValue(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return NameOf(value);
  } else if constexpr (std::is_same_v<T, Color>) {
    return value.ToVec4();
  } else if constexpr (std::is_same_v<T, Vec2>) {
    // Repeated to fill the vector, so (3, 5) is held as (3, 5, 3, 5); FromValue takes back the
    // first two.
    return Vec4(value, value);
  } else if constexpr (TypeOf<T>() == Property::Type::Numbers) {
    return Vec4(value);
  } else {
    return value;
  }
}

template <class T>
T FromValue(const Value& value) {
  if constexpr (std::is_enum_v<T>) {
    const auto named = EnumNamed<T>(std::get<std::string>(value));
    if (!named)
      throw std::runtime_error("\"" + std::get<std::string>(value) + "\" is not one of the choices");
    return *named;
  } else if constexpr (std::is_same_v<T, Color>) {
    const Vec4 parts = std::get<Vec4>(value);
    return {parts.x, parts.y, parts.z, parts.w};
  } else if constexpr (TypeOf<T>() != Property::Type::Numbers) {
    return std::get<T>(value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    // ToValue puts a single number in all four places, so the first is enough. An integer type
    // drops the fraction: 2.7 gives 2.
    return static_cast<T>(std::get<Vec4>(value).x);
  } else {
    return T(std::get<Vec4>(value));
  }
}

template <class W, class Get, class Set>
Property Accessed(std::string_view name, Get get, Set set) {
  using T = std::decay_t<std::invoke_result_t<Get, W&>>;
  return {name, TypeOf<T>(), [](Widget& widget) { return widget.As<W>() != nullptr; },
          [get](Widget& widget) { return ToValue<T>(std::invoke(get, static_cast<W&>(widget))); },
          [set](Widget& widget, const Value& value) {
            std::invoke(set, static_cast<W&>(widget), FromValue<T>(value));
          }};
}

template <class W, class T>
Property Field(std::string_view name, T W::*field) {
  return Accessed<W>(name, field, [field](W& widget, const T& value) { widget.*field = value; });
}

// A field of a struct that the widget gives and takes whole.
template <class W, class Whole, class T>
Property Part(std::string_view name, const Whole& (W::*get)() const, void (W::*set)(const Whole&),
              T Whole::*field) {
  return Accessed<W>(
      name, [=](W& widget) { return (widget.*get)().*field; },
      [=](W& widget, const T& value) {
        // A copy, because the setter takes the whole struct: the fields other than this one go
        // back as they were.
        Whole whole = (widget.*get)();
        whole.*field = value;
        (widget.*set)(whole);
      });
}

}  // namespace plummet::ui
