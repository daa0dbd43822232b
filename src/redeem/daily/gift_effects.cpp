/*
 * Rolls a counter's text from one wallet balance to another, with gold and diamonds counted in
 * different steps.
 */
#include "redeem/daily/gift_effects.h"

#include "redeem/config/amounts.h"

namespace plummet {

void RunTextUtil::RunAtomNumber(Handle<ui::Widget> node, int64_t from, int64_t to, bool isGold,
                                const std::string& prefix, const std::string& suffix, float duration) {
  if (!node) return;
  // Gold rolls in whole coins; the diamonds' number mode takes atoms.
  const int64_t step = isGold ? kAtomsPerUnit : 1;
  const auto mode = isGold ? tw::NumberMode::ThousandDecimals : tw::NumberMode::Award;
  TweenTool::RunNumber(*node, from / step, to / step, mode, prefix, suffix, duration);
  // Leaves the starting balance in the text on return, in the same format for both types.
  node->SetText(prefix + XRedeemRewardUtil::ToThousandDecimalsString(from * kUnitsPerAtom) + suffix);
}

}  // namespace plummet
