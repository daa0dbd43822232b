/*
 * Keeps the wallet's balances and redeem costs in the saved data, and announces and tracks their
 * changes. Cost, CostAtom, Clear and Add end in AddAtom, which announces the effect, changes the
 * record, marks it dirty, announces the new count and then tracks a gain. The checks against the
 * collect target read the same record.
 */
#include "services/wallet/reward_presenter.h"

#include "framework/app/saves/data_manager.h"
#include "platform/core/numbers/saturate.h"
#include "services/config/core_data_presenter.h"
#include "services/sdk/sdk_track.h"

namespace plummet {
namespace {

constexpr int64_t kTrackEveryGainFromPercent = 96;
constexpr int64_t kGoldBetweenEvents = 5000;

SDataOption<RewardData>& Saved() { return SDataManager::GetOption<RewardData>(); }

// A type without an entry reads as 0, and a saved amount out of range is brought back into it.
int64_t AtomsIn(const std::map<RewardItemType, int64_t>& amounts, RewardItemType type) {
  const auto found = amounts.find(type);
  return found == amounts.end() ? 0 : std::clamp<int64_t>(found->second, 0, kMostAtoms);
}

void Change(std::map<RewardItemType, int64_t>& amounts, RewardItemType type, int64_t deltaAtom) {
  // Both parts lie within kMostAtoms, so the sum stays within 2e18, which int64_t can hold.
  const int64_t sum = AtomsIn(amounts, type) + deltaAtom;
  amounts[type] = std::clamp<int64_t>(sum, 0, kMostAtoms);
}

// A ratio is per ten thousand and a unit is ten thousand atoms, so target times ratio is already
// in atoms: 300 * 5000 gives 1,500,000 atoms, or 150 units, half the target. The small addition
// keeps a product just under a whole atom from losing it.
int64_t AtomsAtRatio(int target, double ratio) { return Saturated<int64_t>(target * ratio + 1e-6); }

}  // namespace

void RewardData::Describe(Record& member) {
  member("items", items);
  member("redeemCosts", redeemCosts);
}

// Starts from the saved balance, so that gold from earlier runs is not taken for a new gain.
void RewardPresenter::OnInit() { lastgold = gold(); }

void RewardPresenter::AddAtom(Type type, int64_t deltaAtom, RewardEffect effect, SpendWay way) {
  if (deltaAtom == 0) return;
  // The limit also makes the negation below possible, as the lowest int64_t has no positive
  // counterpart.
  deltaAtom = std::clamp(deltaAtom, -kMostAtoms, kMostAtoms);
  if (deltaAtom > 0 && effect != RewardEffect::None) {
    // An effect that fails must not cost the player the gain.
    Guarded([&] {
      listener.EmitEvent(type,
                         effect == RewardEffect::Fly ? EventType::OnShowFlyEffect : EventType::OnNumberRoll);
    });
  }

  Change(Saved().data.items, type, deltaAtom);
  if (deltaAtom < 0 && way == SpendWay::Redeem) Change(Saved().data.redeemCosts, type, -deltaAtom);
  Saved().SetDirty();

  listener.EmitEvent(type, EventType::OnCountChange);
  if (deltaAtom > 0) TrackRewardItemCount(type);
}

bool RewardPresenter::Cost(Type type, Units value, SpendWay way) {
  if (!value.isPositive || !HasCount(type, value)) return false;
  AddAtom(type, -value.atoms, RewardEffect::None, way);
  return true;
}

bool RewardPresenter::CostAtom(Type type, int64_t atoms) {
  if (atoms <= 0 || !HasCountAtom(type, atoms)) return false;
  AddAtom(type, -atoms);
  return true;
}

void RewardPresenter::Clear(Type type) { AddAtom(type, -GetAtomCount(type)); }

int64_t RewardPresenter::GetAtomCount(Type type) const { return AtomsIn(Saved().data.items, type); }

int RewardPresenter::amazon() const { return Saturated<int>(static_cast<double>(GetCount(Type::Amazon))); }

int64_t RewardPresenter::GetHistoryRedeemCostAtomCount(Type type) const {
  return AtomsIn(Saved().data.redeemCosts, type);
}

int RewardPresenter::GetCollectTarget(Type type) {
  // At least 1, because the target is used as a divisor.
  return std::max(1, CoreDataPresenter::GameCoreConfig().GetCollectTarget(type));
}

bool RewardPresenter::IsLimitCollectWithPercent(Type type, double percent) const {
  return HasCount(type, GetCollectTarget(type) * percent);
}

bool RewardPresenter::IsLimitHistroyCollectWithPercent(Type type, double percent) const {
  return HasHistoryCount(type, GetCollectTarget(type) * percent);
}

bool RewardPresenter::IsLimitCollectWithRatio(Type type, double ratio) const {
  return HasCountAtom(type, AtomsAtRatio(GetCollectTarget(type), ratio));
}

bool RewardPresenter::IsLimitHistoryCollectWithRatio(Type type, double ratio) const {
  return HasHistoryCountAtom(type, AtomsAtRatio(GetCollectTarget(type), ratio));
}

void RewardPresenter::TrackRewardItemCount(Type type) {
  const auto percent = static_cast<int64_t>(GetHistoryCountD(type) / GetCollectTarget(type) * 100);
  const int64_t lastPercent = std::exchange(_lastRewardRatio[type], percent);
  Util::LogDebug("GetRewardCash", fmt::format("ratio:{}", percent), fmt::format("lastRatio:{}", lastPercent));
  // Below 96 percent a gain is tracked when the whole percent has changed; from 96 on, every gain
  // passes. Going from 40.2 to 40.9 percent sends nothing.
  if (percent < kTrackEveryGainFromPercent && percent == lastPercent) return;

  if (type == Type::Cash) {
    SdkTrack::Track512Commit("get_dollar", GetHistoryCount(type));
  } else if (type == Type::Diamond || type == Type::WzDiamond) {
    // Gold must also stand 5000 above its value at the last event: after one at 12000, the next
    // comes at 17000 or more.
    SdkTrack::Track512Commit("get_diamond", GetHistoryCount(type));
  } else if (type == Type::Gold && gold() - lastgold >= kGoldBetweenEvents) {
    lastgold = gold();
    SdkTrack::Track512Commit("get_coin", GetHistoryCount(type));
  }
}

}  // namespace plummet
