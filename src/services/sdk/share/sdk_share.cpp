#include "services/sdk/share/sdk_share.h"

#include "services/sdk/share/share_manager.h"

namespace plummet {
namespace {

ShareMgr& WithSwitchSent() {
  ShareMgr::Instance().SetShareAppSwitch(ShareMgr::IsOpen());
  return ShareMgr::Instance();
}

}  // namespace

void SdkShare::CheckShare() { WithSwitchSent().CheckShare(); }
void SdkShare::EnterShare(int from) { WithSwitchSent().EnterShare(from); }

void SdkShare::setMainGameAndBaseWithdrawThreshold(int mainGameID, double thresholdMoney, double money2Coin) {
  WithSwitchSent().setMainGameAndBaseWithdrawThreshold(mainGameID, thresholdMoney, money2Coin);
}

void SdkShare::setFissionGameWithIDs(const std::vector<int>& gameIDs) {
  WithSwitchSent().setFissionGameWithIDs(gameIDs);
}

void SdkShare::AddListener(Owner owner, ShareAction action) {
  ShareMgr::Instance().AddListener(owner, std::move(action));
}
void SdkShare::RemoveListener(Owner owner) { ShareMgr::Instance().RemoveListener(owner); }

}  // namespace plummet
