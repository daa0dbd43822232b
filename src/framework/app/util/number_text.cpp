/*
 * Turns numbers into the texts the player reads, and short texts with a unit back into numbers.
 * NumberToString cuts the value before handing it to the digit helpers, because those round. Unit
 * texts are cut from the string of digits, so no floating point is involved. Reading them back
 * relies on ParseInteger to reject a malformed count.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "framework/app/util/digits.h"
#include "framework/app/util/util.h"
#include "platform/core/port.h"

namespace plummet {
namespace {

// The units of a thousand, a million, a billion and a trillion.
constexpr std::string_view kUnits = "kmbt";
constexpr size_t kGroup = 3;

// A tenth of the last place is added, so that rounding in the formatter cannot lower the digit shown.
double Cut(double value, int decimals) {
  // The entry after the chosen one is read too, so the table serves 0 to 4 decimals and other
  // counts take the computed path.
  constexpr double kPlaces[] = {1, 0.1, 0.01, 0.001, 0.0001, 0.00001};
  const double scale = std::pow(10.0, decimals);
  if (decimals < 0 || decimals > 4) return std::floor(value * scale) / scale + 0.1 / scale;
  // 1.239 at 2 decimals becomes 123 * 0.01 + 0.001 = 1.231, which is then formatted as 1.23.
  return std::trunc(value * scale) * kPlaces[decimals] + kPlaces[decimals + 1];
}

}  // namespace

std::string Util::ToKMBTUnitString(const std::string& digits) {
  if (digits.starts_with('-')) return "-" + ToKMBTUnitString(digits.substr(1));
  if (digits.size() <= kGroup) return digits;
  // Subtracting 1 keeps 123456 at 123k, with one group removed. For 12345 one group leaves 2 whole
  // digits, and one more fills up the three: 12.3k. Beyond trillions the whole part just grows.
  const size_t groups = std::min((digits.size() - 1) / kGroup, kUnits.size());
  const size_t whole = digits.size() - groups * kGroup;
  std::string text = digits.substr(0, whole);
  if (whole < kGroup) text += GetDotChar() + digits.substr(whole, kGroup - whole);
  return text + kUnits[groups - 1];
}

int64_t Util::KMBTStringToLong(const std::string& text) {
  const size_t unit = text.empty() ? kUnits.npos : kUnits.find(text.back());
  if (unit == kUnits.npos) return 0;
  try {
    const int64_t count = ParseInteger(text.substr(0, text.size() - 1));
    // Zeros are appended as text and parsed again, so a result too large for int64_t throws
    // instead of wrapping around.
    return ParseInteger(std::to_string(count).append((unit + 1) * kGroup, '0'));
  } catch (const std::exception& failure) {
    throw std::invalid_argument(fmt::format("format failed：{}, {}", text, failure.what()));
  }
}

int64_t Util::ParseInteger(std::string_view text) {
  int64_t value = 0;
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // Stopping before the end means trailing characters, as in "12a", and counts as failure just
  // like an empty or overflowing text.
  if (error != std::errc() || end != last) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
  }
  return value;
}

std::string Util::NumberToString(double value, int keepCount, bool isTrimZero) {
  return (isTrimZero ? TrimmedDigits : FixedDigits)(Cut(value, keepCount), keepCount);
}

std::string Util::ToThousandsString(int64_t value) {
  return value >= 1 ? GroupedDigits(std::to_string(value)) : "0";
}

std::string Util::ToThousandDecimalsString(double value) { return GroupedDigits(TrimmedDigits(value, 3)); }

std::string Util::ToUsdStrAuto(int64_t value) {
  // Integer division drops the fourth decimal before any rounding can happen: 12349 becomes 1234,
  // then 1.234.
  const int64_t thousandths = value / 10;
  return TrimmedDigits(static_cast<double>(thousandths) * 0.001, 3);
}

std::string Util::CurrencyToRateMoneyString(double value, int /*keepCount*/, bool trim) {
  CurrencyText& currency = Port<CurrencyText>::Get();
  return currency.GetSymbol() + currency.ToRateMoneyString(value, trim);
}

}  // namespace plummet
