/*
 * Supplies the HUD's balances and texts from the wallet's RewardPresenter, with WalletItemOf
 * turning a counter's type into a wallet item.
 */
#include "services/counters/reward_refresh_config.h"

#include "services/wallet/reward_presenter.h"

namespace plummet {

// The rows follow the order of AnimationType. The slot for Other stays empty, and a row without a
// fourth value has no landing sound.
RewardRefreshConfig::RewardRefreshConfig(Widget goldText, Widget diamondText, Widget cardText,
                                         Widget goldIcon, Widget diamondIcon, Widget cardIcon)
    : counters_{{{goldText, goldIcon, "ui://General/ico_coin", "Audio/007_get_coin"},
                 {diamondText, diamondIcon, "ui://General/ico_钻石"},
                 {cardText, cardIcon, "ui://General/icon_heart"}}} {}

int64_t RewardRefreshConfig::GetCurrentValue(AnimationType type) {
  const auto item = RewardRefreshAnimation::WalletItemOf(type);
  return item ? RewardPresenter::Instance().GetAtomCount(*item) : 0;
}

void RewardRefreshConfig::UpdateCurrentText(AnimationType type, int64_t atoms) {
  const auto item = RewardRefreshAnimation::WalletItemOf(type);
  const Widget text = CounterOf(type).text;
  if (item && text) text->SetText(RewardPresenter::Instance().AtomToString(*item, atoms));
}

}  // namespace plummet
