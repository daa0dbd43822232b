#pragma once

#include <vector>

namespace plummet {

class Record;

// What a sector holds. The sectors lie in this order, so a prize's position on the wheel is its value less
// one.
enum class SpinPrize { Cards = 1, BigDiamonds, Gold, Diamonds, SkinChip, Empty };

inline constexpr int kSectorCount = 6;
constexpr int PositionOf(SpinPrize prize) { return static_cast<int>(prize) - 1; }

struct SpinItemData {
  SpinPrize type = SpinPrize::Empty;
  float amount = 0;

  void Describe(Record& member);
};

// The wheel's saved record.
struct SpinActivityData {
  static constexpr const char* kFullName = "KZRO.SpinActivityData";

  std::vector<SpinItemData> spinItemDatas;  // the sectors as last built
  int winid = 0;                            // the position that the last spin drew
  int turncount = 0;                        // spins to be had now, free ones included
  bool isgrid = false;                      // the redeem guide has begun,
  bool showspingruid = false;               // and has got as far as the wheel
  int freecount = 0;                        // what is left of the first run's free spins
  int getspincount = 0;                     // spins granted today
  int isturncount = 0;                      // spins completed today
  int day = 0;                              // of the month, at the last reset
  int tasklevel = 0;                        // levels won towards the next spin

  void Describe(Record& member);
};

// The names of the wheel's tracking events.
struct SpinTrackConfig {
  static constexpr char daily_spin_show[] = "daily_spin_show";
  static constexpr char click_spin[] = "click_spin";
  static constexpr char daily_spin_reward[] = "daily_spin_reward";
};

}  // namespace plummet
