#include <algorithm>
#include <limits>

#include "framework/app/util/award_text.h"
#include "redeem/config/ab_values.h"
#include "redeem/config/amounts.h"
#include "redeem/presenter/redeem_presenter.h"
#include "redeem/redeem_helper.h"

namespace plummet {
namespace {

using ItemMeta = RedeemConfig::ItemMeta;

// For a configuration without a task: out of anybody's reach.
constexpr int kNoTaskTarget = 1'000'000;

GameOutType TypeOf(const ItemMeta& item) { return static_cast<GameOutType>(item.outType); }

const ItemMeta* FirstTask(const RedeemConfig& config) {
  for (const auto& [id, item] : config.redeemList) {
    if (TypeOf(item) == GameOutType::Task) return &item;
  }
  return nullptr;
}

int64_t Least(const RedeemConfig& config, GameOutType type, int64_t ItemMeta::*amount) {
  int64_t least = std::numeric_limits<int>::max();
  for (const auto& [id, item] : config.redeemList) {
    if (TypeOf(item) == type) least = std::min(least, item.*amount);
  }
  return least;
}

}  // namespace

int64_t RedeemShowEntry::GetRewardValWithGameID(RedeemGameType game) const {
  const std::vector<double>& scales = XRedeemPresenter::Instance().redeemConfig().scales;
  const int number = static_cast<int>(game);
  if (number < 1 || number > std::ssize(scales)) return rewardVal;
  // Out of a configuration that nothing has checked, a product may be any size.
  return WholePart(scales[number - 1] * static_cast<double>(rewardVal) + 0.0001);
}

const ItemMeta* XRedeemPresenter::GetRedeemItem(int redeemId) const {
  const auto found = redeemMeta().find(redeemId);
  return found == redeemMeta().end() ? nullptr : &found->second;
}

RedeemShowEntry XRedeemPresenter::GetRedeemShowEntry(int redeemId) const {
  using Amounts = XRedeemRewardUtil;
  const ItemMeta& item = redeemMeta().at(redeemId);
  RedeemShowEntry entry{.index = item.index,
                        .redeemId = redeemId,
                        .outType = TypeOf(item),
                        .collectTarget = item.collectTarget,
                        .rewardVal = item.rewardVal,
                        .target = item.collectTarget};
  if (entry.outType == GameOutType::Task) {
    entry.curCount = TaskTargetCurrentVal();
    entry.target = TaskTarget();
    entry.curStr = std::to_string(entry.curCount);
    entry.targetStr = std::to_string(entry.target);
  } else if (entry.outType == GameOutType::Diamond) {
    entry.curCount = Amounts::diamondAtom();
    entry.target = Amounts::ToAtomUnit(item.collectTarget);
    entry.curStr = AwardText(entry.curCount);
    entry.targetStr = Amounts::ToDiamondString(item.collectTarget);
  } else if (entry.outType == GameOutType::Gold) {
    entry.curCount = Amounts::goldAtom();
    entry.target = Amounts::ToAtomUnit(item.collectTarget);
    entry.curStr = Amounts::ToGoldAtomString(entry.curCount);
    entry.targetStr = Amounts::ToGoldAtomString(entry.target);
  }
  entry.progress = entry.target > 0 ? static_cast<double>(entry.curCount) / entry.target : 1;
  return entry;
}

std::vector<RedeemShowEntry> XRedeemPresenter::GetRedeemShowList() const {
  const bool withTasks = XRedeemAbUtil::openTaskRedeem();
  std::vector<RedeemShowEntry> entries;
  for (const auto& [id, item] : redeemMeta()) {
    if (withTasks || TypeOf(item) != GameOutType::Task) entries.push_back(GetRedeemShowEntry(id));
  }
  std::ranges::stable_sort(entries, {}, &RedeemShowEntry::index);
  return entries;
}

std::optional<RedeemShowEntry> XRedeemPresenter::GetTaskRedeemEntry() const {
  const ItemMeta* task = FirstTask(redeemConfig());
  if (!task) return std::nullopt;
  return GetRedeemShowEntry(task->id);
}

int64_t XRedeemPresenter::minTargetDiamond() const {
  return Least(redeemConfig(), GameOutType::Diamond, &ItemMeta::collectTarget);
}

int64_t XRedeemPresenter::minTargetGold() const {
  return Least(redeemConfig(), GameOutType::Gold, &ItemMeta::rewardVal);
}

int64_t XRedeemPresenter::TaskTargetCurrentVal() const {
  return XRedeemHelper::configAdapter().TaskTargetCurrentValue();
}

int XRedeemPresenter::TaskTarget() const { return XRedeemHelper::configAdapter().TaskTarget(); }

int XRedeemPresenter::TaskTargetConfig() const {
  const ItemMeta* task = FirstTask(redeemConfig());
  if (!task) return kNoTaskTarget;
  return static_cast<int>(std::clamp<int64_t>(task->collectTarget, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
}

}  // namespace plummet
