#pragma once

#include <any>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "framework/app/util/value_text.h"
#include "platform/core/log.h"
#include "platform/core/numbers/random.h"

namespace plummet {

// Amounts in the player's national currency, which a higher layer knows.
class CurrencyText {
 public:
  virtual ~CurrencyText() = default;
  virtual std::string GetSymbol() = 0;
  virtual std::string ToRateMoneyString(double value, bool trim) = 0;
};

// The debug log, the texts of numbers and times, and a few small operations.
class Util {
 public:
  static bool IsLog() { return Single<Util>().isLog_; }
  static void IsLog(bool on) { Single<Util>().isLog_ = on; }
  static bool IsTestMode() { return Single<Util>().isTestMode_; }
  static void IsTestMode(bool on) { Single<Util>().isTestMode_ = on; }

  // "tag->first, second"
  static std::string ToLogMessage(std::string_view tag, const auto&... values) {
    return fmt::format("{}->{}", tag, JoinValues(std::vector<std::string>{ValueText(values)...}, ", "));
  }
  // Both write only when IsLog is set: a tagged line, and a plain one.
  static void LogDebug(std::string_view tag, const auto&... values) {
    if (IsLog()) Log(ToLogMessage(tag, values...));
  }
  template <class... Args>
  static void Trace(fmt::format_string<Args...> format, Args&&... args) {
    if (IsLog()) Log(fmt::format(format, std::forward<Args>(args)...));
  }

  // Numbers are written with "." and "," in every locale.
  static char GetDotChar() { return '.'; }
  // Three digits and a unit, cut and never rounded: 1.23k, 12.3m, 123b.
  static std::string ToKMBTUnitString(int64_t value) { return ToKMBTUnitString(std::to_string(value)); }
  static std::string ToKMBTUnitString(const std::string& digits);
  // "12k" is 12000; a text without a unit is 0.
  static int64_t KMBTStringToLong(const std::string& text);
  // The value as given, cut to that many decimals.
  static std::string NumberToString(double value, int keepCount, bool isTrimZero);
  // 1,234,567; "0" for anything below 1.
  static std::string ToThousandsString(int64_t value);
  // 1,234.568: rounded to at most three decimals.
  static std::string ToThousandDecimalsString(double value);
  // Ten-thousandths, cut to at most three decimals.
  static std::string ToUsdStrAuto(int64_t value);
  static std::string CurrencyToRateMoneyString(double value, int keepCount, bool trim = true);
  // Throws unless the whole text is one.
  static int64_t ParseInteger(std::string_view text);

  // The device's clock as Unix time.
  static int64_t localTimeStamp() { return localTimeStampMill() / 1000; }
  static int64_t localTimeStampMill();
  // Dates are local.
  static int64_t DateToTimeStamp(std::tm date) { return std::mktime(&date); }
  static int64_t DateToTimeStampMill(const std::tm& date) { return DateToTimeStamp(date) * 1000; }
  static std::tm TimeStampToDate(int64_t seconds);
  static std::string TimeStampFormat(int64_t seconds);      // 2026-01-31 23:59:59
  static std::string TimeStampFormatDate(int64_t seconds);  // 2026-01-31
  static std::string TimeLogStr(int64_t seconds);           // 2026/01/31/23:59:59

  // The largest parts of "1d 2h 3m 4s".
  static std::string FormatSeconds(int64_t seconds, int maxCount);
  static std::string FormatSecondsWithDay(int64_t seconds);  // 1D 02:03:04
  static void FormatSeconds(int64_t seconds, std::string& hourStr, std::string& minStr, std::string& secStr);
  static void FormatSeconds(int64_t seconds, std::string& minStr, std::string& secStr);

  static bool IsIOS();
  static bool IsAndroid();
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
  static bool HasArrayKey(const std::vector<int>& values, int value);
  static void HideMeshRenderByTag(const std::string& tag);

  template <class T>
  static std::string ListToStr(const std::vector<T>& values) {
    return "[" + JoinValues(values, ",") + "]";
  }
  template <class T>
  static std::string ListToStr(const std::vector<T>* values) {
    return values ? ListToStr(*values) : "null";
  }
  // One column of a table.
  template <class T>
  static std::string List2ToStr(const std::vector<std::vector<T>>& rows, size_t index) {
    std::vector<T> column;
    for (const auto& row : rows) column.push_back(row.at(index));
    return "[" + JoinValues(column, ", ") + "]";
  }

  // With a generator of its own, seeded from the clock.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    Random random(localTimeStampMill());
    for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[random.Int(0, n)], list[n - 1]);
  }

  // An empty element gives an empty T; one of another type throws.
  template <class T>
  static T TryGetArgs(const std::vector<std::any>& args, int index, T defaultValue) {
    if (!HasArg(args, index)) return defaultValue;
    return args[index].has_value() ? std::any_cast<T>(args[index]) : T{};
  }

 private:
  static bool HasArg(const std::vector<std::any>& args, int index);

  bool isLog_ = false;
  bool isTestMode_ = false;
};

}  // namespace plummet
