/*
 * Forwards static calls to the wallet, the switches, the advertisements, the SDK and a few
 * dialogs. It holds no state: three small helpers fetch the presenter or the switches anew in each
 * call, so nothing here can go stale. Overloads of one name read a balance without an argument and
 * add to it with one.
 */
#include "screens/kelvo_sdk.h"

#include "game/progress/progress_manager.h"
#include "redeem/redeem_helper.h"
#include "screens/level_end/strip/strip_dialog.h"
#include "screens/rating/rating_dialog.h"
#include "screens/settings/settings_dialog.h"
#include "services/config/core_data_presenter.h"
#include "services/sdk/ads/ad_presenter.h"
#include "services/sdk/sdk.h"
#include "services/wallet/reward_presenter.h"

namespace plummet {
namespace {

const GameAbData& Switches() { return CoreDataPresenter::GameAbData(); }
RewardPresenter& Wallet() { return RewardPresenter::Instance(); }
AdSdkPresenter& Ads() { return AdSdkPresenter::Instance(); }

}  // namespace

int KelvoSdk::AwardLevel() { return DataMgr::AwardLevel(); }
// The switch is a number, and 1 alone means on; 0 or 2 both count as off.
bool KelvoSdk::IsShowAD() { return Switches().show_video == 1; }
bool KelvoSdk::AB() { return Switches().openMoney(); }
int64_t KelvoSdk::LuckyBlock() { return Switches().lucky_blocks; }

double KelvoSdk::Diamid() { return Wallet().diamond(); }
void KelvoSdk::Diamid(double more) { Wallet().Add(RewardItemType::Diamond, more); }
double KelvoSdk::Gold() { return Wallet().GetCountD(RewardItemType::Gold); }
void KelvoSdk::Gold(double more) { Wallet().Add(RewardItemType::Gold, more); }
// Cards are kept in the wallet under a type of another name. The reader and the adder below must
// go on using the same one, or cards added would not show in the count.
int KelvoSdk::Card() { return Wallet().amazon(); }
void KelvoSdk::Card(int more) { Wallet().Add(RewardItemType::Amazon, more); }
int64_t KelvoSdk::Skin() { return XRedeemHelper::skinProgress(); }
// The amount comes first here and the type first in the wallet, so the arguments change places.
void KelvoSdk::AddCurrey(Units amount, RewardItemType type) { Wallet().Add(type, amount, RewardEffect::Fly); }
void KelvoSdk::Consum(RewardItemType type, double amount) { Wallet().Cost(type, amount); }

void KelvoSdk::CheckShowReward(const AdSdkIdInfo& placement) { Ads().CheckShowReward(placement); }
void KelvoSdk::CheckShowFull(const AdSdkIdInfo& placement) { Ads().CheckShowFull(placement); }
void KelvoSdk::PageShow(const AdSdkIdInfo& placement) { Ads().PreShow(placement); }
// The callback receives the placement, which lets a subscriber tell its own video from another's.
void KelvoSdk::OnVideoAdReward(Owner owner, std::function<void(const AdSdkIdInfo&)> callback) {
  Ads().listener.OnVideoAdReward(owner, std::move(callback));
}

void KelvoSdk::Jump2PrivacyCenter() { Sdk::Jump2PrivacyCenter(); }
void KelvoSdk::Jump2TermsUse() { Sdk::Jump2TermsUse(); }
void KelvoSdk::Jump2Email() { Sdk::Jump2Email(""); }

void KelvoSdk::OpenSetView() { SetView::OpenDialog(); }
void KelvoSdk::OpenEvaluate() { EvaluateDialog::OpenDialog(); }
void KelvoSdk::OpenRedeemDialog() { XRedeemHelper::OpenRedeemDialog(); }
void KelvoSdk::OpenMultipleReward(const MultipleRewardData& data) {
  // The data is captured by copy, since the dialog may open long after the caller's object is
  // gone.
  SDialogManager::AddDialogToWaitList([data] { MultipleRewardDialog::OpenDialog(data); });
}

}  // namespace plummet
