#include "redeem/config/amounts.h"

#include <optional>

#include "framework/app/util/award_text.h"
#include "services/wallet/reward_presenter.h"

namespace plummet {
namespace {

RewardPresenter& Wallet() { return RewardPresenter::Instance(); }

std::optional<RewardItemType> WalletItemOf(GameOutType type) {
  if (type == GameOutType::Gold) return RewardItemType::Gold;
  if (type == GameOutType::Diamond) return RewardItemType::Diamond;
  return std::nullopt;
}

}  // namespace

std::string XRedeemRewardUtil::goldStr() { return Wallet().goldString(); }
std::string XRedeemRewardUtil::diamondStr() { return Wallet().diamondString(); }
int64_t XRedeemRewardUtil::goldAtom() { return Wallet().goldAtom(); }
int64_t XRedeemRewardUtil::diamondAtom() { return Wallet().diamondAtom(); }

bool XRedeemRewardUtil::HasRewardAtom(GameOutType type, int64_t atoms) {
  const auto item = WalletItemOf(type);
  return item && Wallet().HasCountAtom(*item, atoms);
}

bool XRedeemRewardUtil::CostRewardAtom(GameOutType type, int64_t atoms) {
  const auto item = WalletItemOf(type);
  return item && Wallet().CostAtom(*item, atoms);
}

void XRedeemRewardUtil::AddRewardAtom(GameOutType type, int64_t atoms, bool showEffect) {
  if (const auto item = WalletItemOf(type))
    Wallet().AddAtom(*item, atoms, showEffect ? RewardEffect::Fly : RewardEffect::None);
}

int64_t XRedeemRewardUtil::ToAtomUnit(double units) {
  if (std::isnan(units)) return 0;
  return static_cast<int64_t>(std::clamp<double>(units * kAtomsPerUnit, -kMostAtoms, kMostAtoms));
}

std::string XRedeemRewardUtil::ToDiamondAtomString(int64_t atoms, int keepPointCount) {
  return DiamondText(atoms, keepPointCount);
}

std::string XRedeemRewardUtil::ToGoldAtomString(int64_t atoms) {
  return ToThousandDecimalsString(atoms * kUnitsPerAtom + 1e-7);
}

std::string XRedeemRewardUtil::ToThousandDecimalsString(double value) {
  return Util::ToThousandDecimalsString(value);
}

}  // namespace plummet
