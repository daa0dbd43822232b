/*
 * Turns Unix seconds into local dates and lengths of time into texts. The date formats share
 * DateText, which differs only by its strftime pattern. The countdown formats share Duration,
 * which splits a total into days and the remainders below them.
 */
#include "framework/app/util/util.h"
#include "platform/core/time.h"

namespace plummet {
namespace {

// 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds.
struct Duration {
  explicit Duration(int64_t total)
      : days(total / 86400), hours(total % 86400 / 3600), minutes(total % 3600 / 60), seconds(total % 60) {}

  int64_t days, hours, minutes, seconds;
};

std::string DateText(int64_t seconds, const char* pattern) {
  const std::tm date = Util::TimeStampToDate(seconds);
  char text[64];
  // strftime returns the number of characters written, which becomes the string's length.
  return {text, std::strftime(text, sizeof text, pattern, &date)};
}

std::string TwoDigits(int64_t value) { return fmt::format("{:02}", value); }

}  // namespace

int64_t Util::localTimeStampMill() { return Time::UnixMillis(); }

std::tm Util::TimeStampToDate(int64_t seconds) {
  const std::time_t time = seconds;
  std::tm date{};
  // The reentrant call fills our own struct, not a static one shared between threads.
  localtime_r(&time, &date);
  return date;
}

std::string Util::TimeStampFormat(int64_t seconds) { return DateText(seconds, "%Y-%m-%d %H:%M:%S"); }
std::string Util::TimeStampFormatDate(int64_t seconds) { return DateText(seconds, "%Y-%m-%d"); }

std::string Util::TimeLogStr(int64_t seconds) {
  // Zero is written as a plain 0, not as the date at the start of Unix time.
  return seconds == 0 ? "0" : DateText(seconds, "%Y/%m/%d/%H:%M:%S");
}

std::string Util::FormatSeconds(int64_t seconds, int maxCount) {
  const Duration left(seconds);
  std::string text;
  // A part that is zero is shown only straight after one that is not.
  const auto add = [&](int64_t larger, int64_t value, std::string_view unit) {
    // Only the next larger part counts: 86405 seconds give "1d 0h 5s", without minutes because the
    // hours are zero. The count is tested last, so skipped parts do not use it up, while a shown
    // zero does.
    if ((larger > 0 || value > 0) && maxCount-- > 0) text += fmt::format("{}{}", value, unit);
  };
  add(0, left.days, "d ");
  add(left.days, left.hours, "h ");
  add(left.hours, left.minutes, "m ");
  add(left.minutes, left.seconds, "s");
  // A length of zero shows no part at all and still needs a text.
  return text.empty() && left.seconds == 0 ? "0s" : text;
}

std::string Util::FormatSecondsWithDay(int64_t seconds) {
  const Duration left(seconds);
  const std::string days = left.days >= 1 ? fmt::format("{}D ", left.days) : "";
  return fmt::format("{}{:02}:{:02}:{:02}", days, left.hours, left.minutes, left.seconds);
}

void Util::FormatSeconds(int64_t seconds, std::string& hourStr, std::string& minStr, std::string& secStr) {
  // Whole days are left out: 90000 seconds give the hour 01.
  hourStr = TwoDigits(Duration(seconds).hours);
  FormatSeconds(seconds, minStr, secStr);
}

void Util::FormatSeconds(int64_t seconds, std::string& minStr, std::string& secStr) {
  const Duration left(seconds);
  minStr = TwoDigits(left.minutes);
  secStr = TwoDigits(left.seconds);
}

}  // namespace plummet
