#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/data/enum_names.h"
#include "platform/core/data/json_fwd.h"
#include "platform/core/numbers/color.h"

namespace plummet {

// Maps a struct to and from JSON through one list of its members:
//
//   void Describe(Record& member) { member("level", level); member("skins", skins); }
//
// Reading leaves a missing member as it is, takes null as an empty text, list, map or optional, and throws
// on a wrong type or a number out of range, naming the member. Enumerations are numbers, but names as map
// keys. Vectors are arrays of numbers, and colours "#rrggbb[aa]".
class Record {
 public:
  template <class T>
  static void Read(const Json& json, T& value) {
    Record(const_cast<Json&>(json), Mode::Read).Value(value);
  }

  // Throws when the text is not JSON, or is null.
  template <class T>
  static T Parse(std::string_view text) {
    T value{};
    ReadText(text, [&](Record& record) { record.Value(value); });
    return value;
  }

  // Without indentation, with the members in the order described.
  template <class T>
  static std::string ToText(const T& value) {
    return WriteText([&](Record& record) { record.Value(const_cast<T&>(value)); });
  }

  template <class T>
  void operator()(std::string_view name, T& value) {
    Member(name, [&](Record& record) { record.Value(value); });
  }

  // An enumeration that is written as its name.
  template <class Enum>
  void ByName(std::string_view name, Enum& value) {
    std::string text = NameOf(value);
    (*this)(name, text);
    if (IsReading()) value = ToKey<Enum>(text);
  }

  bool IsReading() const { return mode_ == Mode::Read; }

 private:
  enum class Mode { Read, Write };
  using Visit = std::function<void(Record&)>;

  Record(Json& json, Mode mode) : json_(json), mode_(mode) {}
  static void ReadText(std::string_view text, const Visit& visit);
  static std::string WriteText(const Visit& visit);
  static int64_t ToInteger(const std::string& key);

  bool IsNull() const;
  void BeginObject();
  // The length read, or `size` when writing.
  size_t BeginArray(size_t size);
  std::vector<std::string> Keys() const;
  void Member(std::string_view name, const Visit& visit);
  Record Element(size_t index);
  void Floats(float* first, size_t count);

  void Value(bool& value);
  void Value(int& value);
  void Value(int64_t& value);
  void Value(float& value);
  void Value(double& value);
  void Value(std::string& value);
  void Value(Color& value);
  void Value(Vec2& value) { Floats(&value.x, 2); }
  void Value(Vec3& value) { Floats(&value.x, 3); }
  void Value(Vec4& value) { Floats(&value.x, 4); }

  template <class T>
  void Value(T& value) {
    if constexpr (std::is_enum_v<T>) {
      int number = static_cast<int>(value);
      Value(number);
      if (IsReading()) value = static_cast<T>(number);
    } else {
      BeginObject();
      value.Describe(*this);
    }
  }

  template <class T>
  void Value(std::optional<T>& value) {
    if (IsReading()) value = IsNull() ? std::nullopt : std::make_optional<T>();
    if (value) Value(*value);
  }

  template <class T>
  void Value(std::vector<T>& values) {
    const size_t size = BeginArray(values.size());
    if (IsReading()) values = std::vector<T>(size);
    for (size_t i = 0; i < size; ++i) Element(i).Value(values[i]);
  }

  template <class Key, class T>
  void Value(std::map<Key, T>& values) {
    if (IsReading()) {
      values.clear();
      for (const std::string& key : Keys()) (*this)(key, values[ToKey<Key>(key)]);
    } else {
      BeginObject();
      for (auto& [key, value] : values) (*this)(FromKey(key), value);
    }
  }

  template <class Key>
  static Key ToKey(const std::string& text) {
    if constexpr (std::is_same_v<Key, std::string>) {
      return text;
    } else {
      if constexpr (std::is_enum_v<Key>) {
        if (const auto named = EnumNamed<Key>(text)) return *named;
      }
      return static_cast<Key>(ToInteger(text));
    }
  }

  template <class Key>
  static std::string FromKey(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
      return NameOf(key);
    } else if constexpr (std::is_integral_v<Key>) {
      return std::to_string(key);
    } else {
      return key;
    }
  }

  Json& json_;
  Mode mode_;
};

}  // namespace plummet
