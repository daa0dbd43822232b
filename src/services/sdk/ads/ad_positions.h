#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/sdk/ads/ad_filters.h"
#include "services/sdk/bridge/callbacks.h"
#include "services/sdk/pairs.h"

namespace plummet {

// The native layer's numbers for the kinds of advertisement.
inline constexpr int PositionOpen = 1;
inline constexpr int PositionFull = 2;
inline constexpr int PositionReward = 3;
inline constexpr int PositionBanner = 4;

// A named placement of one kind of advertisement, with the filters that decide when it may show.
class AdPosition : public Tracked {
 public:
  static void AddAdListener(int positionId, Owner owner, AdAction action);
  static void RemoveAdListener(int positionId, Owner owner, const AdAction& action);
  static void RemoveEveryAdListenerOf(int positionId, Owner owner);

  std::string LogTag() const;
  void LoadAd() const;
  bool HadCache() const;

  template <class... Filters>
  AdPosition& AddAdFilter(std::shared_ptr<Filters>... filters) {
    (AdFilters.push_back(std::move(filters)), ...);
    return *this;
  }
  // Asks the filters in order. Those after the first refusal are not asked, and so do not count the request.
  bool CheckFilter4Show();
  virtual bool CheckFilter4Load() { return true; }
  void OnFilterShow();
  void OnNewDay();

  const std::string Name;
  const int PositionId;
  int dailyCount;

 protected:
  AdPosition(const char* kind, std::string name, int positionId);

  bool PassesVipFilters();
  bool LoadIfAllowed();
  AdEvent WithName(AdEvent adEvent) const { return adEvent.Put1(Name); }
  bool ShowFullScreen(SdkAction closeAction, const AdEvent& adEvent);

 private:
  void StoreDailyCount(int count);

  const char* kind_;
  std::vector<std::shared_ptr<IAdFilter>> AdFilters;
};

// Shown as the game opens. Its filters are asked when it is loaded, and not again.
class OpenAd final : public AdPosition {
 public:
  explicit OpenAd(std::string name, int id = PositionOpen) : AdPosition("OpenAd", std::move(name), id) {}

  bool CheckFilter4Load() override { return CheckFilter4Show(); }
  bool PreShow() { return _hasLoadOpen = LoadIfAllowed(); }
  bool CheckShow(SdkAction closeAction = {}, const AdEvent& adEvent = {});

 private:
  bool _hasLoadOpen = false;
};

// Shown between two screens.
class FullAd final : public AdPosition {
 public:
  explicit FullAd(std::string name, int id = PositionFull) : AdPosition("FullAd", std::move(name), id) {}

  bool CheckFilter4Load() override { return PassesVipFilters(); }
  bool PreShow() { return LoadIfAllowed(); }
  bool CheckShow(SdkAction closeAction = {}, const AdEvent& adEvent = {});
  int GetFullAdTimes() const;
};

// Watched for a reward. The player asks for it, so no filter stops it.
class RewardAd final : public AdPosition {
 public:
  explicit RewardAd(std::string name, int id = PositionReward)
      : AdPosition("RewardAd", std::move(name), id) {}

  // A screen that offers it has opened.
  void PreShow(const AdEvent& adEvent = {});
  void Load2ShowRewardAd(SdkAction rewardAction, SdkAction failAction = {}, const AdEvent& adEvent = {});
  bool IsCanShow() { return CheckFilter4Show(); }
  int GetRewardAdTimes() const;

 private:
  void OnAdAdAction(AdType type);

  bool _hasPerShow = false;
};

// A strip along the edge of the screen.
class BannerAd final : public AdPosition {
 public:
  explicit BannerAd(std::string name, int id = PositionBanner)
      : AdPosition("BannerAd", std::move(name), id) {}

  bool CheckFilter4Load() override { return PassesVipFilters(); }
  bool PreShow() { return LoadIfAllowed(); }
  void SetVisible(bool visible, const AdEvent& adEvent = {});

 private:
  bool _hasLoading = false;
  bool _hasVisible = false;
};

}  // namespace plummet
