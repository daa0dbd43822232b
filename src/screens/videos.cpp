/*
 * Wraps the ad presenter and the ad SDK for screens that give something for a video.
 */
#include "screens/videos.h"

#include "screens/kelvo_sdk.h"
#include "services/sdk/ads/ad_presenter.h"

namespace plummet {

bool TakeFreeUse(const AdSdkIdInfo& placement) {
  AdSdkPresenter& ads = AdSdkPresenter::Instance();
  const bool isFree = ads.GetValidAdCountResult(placement).validFreeCount > 0;
  // Counted here at once, so a caller that gets true must grant the reward.
  if (isFree) ads.AddCount(placement, UsedType::FREE, 1);
  return isFree;
}

void PrepareVideo(const AdSdkIdInfo& placement) {
  if (KelvoSdk::IsShowAD()) KelvoSdk::PageShow(placement);
}

void OnVideoWatched(Owner owner, const AdSdkIdInfo& placement, std::function<void()> callback) {
  // The placement is captured by value because the listener outlives this call.
  KelvoSdk::OnVideoAdReward(owner, [placement, callback = std::move(callback)](const AdSdkIdInfo& watched) {
    if (watched == placement) callback();
  });
}

}  // namespace plummet
