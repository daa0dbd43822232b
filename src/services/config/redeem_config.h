#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The members "redeems" and "skinChip" of the document "game_core_config". The redeem area reads them; they
// are declared here so that a delivered document can be checked whole.
namespace plummet {

class Record;

struct RedeemConfig {
  struct ItemMeta {
    int id = 0;
    int outType = 0;            // 1 gold, 2 diamonds, 3 a task
    int64_t rewardVal = 0;      // in the partner game's currency, before scaling
    int64_t collectTarget = 0;  // the cost in whole units, or a task's level
    int index = 0;              // the order on the page

    void Describe(Record& member);
  };

  struct GameMeta {
    int id = 0;
    std::string gameName;
    std::string name;
    std::string style;

    void Describe(Record& member);
  };

  int64_t guideReward = 0;
  int64_t dailyDiamond1 = 0;      // the daily gift until the guide's reward is taken
  int64_t dailyDiamond2 = 0;      // and afterwards, before the coefficient
  int64_t dailyDiamondLimit = 0;  // the diamond share from which the gift is gold
  int64_t dailyDiamondGold = 0;
  std::map<int, ItemMeta> redeemList;
  std::vector<double> scales;  // of rewardVal, for each partner game in order
  std::map<int, GameMeta> gameList;

  void Describe(Record& member);
};

// Chips are counted in atoms, and a role's progress per ten thousand.
struct SkinChipConfig {
  struct CountWeightItem {
    float progress = 0;
    std::vector<int> weight;  // one for each entry of rewardCountList

    void Describe(Record& member);
  };

  struct SkinChipMeta {
    int id = 0;  // the role's place in its list, from 1
    std::string level;
    std::string msg;
    std::string name;
    float collectChip = 0;
    std::string icon;
    std::string card;
    std::vector<int> weights;  // one for each entry of stepList

    int64_t maxVal() const { return static_cast<int64_t>(collectChip * 10000.0f); }
    void Describe(Record& member);
  };

  static constexpr std::array kGameMembers = {"gameML", "gameFF", "gameRB", "gameLOL", "gamePM",
                                              "gameBS", "gameLM", "gameCC", "gameCD"};

  std::vector<int64_t> stepList;
  std::vector<int64_t> rewardCountList;
  int videoLimitCount = 0;
  int64_t offRatio = 0;
  int64_t skinChipDoubled = 0;
  std::vector<CountWeightItem> config;
  // The roles of each partner game in order, under the names of kGameMembers.
  std::array<std::vector<SkinChipMeta>, kGameMembers.size()> roles;

  void Describe(Record& member);
};

// What the redeem area parses from CoreDataPresenter::GameCoreConfigOriginData().
struct XRedeemCoreConfig {
  std::optional<RedeemConfig> redeems;
  std::optional<SkinChipConfig> skinChip;

  void Describe(Record& member);
};

}  // namespace plummet
