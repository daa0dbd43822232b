#pragma once

#include "framework/app/root/presenter.h"
#include "redeem/chips/chip_data.h"
#include "services/config/redeem_config.h"
#include "services/tips/result_code.h"

namespace plummet {

// A skin chip is a fragment of one role of a partner game, and a full count of them is redeemed for that
// skin. This keeps the counts, draws the roles and amounts of rewards, and limits the video claims.
// A role is named by its game and its id, which is its place in the game's list, from 1.
class SkinChipPresenter : public Presenter<SkinChipPresenter> {
 public:
  using Game = RedeemGameType;
  using Games = std::vector<Game>;
  using Role = SkinChipConfig::SkinChipMeta;
  using ShowList = std::vector<SkinChipShowEntry>;
  using Rewards = std::vector<SkinChipRewardEntry>;

  enum class EventType { OnSkinChipCountChange };

  class Listener : public SEventDispatch<EventType> {
   public:
    void OnSkinChipCountChange(Owner owner, Callback callback) {
      Add(owner, EventType::OnSkinChipCountChange, std::move(callback));
    }
  };

  static constexpr int64_t kFullProgress = 10000;

  void OnInit() override;
  void OnNewDay() override;

  // The configuration. Without one no game has any roles, and the feature is off.
  const SkinChipConfig& skinChipConfig() const;
  int64_t offRatio() const { return skinChipConfig().offRatio; }
  // Those that the player's page shows.
  Games AllGameTypes() const;
  // Null for what is no partner game.
  const std::vector<Role>* GetSkinChipListMeta(Game game) const;
  // Throws for a role that the game lacks.
  const Role& GetSkinChipMeta(Game game, int id) const { return RolesOf(game).at(id - 1); }

  // The collection.
  const SkinData& GetCurRewardChipData(Game game, int id) const { return DataOf(game, id); }
  int64_t GetCurProgress(Game game, int id) const;
  int64_t minSkinChipProgress() const;
  // The feature is on: earning is switched on, and there are roles to collect.
  bool isSkinChipOffered() const;
  // Rewards stop with the feature, and once even the least collected role is nearly full.
  bool isSkinChipOff() const;
  bool HasSkinChipOut(Game game, int id) const;
  ResultCode CheckRedeemOk(Game game, int id) const;
  bool IsVideoLimit(Game game, int id, bool log = false) const;

  // For the pages.
  SkinChipShowEntry GetSkinChipShowEntry(Game game, int id) const;
  ShowList GetSkinChipShowList(Game game) const;
  std::vector<ShowList> GetAllSkinChipShowList() const;
  int GetSkinChipLevelIndex(Game game, int id) const;

  int guideId() const { return Data().guideId; }
  void guideId(int id);
  bool finishNewGuideReward() const { return Data().finishGuideReward; }
  void finishNewGuideReward(bool credited) { Change().finishGuideReward = credited; }

  // Draws, which credit nothing. Game::Error stands for every game on the page.
  Rewards GetRandomChipList(Game game = Game::Error) const;
  Rewards GetNewbieRewardList() const;
  SkinChipRewardEntry GetSingleRewardChip(Game game, int id) const;
  int64_t CalcRewardChipCount(Game game, int id) const;
  Games GetRandomRewardGamesV2() const;
  // Null when no role has any weight.
  const Role* GetRandomSkinChipRoleMeta(Game game) const;
  // Null when the game has no roles.
  const Role* GetMaxWeightSkinMeta(Game game) const;
  int GetStepIndex(double progress) const;

  void AddRewardChipCount(Game game, int id, int64_t count, SkinFromId fromId);
  // Chips beyond the full count stay.
  bool CostSkinChip(Game game, int id);
  // Spends a full count and records the order for the account, in one save.
  ResultCode RedeemSkin(Game game, int id, const std::string& account);

  // For testers. Adding 0 resets the role.
  void test_AddRewardChipCount(Game game, int id, int64_t count);
  void test_coolingTime(Game game, int id, int64_t seconds);
  void test_allCoolingTime(int64_t seconds);
  void test_SetRewardChipProgressAll(float progress);
  void test_ClearData();

  Listener listener;

 private:
  static SkinChipData& Data();
  // The record, marked dirty.
  static SkinChipData& Change();
  static SkinData& DataOf(Game game, int id);
  static void CheckUpgradeData();
  // Marks the record dirty and tells the listeners.
  void OnCountChanged();
  const std::vector<Role>& RolesOf(Game game) const;
  std::vector<int> CurrentWeights(Game game) const;
  Games RewardGames(Game wanted) const;

  const SkinChipConfig noConfig_{};
  const std::vector<Role> noRoles_{};
};

}  // namespace plummet
