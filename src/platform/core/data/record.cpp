/*
 * Carries out the parts of a Record that need the full JSON library, while the templates in the
 * header choose among them by type. A Record is a reference to one JSON node plus a direction, and
 * Member and Element make a further Record for a node below. Reading checks the node's type before
 * the value is taken, and writing replaces the node. The document must therefore outlive every
 * Record on it.
 */
#include "platform/core/data/record.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace plummet {
namespace {

void Expect(bool holds, std::string_view kind, const Json& found) {
  if (!holds) throw std::runtime_error(fmt::format("expected {}, found {}", kind, found.type_name()));
}

// A whole number may be written with a fraction of zero, as in 3.0.
template <class Integer>
Integer ReadInteger(const Json& json) {
  Expect(json.is_number(), "a whole number", json);
  // The parser stores whole numbers as unsigned, or as signed when negative, and each is compared
  // in its own type. 3000000000 read as an int is refused here instead of wrapping round.
  if (json.is_number_unsigned()) {
    if (std::in_range<Integer>(json.get<uint64_t>())) return json.get<Integer>();
  } else if (json.is_number_integer()) {
    if (std::in_range<Integer>(json.get<int64_t>())) return json.get<Integer>();
  } else {
    const double value = json.get<double>();
    // The minimum is a power of two and so exact as a double, which the largest int64_t is not.
    // For int the limit is 2147483648, itself excluded below. The range is checked before the
    // cast, which is undefined outside it.
    const double limit = -static_cast<double>(std::numeric_limits<Integer>::min());
    if (value == std::trunc(value) && value >= -limit && value < limit) return static_cast<Integer>(value);
  }
  throw std::runtime_error(json.dump() + " is not a whole number in range");
}

}  // namespace

void Record::ReadText(std::string_view text, const Visit& visit) {
  Json json = Json::parse(text);
  // Further down, null reads as an empty list or map, so without this check the text "null" would
  // pass for an empty document of such a type.
  Expect(!json.is_null(), "a document", json);
  Record record(json, Mode::Read);
  visit(record);
}

std::string Record::WriteText(const Visit& visit) {
  Json json;
  Record record(json, Mode::Write);
  visit(record);
  // Invalid UTF-8 is written as the replacement character; by default the library would throw and
  // the whole text would be lost.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

int64_t Record::ToInteger(const std::string& key) {
  int64_t number = 0;
  const auto [end, failure] = std::from_chars(key.data(), key.data() + key.size(), number);
  // The number must take up the whole key: "12" gives 12, while "12a" and an empty key throw.
  if (failure != std::errc() || end != key.data() + key.size())
    throw std::runtime_error("unknown name " + key);
  return number;
}

bool Record::IsNull() const { return json_.is_null(); }

void Record::BeginObject() {
  if (!IsReading()) json_ = Json::object();
  Expect(json_.is_object(), "an object", json_);
}

size_t Record::BeginArray(size_t size) {
  // Writing first makes an array of nulls at full length, so that Element can fill it by index.
  // When reading, null has size 0 and so becomes an empty list.
  if (!IsReading()) json_ = Json::array_t(size);
  Expect(json_.is_array() || IsNull(), "an array", json_);
  return json_.size();
}

std::vector<std::string> Record::Keys() const {
  Expect(json_.is_object() || IsNull(), "an object", json_);
  std::vector<std::string> keys;
  for (const auto& member : json_.items()) keys.push_back(member.key());
  return keys;
}

void Record::Member(std::string_view name, const Visit& visit) {
  const std::string key(name);
  // Besides leaving the value alone, this keeps the lookup below from adding a member to a
  // document that is only being read. When writing, that same lookup creates it.
  if (IsReading() && !json_.contains(key)) return;
  Record member(json_[key], mode_);
  try {
    visit(member);
  } catch (const std::runtime_error& failure) {
    // Each level puts its name in front, so a bad "level" inside "hero" is reported as "hero":
    // "level": expected a whole number, and so on.
    throw std::runtime_error(fmt::format("\"{}\": {}", name, failure.what()));
  }
}

Record Record::Element(size_t index) { return {json_[index], mode_}; }

void Record::Floats(float* first, size_t count) {
  // The length must match exactly: a Vec3 takes neither two numbers nor null. The components are
  // reached through a pointer to the first, so they must lie side by side in memory.
  Expect(BeginArray(count) == count, fmt::format("{} numbers", count), json_);
  for (size_t i = 0; i < count; ++i) Element(i).Value(first[i]);
}

void Record::Value(bool& value) {
  if (IsReading()) {
    Expect(json_.is_boolean(), "true or false", json_);
    value = json_.get<bool>();
  } else {
    json_ = value;
  }
}

void Record::Value(int& value) {
  if (IsReading()) {
    value = ReadInteger<int>(json_);
  } else {
    json_ = value;
  }
}

void Record::Value(int64_t& value) {
  if (IsReading()) {
    value = ReadInteger<int64_t>(json_);
  } else {
    json_ = value;
  }
}

void Record::Value(float& value) {
  // Through its shortest text, so that 0.1f is stored as 0.1.
  double wide = 0;
  if (!IsReading()) {
    const std::string text = fmt::format("{}", value);
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return Value(wide);
  }
  Value(wide);
  // Checked while still a double, as 1e39 does not fit a float and narrowing it would be
  // undefined.
  Expect(std::abs(wide) <= std::numeric_limits<float>::max(), "a smaller number", json_);
  value = static_cast<float>(wide);
}

void Record::Value(double& value) {
  if (IsReading()) {
    Expect(json_.is_number(), "a number", json_);
    value = json_.get<double>();
  } else {
    // JSON has no infinity, and the null written in its place would make the whole record unreadable.
    json_ = std::isfinite(value) ? value : 0.0;
  }
}

void Record::Value(std::string& value) {
  if (IsReading()) {
    Expect(json_.is_string() || IsNull(), "a text", json_);
    value = IsNull() ? "" : json_.get<std::string>();
  } else {
    json_ = value;
  }
}

void Record::Value(Color& value) {
  // Rounds to the nearest step, so 0.5 becomes 127.5, then 128, written as 80.
  const auto byte = [](float channel) { return std::lround(channel * 255); };
  std::string text =
      fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
  // Writing stores the text made above; reading overwrites it with the document's, which is then
  // parsed.
  Value(text);
  if (!IsReading()) return;
  const auto color = Color::Parse(text);
  Expect(color.has_value(), "a colour", json_);
  value = *color;
}

}  // namespace plummet
