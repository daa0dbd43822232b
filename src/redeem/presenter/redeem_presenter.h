#pragma once

#include <array>

#include "framework/app/root/presenter.h"
#include "redeem/presenter/redeem_data.h"
#include "redeem/presenter/show_entries.h"
#include "services/config/redeem_config.h"
#include "services/tips/result_code.h"

namespace plummet {

// The redeem area, where gold, diamonds or a level reached are exchanged for rewards in partner games. It
// settles which of the three page versions the player sees, and keeps the chosen games, the accounts and the
// orders. An order is only recorded: nothing is sent anywhere.
class XRedeemPresenter : public Presenter<XRedeemPresenter> {
 public:
  using Game = RedeemGameType;
  using Games = std::vector<Game>;

  enum class EventType {
    OnCashOutOk,
    OnChooseGameChanges,
    OnUpdateRewardUi,
    OnMainGameChanged,
    OnDailyDiamondChanged,
    OnRewardValueUpdate,
    ChangeHead
  };

  class Listener : public SEventDispatch<EventType> {
   public:
    void OnCashOutOk(Owner owner, Callback callback) { Add(owner, EventType::OnCashOutOk, callback); }
    void OnChooseGameChanges(Owner owner, Callback callback) {
      Add(owner, EventType::OnChooseGameChanges, callback);
    }
    void OnMainGameChanged(Owner owner, Callback callback) {
      Add(owner, EventType::OnMainGameChanged, callback);
    }
    void OnDailyDiamondChanged(Owner owner, Callback callback) {
      Add(owner, EventType::OnDailyDiamondChanged, callback);
    }
    // The gold or the diamond balance has changed since the last frame.
    void OnRewardValueUpdate(Owner owner, Callback callback) {
      Add(owner, EventType::OnRewardValueUpdate, callback);
    }
    void ChangeHead(Owner owner, Callback callback) { Add(owner, EventType::ChangeHead, callback); }
  };

  struct DailyDiamondReward {
    GameOutType type = GameOutType::Diamond;
    double reward = 0;  // in units
  };

  static constexpr std::array supportVersions = {1, 2, 3};
  static constexpr size_t kFewestGames = 3;

  void OnInit() override;
  void Update(float dt) override;
  void OnNewDay() override { hasGetDailyDiamond(false); }
  void OnEnterMainScene() override { hasEnteredMainScene_ = true; }

  // The first reading in the main scene decides it for good.
  int xRedeemVersion();
  void xRedeemVersion(int version) { Change().version = version; }

  // The guide.
  int guideId() const { return Data().guideId; }
  void guideId(int id);
  bool isReceiveGuideVal() const { return Data().isReceiveGuideVal; }
  void isReceiveGuideVal(bool received);

  // The daily gift.
  bool hasGetDailyDiamond() const { return Data().hasGetDailyDiamond; }
  void hasGetDailyDiamond(bool taken);
  DailyDiamondReward GetDailyRewardDiamondV3() const;

  // The configuration. These throw when it has no section for the redeem area.
  const RedeemConfig& redeemConfig() const;
  // Its section is there and offers the three games that a page of version 1 shows. Without them the area
  // stays closed, and a page of version 1 or 2 has no games.
  bool HasGameConfig() { return !AllRedeemGameTypes().empty(); }
  // The section has an entry for the game. No other is offered, shown or looked up.
  bool HoldsGame(Game game) const;
  const auto& redeemMeta() const { return redeemConfig().redeemList; }
  const auto& configGameList() const { return redeemConfig().gameList; }

  // The games on offer: those of the A/B list that the section holds, in its order.
  Games AllRedeemGameTypes();
  Games AllRedeemGameTypesConfig() const;
  // The first three on offer, backwards.
  Games DefaultGameType();
  // Those that the player's page shows.
  Games GetGameList();
  GameShowEntry GetGameShowEntry(Game game);
  std::vector<GameShowEntry> GetGameShowList();
  std::vector<GameShowEntry> GetSelectableGames() { return EntriesOf(AllRedeemGameTypes()); }
  static Game RedeemIdToType(int id) { return static_cast<Game>(id); }

  // The games chosen, as far as the section still holds them. A player whose main game it lacks has not
  // chosen yet; the record keeps the old choice until a new one is made.
  Games selectGameList() const;
  Game firstSelectGame() const { return selectGameList().at(XRedeemData::kMainGame); }
  Game secondSelectGame() const { return selectGameList().at(XRedeemData::kSecondGame); }
  Game thirdSelectGame() const { return selectGameList().at(XRedeemData::kThirdGame); }
  int selectGameCount() const;
  bool HasSelectGame() const { return selectGameCount() > 0; }
  bool HasSelectGame(Game game) const;
  // Into the next free slot, the main one first.
  ResultCode SubmitSelection(Game game);
  ResultCode SetFirstSelectGame(Game game);
  int GetGameSelectTimes(Game game) const;
  void OnChooseGameChanges() { listener.EmitEvent(EventType::OnChooseGameChanges); }
  void ClearSelectGameData_Test() { Change().selectGameList = XRedeemData{}.selectGameList; }

  // Accounts, and the main game's avatar.
  UserInfo& GetUserInfo(Game game) { return Data().userInfos[static_cast<int>(game)]; }
  std::string GetUserName(Game game) { return GetUserInfo(game).userName.value_or(""); }
  std::string mainGameUserName() { return GetUserName(firstSelectGame()); }
  void SetUserName(Game game, const std::string& name);
  void InitHeadData();
  int GetHeadID() const;
  void SetHeadID(int id);

  // The items. An id that the configuration lacks gives null, or else throws.
  const RedeemConfig::ItemMeta* GetRedeemItem(int redeemId) const;
  RedeemShowEntry GetRedeemShowEntry(int redeemId) const;
  std::vector<RedeemShowEntry> GetRedeemShowList() const;
  std::optional<RedeemShowEntry> GetTaskRedeemEntry() const;
  int64_t minTargetDiamond() const;
  int64_t minTargetGold() const;

  // The level task.
  int64_t TaskTargetCurrentVal() const;
  int TaskTarget() const;
  int TaskTargetConfig() const;
  bool HasTaskTarget(int64_t target) const { return TaskTargetCurrentVal() >= target; }

  // The orders.
  bool HasRedeemOut(GameOutType outType) const;
  ResultCode AllowDoRedeem(int redeemId) const;
  ResultCode DoRedeem(int redeemId, Game game, const std::string& inputVal);
  // False while the clock is unknown, and for an unknown item.
  bool DoCreatOrder(Game game, int redeemId, const std::string& msg);
  // Gives the order its keys, its time and its place in the queue, and records it. The clock must be known.
  static void AddOrder(RedeemRecordData order);

  Listener listener;

 private:
  static XRedeemData& Data();
  // The record, marked dirty.
  static XRedeemData& Change();
  // Writes the record at once: what the player chose must outlast a kill, which the timed save would not.
  static void KeepChoice();
  int ChooseVersion() const;
  Games FilledSlots();
  Game MainGameOrFallback();
  Games HeldOf(Games games) const;
  // The games, and after them those of the section that an iPhone does not drop.
  Games WithSpares(Games games) const;
  std::vector<GameShowEntry> EntriesOf(const Games& games);
  // Null when the avatar list has no place for the main game.
  int* MainGameHead() const;

  bool hasEnteredMainScene_ = false;
  int64_t seenDiamonds_ = 0;
  int64_t seenGold_ = 0;
};

}  // namespace plummet
