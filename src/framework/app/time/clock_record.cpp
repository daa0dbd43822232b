/*
 * Keeps the clock's record as one stored text of four comma-separated numbers: time, createTime,
 * playTime and loginTime. Load and Store must agree on that order.
 */
#include "framework/app/time/clock_record.h"

#include "framework/app/saves/stored_text.h"
#include "framework/app/util/util.h"

namespace plummet {
namespace {

constexpr char kKey[] = "S_GameTimeData";
// The end of the year 9999. The clock adds to what it reads, and must not overflow.
constexpr int64_t kMostSeconds = 253402300799;

int64_t ParseSeconds(std::string_view text) {
  const int64_t seconds = Util::ParseInteger(text);
  if (seconds < -kMostSeconds || seconds > kMostSeconds)
    throw std::out_of_range(fmt::format("{} is no time", text));
  return seconds;
}

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
  std::vector<std::string_view> parts;
  // Empty parts are kept: "5,,7" gives "5", "" and "7". The parts are views, valid only while the
  // text lives.
  for (size_t comma; (comma = text.find(',')) != text.npos; text.remove_prefix(comma + 1)) {
    parts.push_back(text.substr(0, comma));
  }
  parts.push_back(text);
  return parts;
}

}  // namespace

GameTimeData GameTimeData::Load() {
  GameTimeData data;
  ReadStoredText(kKey, [&](const std::string& text) {
    const auto parts = SplitAtCommas(text);
    if (parts.size() < 4) return;
    // All four are parsed before the assignment, so a part that throws leaves the defaults
    // untouched. Parts after the fourth are ignored.
    data = {ParseSeconds(parts[0]), ParseSeconds(parts[1]), ParseSeconds(parts[2]), ParseSeconds(parts[3])};
  });
  return data;
}

void GameTimeData::Store() const {
  StoreText(kKey, fmt::format("{},{},{},{}", time, createTime, playTime, loginTime));
}

}  // namespace plummet
