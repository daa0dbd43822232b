/*
 * Keeps one saved record, changed in place, and a shop list that is rebuilt from the
 * configuration. The seen flags travel between the two by position: LoadData copies them into the
 * list, SaveGameData copies them back. A flag set in the list and not yet copied back is therefore
 * lost when _StartMgr loads again.
 */
#include "game/progress/progress_manager.h"

#include <algorithm>

#include "framework/app/saves/data_manager.h"
#include "game/needs.h"
#include "game/rewards/formulas.h"
#include "game/track_config.h"
#include "services/config/core_data_presenter.h"
#include "services/sdk/sdk_track.h"
#include "services/wallet/reward_presenter.h"

namespace plummet {
namespace {

constexpr int kFirstCards = 3;

SDataOption<GameData>& Saved() { return SDataManager::GetOption<GameData>(); }

}  // namespace

int DataMgr::AwardLevel() { return CoreDataPresenter::GameAbData().reward_level_interval + 1; }

GameData& DataMgr::GameData() const { return Saved().data; }

// A configured interval of 4 makes AwardLevel 5, so levels 5, 10 and 15 qualify. An interval of -1
// gives 0, and the first test then keeps the remainder from dividing by zero.
bool DataMgr::IsAwardLevel() const { return AwardLevel() != 0 && GameData().level % AwardLevel() == 0; }

void DataMgr::_InitMgr() {
  plummet::GameData& progress = GameData();
  if (progress.level == 0) {
    progress.level = 1;
    progress.awardlevel = 0;
    progress.maxskinid = 0;
    RewardPresenter& wallet = RewardPresenter::Instance();
    if (wallet.GetCount(RewardItemType::Amazon) != kFirstCards)
      wallet.Add(RewardItemType::Amazon, kFirstCards);
    SaveGameData();
  }
  progress.level = std::clamp(progress.level, 1, GameData::kHighestLevel);
  progress.currscore = 0;
}

void DataMgr::_StartMgr() {
  LoadData();
  IsGameIng = false;
  GameData().currscore = 0;
  _MainData.brokencount = 0;
  SaveGameData();
}

void DataMgr::LoadData() {
  auto& skins = _ShopData.shopItemDatas = ExcelContrl::Ins().GetShopItemData();
  const std::vector<int>& seen = GameData().ballskintype;
  // A new list has every flag at 0. The shorter length rules: 5 saved flags for 8 skins leave the
  // last three unseen.
  for (size_t i = 0; i < std::min(skins.size(), seen.size()); ++i) skins[i].isnew = seen[i];
  if (!skins.empty()) skins.front().isnew = 1;
  // A choice that the shop does not list is the first ball, there as in play.
  const int chosen = GameData().selectballid;
  _ShopData.selectid = chosen >= 0 && chosen < std::ssize(skins) ? chosen : 0;
}

void DataMgr::SaveGameData() {
  // _InitMgr can save before LoadData has filled the list; copying an empty list would wipe the
  // saved flags.
  if (!_ShopData.shopItemDatas.empty()) {
    std::vector<int>& seen = GameData().ballskintype;
    seen.clear();
    for (const ShopItemData& skin : _ShopData.shopItemDatas) seen.push_back(skin.isnew);
  }
  Saved().SetDirty();
}

void DataMgr::AddScore() {
  plummet::GameData& progress = GameData();
  progress.maxscore = std::max(progress.maxscore, ++progress.currscore);
}

void DataMgr::Restart() {
  _MainData.fireprcent = 0;
  ++GameData().resevercount;
}

void DataMgr::SetNextLevel() {
  // Asked before the level is raised, because IsAwardLevel reads the record and would otherwise
  // answer for the next level.
  const bool leavesAwardLevel = IsAwardLevel();
  plummet::GameData& progress = GameData();
  progress.resevercount = 0;
  ++progress.level;

  // The activities are parts of their own: one that fails leaves the next level to be built.
  RaceHooks& race = Ask<RaceHooks>();
  Guarded([] { Ask<WheelHooks>().AddTurnTask(); });
  Guarded([&race] { race.AddActivictyLevel(); });
  if (leavesAwardLevel && IsRatingTurn(progress.awardlevel) && CoreDataPresenter::GameAbData().openRate()) {
    // The prompt starts the race when it closes.
    Util::Trace("当前限时pk活动在评分引导之后触发");
    Guarded([&race] { race.TriggerState(); });
    Guarded([] { Ask<RatingHooks>().OpenDialog(); });
  } else {
    Util::Trace("当前限时pk活动没有评分引导，直接触发");
    Guarded([&race] {
      race.TriggerActivity();
      race.FinshAward();
    });
  }
}

bool DataMgr::ShopIsNewGoods() {
  plummet::GameData& progress = GameData();
  bool anyUnseen = false;
  for (const ShopItemData& skin : _ShopData.shopItemDatas) {
    if (progress.level < skin.level) continue;
    anyUnseen |= skin.isnew == 0;
    // The ids must rise along the list. With 2 reported, skins 3 and 4 are each reported once; one
    // listed after a higher id would be passed over. The unseen flag is taken first, so a skin
    // already reported still counts.
    if (skin.id <= progress.maxskinid) continue;
    SdkTrack::Track512Commit(TrackConfig::unlock_skins, skin.id);
    progress.maxskinid = skin.id;
  }
  return anyUnseen;
}

}  // namespace plummet
