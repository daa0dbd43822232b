/*
 * Formats a number, trims its zeros and groups its digits, in steps that build on each other's
 * text.
 */
#include "framework/app/util/digits.h"

#include <fmt/core.h>

#include <algorithm>

namespace plummet {

std::string FixedDigits(double value, int decimals) {
  return fmt::format("{:.{}f}", value, std::max(decimals, 0));
}

std::string TrimmedDigits(double value, int decimals) {
  std::string text = FixedDigits(value, decimals);
  // Without a point the zeros belong to the number itself, as in 100.
  if (text.find('.') != text.npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
  }
  // -0.0004 at 3 decimals is trimmed to "-0".
  return text == "-0" ? "0" : text;
}

std::string GroupedDigits(std::string number) {
  constexpr size_t kGroup = 3;
  const size_t firstDigit = number.starts_with('-') ? 1 : 0;
  // Working from the right keeps the positions still to be visited valid. Counting from firstDigit
  // keeps -123 from becoming -,123.
  for (size_t end = std::min(number.find('.'), number.size()); end > firstDigit + kGroup; end -= kGroup) {
    number.insert(end - kGroup, 1, ',');
  }
  return number;
}

}  // namespace plummet
