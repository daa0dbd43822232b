/*
 * Turns a point into a position through placements_, shows it according to its kind, and records
 * the result in AdData. OnAwake has to come first, since it fills the placements that the later
 * calls resolve against. Full-screen shows are counted as soon as they are accepted, rewarded ones
 * when the reward arrives. Counters are raised through Change, which also marks the record for
 * saving, and listeners are then told.
 */
#include "services/sdk/ads/ad_presenter.h"

#include "framework/app/saves/data_manager.h"
#include "framework/app/sound/audio_manager.h"
#include "services/config/game_ab_data.h"
#include "services/sdk/bridge/bridge_manager.h"
#include "services/sdk/bridge/substitute_proxies.h"
#include "services/sdk/native_start.h"
#include "services/sdk/sdk.h"

namespace plummet {
namespace {

// The new-day reset builds this key from a placement's StatictKey and the counting from the
// point's name, so the two must match for a count to be reset.
std::string CountKey(const std::string& pointName, UsedType type) {
  return "AD_" + NameOf(type) + "_" + pointName;
}

// A point that was never used has no entry and counts as zero. Reading does not add one.
int CountIn(const std::map<std::string, int>& counts, const std::string& key) {
  return counts.contains(key) ? counts.at(key) : 0;
}

void Increase(int& counter, int by) { counter = SaturatedSum(counter, by); }

// Rewarded and banner positions give false, and the close action is then dropped without being
// run.
bool ShowFull(AdPosition& position, SdkAction closeAction, const AdEvent& adEvent) {
  if (auto* full = dynamic_cast<FullAd*>(&position)) return full->CheckShow(std::move(closeAction), adEvent);
  if (auto* open = dynamic_cast<OpenAd*>(&position)) return open->CheckShow(std::move(closeAction), adEvent);
  return false;
}

}  // namespace

void AdData::Describe(Record& member) {
  member("totalRewardAdPlayCount", totalRewardAdPlayCount);
  member("dailyRewardAdPlayCount", dailyRewardAdPlayCount);
  member("totalFullAdPlayCount", totalFullAdPlayCount);
  member("dailyFullAdPlayCount", dailyFullAdPlayCount);
  member("totalCounts", totalCounts);
  member("dailyCounts", dailyCounts);
}

const AdData& AdSdkPresenter::Data() { return SDataManager::GetOption<AdData>().data; }

// The mark is set before the caller writes, so take the reference afresh after anything that may
// have caused a save.
AdData& AdSdkPresenter::Change() {
  auto& option = SDataManager::GetOption<AdData>();
  option.SetDirty(true);
  return option.data;
}

void AdSdkPresenter::OnAwake() {
  DefaultProxy::SetTestJson(GameAbData::testJson());
  placements_.ParseConfigure(SdkConfigure::Load());
  InitGame();
  // This asks the open advertisement's filters, and OnEnterMainScene relies on the answer. It
  // follows InitGame because a load needs the started bridge.
  Preload(*openPoint_.AdPosition);
  if (Util::IsIOS()) Sdk::IOS_SetAudioAction(SAudioManager::Pause, SAudioManager::Resume);
}

// Not earlier: the bridge that was started decides under which key the record is kept.
void AdSdkPresenter::OnInit() { SDataManager::GetOption<AdData>(); }

void AdSdkPresenter::OnEnterMainScene() {
  Sdk::OnGameEnter();
  Mgr::Instance().LoadAd(PositionFull);
  Mgr::Instance().LoadAd(PositionReward);
  // MakeOpenAd gives this point a position of its own, so the pointer is not null. A shown open
  // advertisement counts as a full-screen one.
  if (ShowFull(*openPoint_.AdPosition, {}, {})) CountFullAd();
}

void AdSdkPresenter::OnNewDay() {
  AdData& data = Change();
  data.dailyRewardAdPlayCount = 0;
  data.dailyFullAdPlayCount = 0;
  for (const auto& placement : placements_.All()) {
    for (const SdkCountConfigure& limit : placement.configure.AdCountConfigures) {
      const std::string key = CountKey(placement.configure.StatictKey, limit.UsedType);
      // Only limits marked for a daily reset start again, so the other entries of dailyCounts run
      // on across days. Keys not yet present are not added.
      if (limit.NeedResetEverDay && data.dailyCounts.contains(key)) data.dailyCounts[key] = 0;
    }
  }
}

// An open advertisement must go through PreShow, which sets the flag that its CheckShow needs.
// Other kinds are loaded without asking their filters.
void AdSdkPresenter::Preload(AdPosition& position) {
  if (auto* open = dynamic_cast<OpenAd*>(&position)) {
    open->PreShow();
  } else {
    position.LoadAd();
  }
}

void AdSdkPresenter::PreShow(Point adkey, const AdEvent& adEvent) {
  if (auto* video = dynamic_cast<RewardAd*>(placements_.Resolve(adkey))) video->PreShow(adEvent);
}

bool AdSdkPresenter::CheckShowFull(Point adkey, SdkAction closeAction, const AdEvent& adEvent) {
  AdPosition* position = placements_.Resolve(adkey);
  if (!position) return false;
  // A skipped advertisement is counted but still returns false, and its close action never runs,
  // so the caller has to carry on by itself.
  const bool isSkipped = Util::IsTestMode() && Test_FREE_FULL;
  const bool isShown = !isSkipped && ShowFull(*position, std::move(closeAction), adEvent);
  if (isSkipped || isShown) CountFullAd();
  return isShown;
}

void AdSdkPresenter::CountFullAd() {
  Increase(Change().totalFullAdPlayCount, 1);
  Increase(Change().dailyFullAdPlayCount, 1);
  listener.EmitEvent(EventType::OnFullAdFinish);
}

void AdSdkPresenter::CheckShowReward(Point adkey, SdkAction rewardAction, SdkAction failAction,
                                     const AdEvent& adEvent) {
  auto* video = dynamic_cast<RewardAd*>(placements_.Resolve(adkey));
  if (!video) return;
  // The point is captured as a copy, because adkey is a reference and the reward may come long
  // after this call has returned.
  const auto onAdReward = [this, point = adkey, rewardAction] { OnAdReward(point, rewardAction); };
  if (Util::IsTestMode() && Test_FREE_VIDEO) return onAdReward();
  video->Load2ShowRewardAd(onAdReward, std::move(failAction), adEvent);
}

// The caller's action runs before the count is raised, so it still reads the old numbers, while
// listeners of OnVideoAdReward read the new ones.
void AdSdkPresenter::OnAdReward(Point adkey, const SdkAction& rewardAction) {
  if (rewardAction) rewardAction();
  AddRealCount(adkey, UsedType::AD, 1);
  listener.videoADItems.EmitEvent(EventType::OnVideoAdReward, adkey);
}

bool AdSdkPresenter::OnVideoOver(Point adkey, Owner owner, MethodAction<void()> action) {
  auto* video = dynamic_cast<RewardAd*>(placements_.Resolve(adkey));
  if (!video) return false;
  // Keyed by the caller's action, so that a screen that asks again on each opening listens once.
  const MethodKey inner = action.key();
  // The key was read beforehand because the lambda moves the action away. The listener belongs to
  // the position id, so videos of other points with that id reach it too.
  Mgr::Instance().AddAdListener(video->PositionId, owner,
                                AdAction::Around(inner, [action = std::move(action)](AdType type) {
                                  if (type == AdType::AdClose || type == AdType::AdFail) action();
                                }));
  return true;
}

void AdSdkPresenter::AddCount(Point adkey, UsedType type, int count) {
  if (type != UsedType::AD) AddRealCount(adkey, type, count);
}

// Each step marks the record anew, because a listener may have it saved in between.
void AdSdkPresenter::AddRealCount(Point adkey, UsedType type, int count) {
  if (type == UsedType::AD) {
    Increase(Change().totalRewardAdPlayCount, count);
    Increase(Change().dailyRewardAdPlayCount, count);
    // Sent before the point's own counts are raised below, so a listener sees the new play totals
    // but the old count for the point.
    listener.EmitEvent(EventType::OnRewardAdFinish);
  }
  const std::string key = CountKey(adkey.Name, type);
  Increase(Change().totalCounts[key], count);
  Increase(Change().dailyCounts[key], count);
}

int AdSdkPresenter::GetTotalCount(Point adkey, UsedType type) const {
  return CountIn(Data().totalCounts, CountKey(adkey.Name, type));
}

int AdSdkPresenter::GetDailyCount(Point adkey, UsedType type) const {
  return CountIn(Data().dailyCounts, CountKey(adkey.Name, type));
}

ValidAdCountResult AdSdkPresenter::GetValidAdCountResult(Point adkey) const {
  const auto most = [&](UsedType type) { return GetMaxCount(adkey, type); };
  const auto left = [&](UsedType type) {
    // The subtraction is done in double so that it cannot overflow an int. With a limit of 5, a
    // count of 3 leaves 2, and a count of 7 gives -2, which becomes 0.
    return std::max(0, Saturated<int>(static_cast<double>(most(type)) - GetDailyCount(adkey, type)));
  };
  using enum UsedType;
  return {most(FREE), most(AD), most(BUY), left(FREE), left(AD), left(BUY)};
}

}  // namespace plummet
