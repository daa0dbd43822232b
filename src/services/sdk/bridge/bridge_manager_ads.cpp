/*
 * Carries the advertising requests to the bridge and spreads its events among the game's
 * listeners. A request is logged, then forwarded with its callbacks moved along, and a show
 * request first records whether the position had an ad cached. Listeners are grouped by position:
 * the first one makes the map entry and has the bridge listen, and PostAdListener later delivers
 * to the whole group.
 */
#include "services/sdk/bridge/bridge_manager.h"

namespace plummet {

void Mgr::LoadAd(int position) {
  SdkLog::Log("--loadFullAd");
  getBridge().LoadAd(position);
}

void Mgr::LoadRewardAd(int position) {
  SdkLog::Log("--LoadRewardAd");
  getBridge().LoadRewardAd(position);
}

bool Mgr::HadCache(int position) {
  SdkLog::Log("--HadCache,", position);
  return getBridge().HadCache(position);
}

// The answer is for the log alone: a show goes ahead whether or not an ad is cached. HadCache
// writes its own line first, as arguments are evaluated before the call, so ShowAd(3) logs
// "--HadCache," with 3 and then the line for ShowFullAd.
void Mgr::LogCache(const char* call, int position) {
  SdkLog::Log("--", call, "--hadCache:", HadCache(position));
}

bool Mgr::Load2ShowAd(int position, const AdEvent& adEvent, SdkAction onClose) {
  LogCache("load2ShowFullAd", position);
  return getBridge().Load2ShowAd(position, adEvent, std::move(onClose));
}

bool Mgr::ShowOpenAd(int position, const AdEvent& adEvent, SdkAction onClose) {
  LogCache("ShowOpenAd", position);
  return getBridge().ShowOpenAd(position, adEvent, std::move(onClose));
}

bool Mgr::ShowAd(int position, const AdEvent& adEvent, SdkAction onClose) {
  LogCache("ShowFullAd", position);
  return getBridge().ShowAd(position, adEvent, std::move(onClose));
}

bool Mgr::ShowRewardAd(int position, const AdEvent& adEvent, SdkAction onReward, SdkAction onFail) {
  LogCache("ShowRewardAd", position);
  return getBridge().ShowRewardAd(position, adEvent, std::move(onReward), std::move(onFail));
}

void Mgr::Load2ShowRewardAd(int position, const AdEvent& adEvent, SdkAction onReward, SdkAction onFail) {
  const std::string statistics = adEvent.ToString();
  // The word "null" appears in the log only; the bridge is given adEvent itself, empty or not.
  SdkLog::Log("--Load2ShowRewsardAd--staticsBean==", statistics.empty() ? "null" : statistics);
  LogCache("Load2ShowRewsardAd", position);
  getBridge().Load2ShowRewardAd(position, adEvent, std::move(onReward), std::move(onFail));
}

void Mgr::Load2ShowBanner(int position, const AdEvent& adEvent) {
  LogCache("Load2ShowBanner", position);
  getBridge().Load2ShowBanner(position, adEvent);
}

void Mgr::SetBannerVisible(bool isVisible) {
  SdkLog::Log("--setBannerVisible,", isVisible);
  getBridge().SetBannerVisible(isVisible);
}

void Mgr::AdPageShow(int position, const AdEvent& adEvent) {
  SdkLog::Log("--AdPageShow,", position);
  getBridge().AdPageShow(position, adEvent);
}

void Mgr::AdPageClick(int position, const AdEvent& adEvent) {
  SdkLog::Log("--AdPageClick,", position);
  getBridge().AdPageClick(position, adEvent);
}

void Mgr::AddAdListener(int position, Owner owner, AdAction action) {
  const auto [listeners, isFirst] = _adCallbacks.try_emplace(position);
  listeners->second.Add(owner, std::move(action));
  // Asked last, so that the action is in place if the bridge reports an event during the request.
  // Later listeners for the position share this one registration.
  if (isFirst) getBridge().AddAdListener(position);
}

void Mgr::RemoveAdListener(int position, Owner owner, const AdAction& action) {
  // The check keeps operator[] from making an entry. If removing from an unused position 7 made
  // one, the next AddAdListener(7) would not count as first and the bridge would never be asked to
  // listen there.
  if (_adCallbacks.contains(position)) _adCallbacks[position].Remove(owner, action);
}

void Mgr::RemoveEveryAdListenerOf(int position, Owner owner) {
  if (_adCallbacks.contains(position)) _adCallbacks[position].RemoveEverythingOf(owner);
}

// An event for a position that has no entry is dropped, not kept for a listener that comes later.
void Mgr::PostAdListener(int position, AdType adType) {
  if (_adCallbacks.contains(position)) _adCallbacks[position].Post(adType);
}

}  // namespace plummet
