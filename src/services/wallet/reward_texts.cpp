#include "framework/app/util/award_text.h"
#include "platform/core/numbers/saturate.h"
#include "services/currency/currency.h"
#include "services/wallet/reward_presenter.h"

namespace plummet {
namespace {

constexpr double kShortenCashFrom = 10000;

int DiamondDecimals(int64_t atoms, int keepPointCount) {
  const float diamonds = static_cast<float>(atoms) / kAtomsPerUnit;
  // The first match wins, so the highest limit is tested first: 96000 gives 2 decimals, 9500 gives
  // keepPointCount and 500 gives none.
  if (diamonds > 99000) return 3;
  if (diamonds > 95000) return 2;
  if (diamonds >= 90000) return 1;
  return diamonds > 9000 ? keepPointCount : 0;
}

}  // namespace

std::string RewardPresenter::ToGoldStringAtom(int64_t atoms) {
  return Util::ToThousandDecimalsString(atoms * kUnitsPerAtom);
}

std::string RewardPresenter::ToDiamondStringAtom(int64_t atoms, int keepPointCount) {
  return DiamondText(atoms, DiamondDecimals(atoms, keepPointCount));
}

std::string RewardPresenter::cashSymbol() { return SPlayer::IsEmptyPackage() ? "" : Currency::GetSymbol(); }

std::string RewardPresenter::ToCurrencyValueAtom(double atoms, bool isTrimZero, int keepCount) const {
  const Currency& currency = Currency::GetCurrency();
  const double value = atoms * kUnitsPerAtom * currency.ExchangeRate + 1e-12;
  // The limit applies to the converted amount, not to the dollars. The fraction is cut first
  // because the format would round: 12345.9 becomes 12345.
  if (value >= kShortenCashFrom && cashStringMode == 1)
    return Util::ToKMBTUnitString(fmt::format("{:.0f}", std::trunc(value)));
  return Util::NumberToString(value, keepCount == -1 ? currency.KeepPointCount : keepCount, isTrimZero);
}

std::string RewardPresenter::ToCurrencyValue(Units value, bool isTrimZero, int keepCount) const {
  return ToCurrencyValueAtom(static_cast<double>(value.atoms), isTrimZero, keepCount);
}

std::string RewardPresenter::AtomToString(Type type, int64_t atoms, CashFormat format) const {
  // These two show whole units when given integer atoms, so 15000 reads "1". The double overload
  // would print "1.5".
  if (type == Type::Amazon || type == Type::WzDiamond) return std::to_string(ToNormalUnit(atoms));
  return AtomToString(type, static_cast<double>(atoms), format);
}

std::string RewardPresenter::AtomToString(Type type, double atoms, CashFormat format) const {
  switch (type) {
    case Type::Cash:
      return (format.needSymbol ? cashSymbol() : "") +
             ToCurrencyValueAtom(atoms, format.isTrimZero, format.keepCount);
    case Type::Gold:
      // The text functions take whole atoms, so a fraction is dropped and a value too large for
      // int64_t is held at its limit.
      return ToGoldStringAtom(Saturated<int64_t>(atoms));
    case Type::Diamond:
      return ToDiamondStringAtom(Saturated<int64_t>(atoms));
    default:
      // Fifteen digits leave out the rounding noise of a double.
      return fmt::format("{:.15g}", ToNormalUnit(atoms));
  }
}

std::string RewardPresenter::ToString(Type type, int64_t value, CashFormat format) const {
  return AtomToString(type, ToAtomUnit(value), format);
}

std::string RewardPresenter::ToString(Type type, double value, CashFormat format) const {
  // The value is cut to whole atoms, and the cast back selects the double overload, which keeps
  // fractions of a unit for every type.
  return AtomToString(type, static_cast<double>(ToAtomUnit(value)), format);
}

std::string RewardPresenter::ToDollarString(double value, CashFormat format) const {
  return ToString(Type::Cash, value, format);
}

std::string RewardPresenter::ToDollarStringAtom(int64_t atoms, CashFormat format) const {
  return AtomToString(Type::Cash, atoms, format);
}

}  // namespace plummet
