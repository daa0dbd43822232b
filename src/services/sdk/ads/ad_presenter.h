#pragma once

#include <map>
#include <string>

#include "framework/app/events/event_dispatch.h"
#include "framework/app/root/presenter.h"
#include "platform/core/numbers/saturate.h"
#include "services/sdk/ads/ad_placements.h"

namespace plummet {

// The saved record of the advertisements: how many were seen, and the uses of each point, ever and today.
struct AdData {
  static constexpr const char* kFullName = "Ad.Bean.AdData";

  int totalRewardAdPlayCount = 0;
  int dailyRewardAdPlayCount = 0;
  int totalFullAdPlayCount = 0;
  int dailyFullAdPlayCount = 0;
  std::map<std::string, int> totalCounts;
  std::map<std::string, int> dailyCounts;

  void Describe(Record& member);
};

// A point's daily limits, and what is left of them today.
struct ValidAdCountResult {
  int maxFreeCount = 0;
  int maxAdCount = 0;
  int maxBuyCount = 0;
  int validFreeCount = 0;
  int validAdCount = 0;
  int validBuyCount = 0;
};

// Shows and counts the game's advertisements by point. It wakes before every other presenter, because it also
// starts the native bridge. A point without a position is ignored.
class AdSdkPresenter : public Presenter<AdSdkPresenter> {
 public:
  using Point = const AdSdkIdInfo&;
  enum class EventType { OnVideoAdReward, OnFullAdFinish, OnRewardAdFinish };

  class Listener : public SEventDispatch<EventType> {
   public:
    // Every listener hears of every point.
    void OnVideoAdReward(Owner owner, std::function<void(Point)> callback) {
      videoADItems.Add(owner, EventType::OnVideoAdReward, std::move(callback));
    }
    void OnFullAdFinish(Owner owner, Callback callback) { Add(owner, EventType::OnFullAdFinish, callback); }
    void OnRewardAdFinish(Owner owner, Callback callback) {
      Add(owner, EventType::OnRewardAdFinish, callback);
    }
    void Remove(Owner owner) override {
      SEventDispatch::Remove(owner);
      videoADItems.Remove(owner);
    }

   private:
    friend class AdSdkPresenter;
    SEventDispatch<EventType, Point> videoADItems;
  };

  // The open advertisement.
  static const SdkIdentify& fl_0() { return Instance().openPoint_; }

  int Priority() const override { return 1000; }
  void OnAwake() override;
  void OnInit() override;
  void OnEnterMainScene() override;
  void OnNewDay() override;

  // For a screen that offers a rewarded video, as it opens.
  void PreShow(Point adkey, const AdEvent& adEvent = {});
  // True when it is shown. The actions of both may run much later: wrap those that touch an object in Bound.
  bool CheckShowFull(Point adkey, SdkAction closeAction = {}, const AdEvent& adEvent = {});
  void CheckShowReward(Point adkey, SdkAction rewardAction = {}, SdkAction failAction = {},
                       const AdEvent& adEvent = {});

  // From now on tells the owner whenever a video of the point's position closes or fails, rewarded or not.
  // Asking again with the same action changes nothing. False for a point that has no videos.
  bool OnVideoOver(Point adkey, Owner owner, MethodAction<void()> action);
  // Loads for the first position of that kind.
  template <class Kind>
  void PreloadAd() {
    for (const auto& placement : placements_.All()) {
      if (dynamic_cast<Kind*>(placement.position.get())) return Preload(*placement.position);
    }
  }

  // Ignores UsedType::AD, which the reward itself counts.
  void AddCount(Point adkey, UsedType type, int count);
  void AddForceCount(Point adkey, UsedType type, int count) { AddRealCount(adkey, type, count); }
  int GetTotalCount(Point adkey, UsedType type) const;
  int GetDailyCount(Point adkey, UsedType type) const;
  int GetMaxCount(Point adkey, UsedType type) const { return placements_.MaxCount(adkey, type); }
  ValidAdCountResult GetValidAdCountResult(Point adkey) const;

  int totalRewardAdPlayCount() const { return Data().totalRewardAdPlayCount; }
  int dailyRewardAdPlayCount() const { return Data().dailyRewardAdPlayCount; }
  int totalFullAdPlayCount() const { return Data().totalFullAdPlayCount; }
  int dailyFullAdPlayCount() const { return Data().dailyFullAdPlayCount; }
  void totalRewardAdPlayCount(int count) { Change().totalRewardAdPlayCount = count; }
  void dailyRewardAdPlayCount(int count) { Change().dailyRewardAdPlayCount = count; }
  void totalFullAdPlayCount(int count) { Change().totalFullAdPlayCount = count; }
  void dailyFullAdPlayCount(int count) { Change().dailyFullAdPlayCount = count; }
  int totalAdPlayCount() const { return SaturatedSum(totalRewardAdPlayCount(), totalFullAdPlayCount()); }
  int dailyAdPlayCount() const { return SaturatedSum(dailyRewardAdPlayCount(), dailyFullAdPlayCount()); }

  Listener listener;
  // In test mode these skip the advertisement itself.
  bool Test_FREE_VIDEO = false;
  bool Test_FREE_FULL = false;

 private:
  static const AdData& Data();
  // The record, which is then saved in the next frame.
  static AdData& Change();
  static void Preload(AdPosition& position);
  void CountFullAd();
  void OnAdReward(Point adkey, const SdkAction& rewardAction);
  void AddRealCount(Point adkey, UsedType type, int count);

  AdPlacements placements_;
  SdkIdentify openPoint_ = SdkIdentify::MakeOpenAd("fl_0");
};

}  // namespace plummet
