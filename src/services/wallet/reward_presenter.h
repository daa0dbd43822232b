/*
 * Declares the wallet, which holds amounts as whole atoms and converts them to units or text at
 * its edges. Changes go through AddAtom into RewardData, and listeners hear of them through the
 * public listener member. The getters, the checks and the string functions build on GetAtomCount
 * and GetHistoryRedeemCostAtomCount. The string modes are state shared by later calls, set and put
 * back by the Start and End pairs.
 */
#pragma once

#include <concepts>
#include <map>
#include <string>

#include "framework/app/root/presenter.h"
#include "services/wallet/wallet_events.h"

namespace plummet {

class Record;

// The wallet's saved record, in atoms.
struct RewardData {
  static constexpr const char* kFullName = "Reward.RewardData";

  std::map<RewardItemType, int64_t> items;
  // What was spent with SpendWay::Redeem, kept as positive amounts.
  std::map<RewardItemType, int64_t> redeemCosts;

  void Describe(Record& member);
};

// The player's wallet: one balance for each item type, never below 0. "History" is everything ever collected:
// the balance and what was spent in the redeem area. Operations with "Atom" in their name take and give
// atoms, the others units.
class RewardPresenter : public Presenter<RewardPresenter> {
 public:
  using Listener = WalletEvents;
  using EventType = WalletEvents::EventType;
  using Type = RewardItemType;

  std::string logTag() const override { return "CoreDataPresenter"; }
  void OnInit() override;

  // A negative delta takes atoms away. It is not refused when the balance is too small, which then
  // stops at 0; Cost and CostAtom check for cover first. The defaults mean no effect and
  // SpendWay::Other.
  void AddAtom(Type type, int64_t deltaAtom, RewardEffect effect = {}, SpendWay way = {});
  void Add(Type type, Units value, RewardEffect effect = {}) { AddAtom(type, value.atoms, effect); }
  // False, and nothing changes, unless the amount is positive and covered.
  bool Cost(Type type, Units value, SpendWay way = {});
  bool CostAtom(Type type, int64_t atoms);
  // Goes down as an ordinary spend, so the history loses the cleared amount too.
  void Clear(Type type);

  int64_t GetAtomCount(Type type) const;
  // Cuts off the fraction: 19999 atoms give 1 here and 1.9999 from GetCountD.
  int64_t GetCount(Type type) const { return ToNormalUnit(GetAtomCount(type)); }
  double GetCountD(Type type) const { return GetAtomCount(type) * kUnitsPerAtom; }
  int64_t GetHistoryRedeemCostAtomCount(Type type) const;
  int64_t GetHistoryRedeemCostCount(Type type) const {
    return ToNormalUnit(GetHistoryRedeemCostAtomCount(type));
  }
  double GetHistoryRedeemCostCountD(Type type) const {
    return GetHistoryRedeemCostAtomCount(type) * kUnitsPerAtom;
  }
  // Redeeming moves atoms from one part of this sum to the other and leaves the total as it was.
  // With 100 units, redeeming 30 gives 70 + 30; spending 30 in another way gives 70 + 0.
  int64_t GetHistoryAtomCount(Type type) const {
    return GetAtomCount(type) + GetHistoryRedeemCostAtomCount(type);
  }
  int64_t GetHistoryCount(Type type) const { return ToNormalUnit(GetHistoryAtomCount(type)); }
  double GetHistoryCountD(Type type) const { return GetHistoryAtomCount(type) * kUnitsPerAtom; }

  // Zero and negative amounts count as covered, which is why the Cost functions test the sign
  // themselves.
  bool HasCountAtom(Type type, int64_t atoms) const { return GetAtomCount(type) >= atoms; }
  bool HasCount(Type type, Units value) const { return HasCountAtom(type, value.atoms); }
  bool HasHistoryCountAtom(Type type, int64_t atoms) const { return GetHistoryAtomCount(type) >= atoms; }
  bool HasHistoryCount(Type type, Units value) const { return HasHistoryCountAtom(type, value.atoms); }

  int64_t gold() const { return GetCount(Type::Gold); }
  int64_t goldAtom() const { return GetAtomCount(Type::Gold); }
  double diamond() const { return GetCountD(Type::Diamond); }
  int64_t diamondAtom() const { return GetAtomCount(Type::Diamond); }
  int amazon() const;

