/*
 * Shows the page that fits the prize, and settles the spin only in OnClose. Until then nothing has
 * been used or paid, so the dialog must be closed for the player to get the prize. The skin chip
 * group made for display is the one that later pays out.
 */
#include "screens/wheel/prize_dialog.h"

#include "framework/app/saves/data_manager.h"
#include "framework/app/ui/ui_extend.h"
#include "redeem/chips/rewards/reward_group.h"
#include "redeem/redeem_helper.h"
#include "screens/wheel/wheel_presenter.h"
#include "screens/wheel/wheel_utilities.h"
#include "services/sdk/sdk_track.h"
#include "services/wallet/reward_presenter.h"

namespace plummet {
namespace {

// The prizes as tracking numbers them.
enum class Reported { Cards = 1, Diamonds, Gold, SkinChip };

// These numbers differ from SpinPrize: diamonds are 4 on the wheel but 2 here, and a skin chip is
// 5 there but 4 here.
void Report(Reported prize) {
  SdkTrack::Track512Commit(SpinTrackConfig::daily_spin_reward, static_cast<int>(prize));
}

}  // namespace

void SpinAwardView::OnInit() { SetContentWith(SpinUtlis::kPackage, kName, FixMode::Full); }

void SpinAwardView::OnEnter() {
  switch (prize_.type) {
    case SpinPrize::Cards:
      return ShowAmount("card", "cardmount");
    case SpinPrize::Gold:
      return ShowAmount("gold", "goldamount");
    case SpinPrize::BigDiamonds:
    case SpinPrize::Diamonds:
      return ShowAmount("diamond", "diamondamount");
    case SpinPrize::SkinChip:
      return ShowSkinChips();
    default:
      return SelectPage("c1", "null");
  }
}

void SpinAwardView::ShowAmount(std::string_view page, std::string_view text) {
  SelectPage("c1", page);
  Child(text).SetText(SpinUtlis::AmountText(prize_.amount));
}

void SpinAwardView::ShowSkinChips() {
  SelectPage("c1", "skin");
  // With chips off, chips_ stays null and Credit hands out no chip.
  if (XRedeemHelper::isSkinChipOff()) return;
  ui::Widget& place = Child("skinpos");
  // Added to the placeholder's parent, as a sibling that is then centred on it.
  chips_ = place.Parent()->Add(XRedeemHelper::GetSkinRewardGroup());
  SUIExtend::SetToCenter(*chips_, place);
}

void SpinAwardView::OnClose() {
  SpinActivityPrecenter::Instance().CostCount();
  SpinActivityPrecenter::Instance().TurnSpin();
  Credit();
  // Saved last, so that one save holds both the used spin and the prize.
  SDataManager::SaveAllDataTogether();
}

void SpinAwardView::Credit() {
  const auto pay = [this](RewardItemType type, Reported as) {
    RewardPresenter::Instance().Add(type, double{prize_.amount}, RewardEffect::Fly);
    Report(as);
  };
  switch (prize_.type) {
    case SpinPrize::Cards:
      return pay(RewardItemType::Amazon, Reported::Cards);
    case SpinPrize::Gold:
      return pay(RewardItemType::Gold, Reported::Gold);
    case SpinPrize::BigDiamonds:
    // Both kinds of diamonds go to the same balance and are tracked as the same number, 2.
    case SpinPrize::Diamonds:
      return pay(RewardItemType::Diamond, Reported::Diamonds);
    case SpinPrize::SkinChip:
      if (chips_) chips_->RewardChip(1);
      return Report(Reported::SkinChip);
    default:
      return;
  }
}

}  // namespace plummet
