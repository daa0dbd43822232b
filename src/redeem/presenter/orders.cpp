#include <algorithm>

#include "framework/app/saves/data_manager.h"
#include "framework/app/util/random_util.h"
#include "redeem/config/amounts.h"
#include "redeem/presenter/redeem_presenter.h"
#include "services/sdk/sdk.h"

namespace plummet {
namespace {

GameOutType TypeOf(const RedeemConfig::ItemMeta& item) { return static_cast<GameOutType>(item.outType); }

int64_t CostOf(const RedeemConfig::ItemMeta& item) {
  return XRedeemRewardUtil::ToAtomUnit(item.collectTarget);
}

}  // namespace

bool XRedeemPresenter::HasRedeemOut(GameOutType outType) const {
  return std::ranges::any_of(Data().cashOutRecords,
                             [=](const auto& order) { return order.second.collectType == outType; });
}

ResultCode XRedeemPresenter::AllowDoRedeem(int redeemId) const {
  if (!Sdk::IsNetworkOk()) return ResultCode::NetworkError;
  const RedeemConfig::ItemMeta* item = GetRedeemItem(redeemId);
  if (!item) return ResultCode::Error;
  switch (TypeOf(*item)) {
    case GameOutType::Task:
      return HasTaskTarget(TaskTarget()) ? ResultCode::Ok : ResultCode::TargetNotReached;
    case GameOutType::Diamond:
    case GameOutType::Gold:
      return XRedeemRewardUtil::HasRewardAtom(TypeOf(*item), CostOf(*item)) ? ResultCode::Ok
                                                                            : ResultCode::NotEnough;
    default:
      return ResultCode::Error;
  }
}

ResultCode XRedeemPresenter::DoRedeem(int redeemId, Game game, const std::string& inputVal) {
  if (const ResultCode refusal = AllowDoRedeem(redeemId); refusal != ResultCode::Ok) return refusal;
  // No order can be written without the time, so nothing may be spent either.
  if (SPlayer::curTime() == 0) return ResultCode::NetworkError;

  const RedeemConfig::ItemMeta& item = *GetRedeemItem(redeemId);
  const bool isFree = TypeOf(item) == GameOutType::Task;
  if (!isFree && !XRedeemRewardUtil::CostRewardAtom(TypeOf(item), CostOf(item))) return ResultCode::NotEnough;
  DoCreatOrder(game, redeemId, inputVal);
  SDataManager::SaveAllDataTogether();
  listener.EmitEvent(EventType::OnCashOutOk);
  return ResultCode::Ok;
}

bool XRedeemPresenter::DoCreatOrder(Game game, int redeemId, const std::string& msg) {
  const RedeemConfig::ItemMeta* item = GetRedeemItem(redeemId);
  if (SPlayer::curTime() == 0 || !item) return false;
  AddOrder({.redeemId = redeemId,
            .rewardVal = item->rewardVal,
            .collectType = TypeOf(*item),
            .collectTarget = item->collectTarget,
            .centerText = msg,
            .gameType = game});
  return true;
}

void XRedeemPresenter::AddOrder(RedeemRecordData order) {
  order.createTime = SPlayer::curTime();
  order.queueRatio = RandomUtil::value();
  order.orderKey2 = fmt::format("{}_{}", NameOf(order.gameType), order.redeemId);
  order.orderKey = fmt::format("{}_{}", order.orderKey2, order.createTime);
  for (int repeat = 2; Data().cashOutRecords.contains(order.orderKey); ++repeat)
    order.orderKey = fmt::format("{}_{}_{}", order.orderKey2, order.createTime, repeat);
  Change().cashOutRecords[order.orderKey] = order;
}

}  // namespace plummet
