/*
 * Puts the filters and the daily count between a caller and the shared Mgr, which reaches the
 * native layer by PositionId. A full-screen show that Mgr accepts is counted at once, while a
 * rewarded one is counted when its AdShow event comes back through a listener. The count is stored
 * in Preferences under the position's name, so it outlives the object, and OnNewDay sets it to
 * zero.
 */
#include "services/sdk/ads/ad_positions.h"

#include "platform/core/numbers/saturate.h"
#include "platform/storage/preferences.h"
#include "services/sdk/bridge/bridge_manager.h"
#include "services/sdk/sdk.h"

namespace plummet {
namespace {

std::string DailyCountKey(const std::string& name) { return "Daily_Count_" + name; }

}  // namespace

// The count is looked up with the member Name, because the parameter has been moved from by then.
// This relies on Name being declared before dailyCount.
AdPosition::AdPosition(const char* kind, std::string name, int positionId)
    : Name(std::move(name)),
      PositionId(positionId),
      dailyCount(Preferences::GetInt(DailyCountKey(Name))),
      kind_(kind) {}

void AdPosition::AddAdListener(int positionId, Owner owner, AdAction action) {
  Mgr::Instance().AddAdListener(positionId, owner, std::move(action));
}

void AdPosition::RemoveAdListener(int positionId, Owner owner, const AdAction& action) {
  Mgr::Instance().RemoveAdListener(positionId, owner, action);
}

void AdPosition::RemoveEveryAdListenerOf(int positionId, Owner owner) {
  Mgr::Instance().RemoveEveryAdListenerOf(positionId, owner);
}

std::string AdPosition::LogTag() const { return fmt::format("[{},name:{},pId:{}]", kind_, Name, PositionId); }

void AdPosition::LoadAd() const { Mgr::Instance().LoadAd(PositionId); }

bool AdPosition::HadCache() const { return Mgr::Instance().HadCache(PositionId); }

bool AdPosition::CheckFilter4Show() {
  return std::ranges::all_of(AdFilters, [this](const auto& filter) { return filter->Filter(*this); });
}

// Filters of other kinds are passed over without being asked, so a mere load does not count as a
// request with them.
bool AdPosition::PassesVipFilters() {
  return std::ranges::all_of(AdFilters, [this](const auto& filter) {
    return !dynamic_cast<AdFilterVip*>(filter.get()) || filter->Filter(*this);
  });
}

// The new count is stored before the filters hear of the show, so a filter that reads dailyCount
// here already sees this one included.
void AdPosition::OnFilterShow() {
  StoreDailyCount(SaturatedSum(dailyCount, 1));
  for (const auto& filter : AdFilters) filter->OnShow(*this);
}

void AdPosition::OnNewDay() {
  StoreDailyCount(0);
  for (const auto& filter : AdFilters) filter->Reset();
}

void AdPosition::StoreDailyCount(int count) {
  dailyCount = count;
  Preferences::Set(DailyCountKey(Name), count);
}

// True means that the load was requested, not that an advertisement has arrived.
bool AdPosition::LoadIfAllowed() {
  if (!CheckFilter4Load()) return false;
  LoadAd();
  return true;
}

bool AdPosition::ShowFullScreen(SdkAction closeAction, const AdEvent& adEvent) {
  if (!Mgr::Instance().Load2ShowAd(PositionId, WithName(adEvent), std::move(closeAction))) return false;
  OnFilterShow();
  return true;
}

// The flag keeps the filters' answer from the last PreShow, so without a PreShow nothing is shown.
bool OpenAd::CheckShow(SdkAction closeAction, const AdEvent& adEvent) {
  return _hasLoadOpen && ShowFullScreen(std::move(closeAction), adEvent);
}

bool FullAd::CheckShow(SdkAction closeAction, const AdEvent& adEvent) {
  return CheckFilter4Show() && ShowFullScreen(std::move(closeAction), adEvent);
}

int FullAd::GetFullAdTimes() const { return Sdk::GetFullAdTimes(); }

void RewardAd::PreShow(const AdEvent& adEvent) {
  Mgr::Instance().AdPageShow(PositionId, WithName(adEvent));
  _hasPerShow = true;
  LoadAd();
}

void RewardAd::Load2ShowRewardAd(SdkAction rewardAction, SdkAction failAction, const AdEvent& adEvent) {
  const AdEvent named = WithName(adEvent);
  // Clearing the flag as it is read gives at most one page click for each PreShow.
  if (std::exchange(_hasPerShow, false)) Mgr::Instance().AdPageClick(PositionId, named);
  AddAdListener(PositionId, this, [this](AdType type) { OnAdAdAction(type); });
  Mgr::Instance().Load2ShowRewardAd(PositionId, named, std::move(rewardAction), std::move(failAction));
}

// The first event other than a show or a click ends the listening, so a close that follows a
// reward is no longer heard here.
void RewardAd::OnAdAdAction(AdType type) {
  if (type == AdType::AdShow) {
    OnFilterShow();
  } else if (type != AdType::AdClick) {
    RemoveEveryAdListenerOf(PositionId, this);
  }
}

int RewardAd::GetRewardAdTimes() const { return Sdk::GetRewardAdTimes(); }

void BannerAd::SetVisible(bool visible, const AdEvent& adEvent) {
  if (visible == _hasVisible) return SdkLog::Log(LogTag(), "visible:", visible, ",hasVisible:", _hasVisible);
  if (visible) {
    // A refusal leaves _hasVisible false, so the next call with true asks the filters again.
    if (!CheckFilter4Show()) return;
    // The banner is requested once. Later changes only switch its visibility.
    if (!std::exchange(_hasLoading, true)) Mgr::Instance().Load2ShowBanner(PositionId, WithName(adEvent));
  } else {
    SdkLog::Log(LogTag(), "SetBannerVisible: false");
  }
  _hasVisible = visible;
  Mgr::Instance().SetBannerVisible(visible);
}

}  // namespace plummet
