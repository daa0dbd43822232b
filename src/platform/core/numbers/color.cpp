/*
 * Turns colour text into channels from 0 to 1. Hex text is cut into channels of one or two digits;
 * a name is looked up in a table, and its hex text goes through the same path. Text that fits
 * neither gives an empty result.
 */
#include "platform/core/numbers/color.h"

#include <strings.h>

#include <charconv>
#include <utility>

namespace plummet {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNames[] = {
    {"aqua", "#0ff"},      {"black", "#000"},       {"blue", "#00f"},         {"brown", "#a52a2a"},
    {"cyan", "#0ff"},      {"darkblue", "#00008b"}, {"fuchsia", "#f0f"},      {"gray", "#808080"},
    {"green", "#008000"},  {"grey", "#808080"},     {"lightblue", "#add8e6"}, {"lime", "#0f0"},
    {"magenta", "#f0f"},   {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
    {"orange", "#ffa500"}, {"purple", "#800080"},   {"red", "#f00"},          {"silver", "#c0c0c0"},
    {"teal", "#008080"},   {"white", "#fff"},       {"yellow", "#ff0"}};

std::optional<Color> ParseHex(std::string_view digits) {
  if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return {};
  const size_t width = digits.size() > 4 ? 2 : 1;
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i * width < digits.size(); ++i) {
    const char* first = digits.data() + i * width;
    unsigned value = 0;
    // from_chars stops at the first character that is no hex digit, so a pointer short of the
    // channel's end rejects text such as "1g".
    if (std::from_chars(first, first + width, value, 16).ptr != first + width) return {};
    // One digit is divided by 15 and two by 255, so 8 and 88 agree: 8/15 equals 136/255.
    channels[i] = static_cast<float>(value) / (width == 2 ? 255.0f : 15.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  for (const auto& [name, hex] : kNames) {
    // The sizes are compared first, so strncasecmp never reads past a view that has no closing
    // null.
    if (name.size() == text.size() && strncasecmp(name.data(), text.data(), name.size()) == 0)
      return Parse(hex);
  }
  return {};
}

}  // namespace plummet
