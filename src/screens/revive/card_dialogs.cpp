/*
 * Hands out the same two cards in two ways: for a video, which also closes the dialog, or for a
 * payment, which leaves it open for another purchase.
 */
#include "screens/revive/card_dialogs.h"

#include "game/track_level.h"
#include "screens/kelvo_sdk.h"
#include "screens/videos.h"
#include "services/tips/big_tips.h"
#include "services/wallet/reward_presenter.h"

namespace plummet {
namespace {

constexpr int kCards = 2;
constexpr int kGoldPrice = 1'000'000;
constexpr int kDiamondPrice = 5000;

void GiveCards() { KelvoSdk::AddCurrey(kCards, RewardItemType::Amazon); }

}  // namespace

void GetCurryView::OnEnter() {
  PrepareVideo(SdkIdentify::ji_1());
  TrackLevel(TrackConfig::revival_show);
  AddButtonClick("_claim", [] { KelvoSdk::CheckShowReward(SdkIdentify::ji_1()); });
  AddButtonClick("_close", [this] { Close(); });
  // The claim button just asks for the video. The cards come from this callback, so asking alone
  // gives nothing.
  OnVideoWatched(this, SdkIdentify::ji_1(), [this] {
    GiveCards();
    Close();
  });
}

void BuyView::OnEnter() {
  Offer("_goldbuy", RewardItemType::Gold, kGoldPrice);
  Offer("_dimbuy", RewardItemType::Diamond, kDiamondPrice);
  AddButtonClick("_close", [this] { Close(); });
}

// The label and the charge come from the same price, so they cannot drift apart.
void BuyView::Offer(std::string_view button, RewardItemType currency, int price) {
  Child(button).SetText(std::to_string(price));
  AddButtonClick(button, [=] {
    // A refused payment ends here with a tip, before any cards are given.
    if (!RewardPresenter::Instance().Cost(currency, price)) return BigTips::ShowTips(ResultCode::NotEnough);
    GiveCards();
  });
}

}  // namespace plummet