  // A percent here is a share of the target from 0 to 1, and a ratio the same per ten thousand.
  static int GetCollectTarget(Type type);
  // Not capped: 150 collected of 300 gives 5000, and 450 gives 15000.
  double GetCollectRatio(Type type) const { return GetHistoryCountD(type) / GetCollectTarget(type) * 10000; }
  // The checks without "History" look at the present balance, so spending can turn them false
  // again. Those with it still count what was redeemed.
  bool IsLimitCollectWithPercent(Type type, double percent) const;
  bool IsLimitHistroyCollectWithPercent(Type type, double percent) const;
  bool IsLimitCollectWithRatio(Type type, double ratio) const;
  bool IsLimitHistoryCollectWithRatio(Type type, double ratio) const;

  // Goes through Units, so the result is whole atoms within the wallet's limits.
  static int64_t ToAtomUnit(Units value) { return value.atoms; }
  // Keeps the fraction of an atom and has no limit. The tiny push away from zero makes up for a
  // product that lands just short of a whole number.
  static double ToAtomUnitD(double value) { return value * kAtomsPerUnit + (value < 0 ? -1e-11 : 1e-11); }
  // The argument's type picks the overload: integers divide and drop the fraction, so 15000 gives
  // 1, while doubles keep it and give 1.5.
  static int64_t ToNormalUnit(std::integral auto atoms) { return atoms / kAtomsPerUnit; }
  static double ToNormalUnit(double atoms) { return atoms * kUnitsPerAtom; }
  // A plain cast without a check; the item types run from 1 to 5.
  static Type ToRewardItemType(int value) { return static_cast<Type>(value); }

  static std::string ToGoldStringAtom(int64_t atoms);
  static std::string ToGoldString(Units value) { return ToGoldStringAtom(value.atoms); }
  // More decimals show as the amount nears the goal.
  static std::string ToDiamondStringAtom(int64_t atoms, int keepPointCount = 3);
  static std::string ToDiamondString(Units value) { return ToDiamondStringAtom(value.atoms); }
  std::string goldString() const { return ToGoldStringAtom(goldAtom()); }
  std::string historyGoldString() const { return ToGoldStringAtom(GetHistoryAtomCount(Type::Gold)); }
  std::string diamondString() const { return ToDiamondStringAtom(diamondAtom()); }
  std::string amazonString() const { return std::to_string(amazon()); }

  // Cash is shown in the player's national currency.
  struct CashFormat {
    bool needSymbol = true;
    bool isTrimZero = true;
    int keepCount = -1;  // -1 for the currency's own
  };
  // The default argument of the functions below. Its values are spelled out because the member
  // initializers of a nested class can't be used until the outer class is complete.
  static constexpr CashFormat kUsualCash{true, true, -1};

  static std::string cashSymbol();
  std::string ToCurrencyValueAtom(double atoms, bool isTrimZero = true, int keepCount = -1) const;
  std::string ToCurrencyValue(Units value, bool isTrimZero = true, int keepCount = -1) const;
  std::string AtomToString(Type type, int64_t atoms, CashFormat format = kUsualCash) const;
  std::string AtomToString(Type type, double atoms, CashFormat format = kUsualCash) const;
  std::string ToString(Type type, int64_t value, CashFormat format = kUsualCash) const;
  std::string ToString(Type type, double value, CashFormat format = kUsualCash) const;
  std::string ToDollarString(double value, CashFormat format = kUsualCash) const;
  std::string ToDollarStringAtom(int64_t atoms, CashFormat format = kUsualCash) const;
  std::string cashString() const { return ToDollarStringAtom(GetAtomCount(Type::Cash)); }
  std::string historyCashString() const { return ToDollarStringAtom(GetHistoryAtomCount(Type::Cash)); }

  // One earlier mode is remembered, so pairs must not nest. From mode 0, Start(1) and then
  // Start(2) remember 1, and both Ends set 1 instead of 0.
  void StartSwitchGoldStringMode(int mode) { _lastGoldMode = std::exchange(goldStringMode, mode); }
  void EndSwitchGoldStringMode() { goldStringMode = _lastGoldMode; }
  void StartSwitchCashStringMode(int mode) { _lastCashMode = std::exchange(cashStringMode, mode); }
  void EndSwitchCashStringMode() { cashStringMode = _lastCashMode; }

  Listener listener;
  int goldStringMode = 0;
  int cashStringMode = 0;  // 1 shortens large amounts, as in 12.3k

 private:
  void TrackRewardItemCount(Type type);

  // The whole percent of the target at the last gain. It is not part of the saved record and
  // begins at 0 for each type.
  std::map<Type, int64_t> _lastRewardRatio;
  int64_t lastgold = 0;  // at the last "get_coin" event
  int _lastGoldMode = 0;
  int _lastCashMode = 0;
};

}  // namespace plummet
