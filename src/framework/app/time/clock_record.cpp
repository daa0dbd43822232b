#include "framework/app/time/clock_record.h"

#include "framework/app/saves/stored_text.h"
#include "framework/app/util/util.h"

namespace plummet {
namespace {

constexpr char kKey[] = "S_GameTimeData";

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
  std::vector<std::string_view> parts;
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
    const auto number = [&](size_t index) { return Util::ParseInteger(parts[index]); };
    data = {number(0), number(1), number(2), number(3)};
  });
  return data;
}

void GameTimeData::Store() const {
  StoreText(kKey, fmt::format("{},{},{},{}", time, createTime, playTime, loginTime));
}

}  // namespace plummet
