#pragma once

#include <cstdint>

namespace plummet {

// What the game clock keeps between runs, in seconds.
struct GameTimeData {
  // No real time is earlier than this.
  static constexpr int64_t kEarliestTime = 1555100000;

  // A missing or unreadable entry gives a fresh record.
  static GameTimeData Load();
  void Store() const;

  int64_t time = kEarliestTime;
  int64_t createTime = 0;
  int64_t playTime = 0;
  int64_t loginTime = 0;
};

}  // namespace plummet
