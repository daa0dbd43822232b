/*
 * Changes the saved record of skin chips: it credits rewards, spends full counts, takes over the
 * record kept under an old key and clears the daily state. The record is one shared SDataOption,
 * so the static helpers reach the same data from anywhere. A change to the counts ends in
 * OnCountChanged, which marks the record dirty before it tells the listeners.
 */
#include "redeem/chips/chip_presenter.h"

#include "framework/app/saves/data_manager.h"
#include "platform/storage/preferences.h"
#include "redeem/chips/chip_tracking.h"

namespace plummet {
namespace {

constexpr char kOldRecordKey[] = "__Option_SkinChip.SkinChipData";
constexpr int64_t kCoolingSeconds = 300;

SDataOption<SkinChipData>& Saved() { return SDataManager::GetOption<SkinChipData>(); }

}  // namespace

SkinChipData& SkinChipPresenter::Data() { return Saved().data; }

SkinChipData& SkinChipPresenter::Change() {
  Saved().SetDirty();
  return Data();
}

// A role that has no entry yet gets a zeroed one under a key such as "FF_7", so reading can also
// write. The record is marked dirty just in that case; whoever changes an existing role through
// the reference must mark it, as OnCountChanged does.
SkinData& SkinChipPresenter::DataOf(Game game, int id) {
  const std::string key = fmt::format("{}_{}", NameOf(game), id);
  return (Data().skinDatas.contains(key) ? Data() : Change()).skinDatas[key];
}

void SkinChipPresenter::OnCountChanged() {
  Saved().SetDirty();
  listener.EmitEvent(EventType::OnSkinChipCountChange);
}

void SkinChipPresenter::OnInit() {
  Saved();
  CheckUpgradeData();
}

// An empty string under the old key means there is nothing to move.
void SkinChipPresenter::CheckUpgradeData() {
  const std::string old = Preferences::GetString(kOldRecordKey);
  if (old.empty()) return;
  SkinUtil::LogTag("游戏币模块，SkinChipData 数据转移开始， oldDataStr=" + old);
  if (Saved().TakeOver(kOldRecordKey)) SkinUtil::LogTag("游戏币模块，SkinChipData 数据转移成功");
}

void SkinChipPresenter::OnNewDay() {
  // Assigning a fresh SkinData that carries over curCount alone sets both rewardTime and
  // dayVideoCount to 0, so a cooling still running ends too.
  for (auto& [key, role] : Data().skinDatas) role = {.curCount = role.curCount};
  OnCountChanged();
}

void SkinChipPresenter::guideId(int id) {
  if (id != guideId()) Change().guideId = id;
}

void SkinChipPresenter::AddRewardChipCount(Game game, int id, int64_t count, SkinFromId fromId) {
  SkinData& role = DataOf(game, id);
  const int64_t total = role.curCount += count;
  if (fromId == SkinFromId::skinShop_video) {
    // A claim at second 1000 stores 1300. The other sources of chips leave the cooling and the
    // day's video count as they are.
    role.rewardTime = Util::localTimeStamp() + kCoolingSeconds;
    ++role.dayVideoCount;
  }
  OnCountChanged();
  SkinChipEventTrack::OnSkinChipReward(total, game, fromId, id);
}

bool SkinChipPresenter::CostSkinChip(Game game, int id) {
  if (!HasSkinChipOut(game, id)) {
    SkinUtil::LogTag("CostSkinChip Err", game, id);
    return false;
  }
  DataOf(game, id).curCount -= GetSkinChipMeta(game, id).maxVal();
  OnCountChanged();
  return true;
}

ResultCode SkinChipPresenter::RedeemSkin(Game game, int id, const std::string& account) {
  // No order can be written without the time, so nothing may be spent either.
  if (SPlayer::curTime() == 0) return ResultCode::NetworkError;
  if (!CostSkinChip(game, id)) return ResultCode::NotEnough;
  XRedeemPresenter::AddOrder({.redeemId = id,
                              .rewardVal = 1,
                              .collectType = GameOutType::Skin,
                              .collectTarget = static_cast<int64_t>(GetSkinChipMeta(game, id).collectChip),
                              .centerText = account,
                              .gameType = game});
  // Saving waits until the chips are spent and the order is added, so that neither is stored
  // without the other.
  SDataManager::SaveAllDataTogether();
  return ResultCode::Ok;
}

void SkinChipPresenter::test_AddRewardChipCount(Game game, int id, int64_t count) {
  // A count of 0 falls through to the reset, which also clears the role's cooling and its videos
  // of the day.
  if (count != 0) return AddRewardChipCount(game, id, count, SkinFromId::game_fullAd);
  DataOf(game, id) = {};
  OnCountChanged();
}

void SkinChipPresenter::test_coolingTime(Game game, int id, int64_t seconds) {
  DataOf(game, id).rewardTime -= seconds;
  OnCountChanged();
}

void SkinChipPresenter::test_allCoolingTime(int64_t seconds) {
  for (auto& [key, role] : Data().skinDatas) role.rewardTime -= seconds;
  OnCountChanged();
}

// Here progress is a share of the full count, not a figure per ten thousand: 0.5 of 1000000 atoms
// gives 500000. Zeroing first makes the amount added the new total.
void SkinChipPresenter::test_SetRewardChipProgressAll(float progress) {
  for (const Game game : AllGameTypes()) {
    for (const Role& role : RolesOf(game)) {
      DataOf(game, role.id).curCount = 0;
      const auto count = static_cast<int64_t>(static_cast<float>(role.maxVal()) * progress);
      AddRewardChipCount(game, role.id, count, SkinFromId::game_fullAd);
    }
  }
}

void SkinChipPresenter::test_ClearData() {
  Data().skinDatas.clear();
  OnCountChanged();
}

}  // namespace plummet
