#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/sdk/ads/ad_positions.h"

namespace plummet {

// A named place in the game where an advertisement may appear. Copies share their position, and points are
// equal by name.
struct AdSdkIdInfo {
  std::string Name;
  // Null for a point whose position comes from the asset "SdkConfigure".
  std::shared_ptr<plummet::AdPosition> AdPosition;

  bool operator==(const AdSdkIdInfo& other) const { return Name == other.Name; }
  const std::string& ToString() const { return Name; }
};

// The ways to make a point of the type Point.
template <class Point>
struct AdSdkIdentify : AdSdkIdInfo {
  static Point Make(std::string name) { return With(std::move(name), nullptr); }

  static Point MakeRewardAd(const std::string& name) { return With(name, std::make_shared<RewardAd>(name)); }

  static Point MakeFullAd(const std::string& name, std::shared_ptr<IAdFilter> filter = nullptr) {
    Point point = With(name, std::make_shared<FullAd>(name));
    return filter ? point.AddAdFilter(std::move(filter)) : point;
  }

  // It stays away on the very first launch.
  static Point MakeOpenAd(const std::string& name) {
    return With(name, std::make_shared<OpenAd>(name))
        .AddAdFilter(std::make_shared<AdFilterFirstNoShow>(AdFilterSettings{.record = name, .threshold = 1}));
  }

  // Only a point with a position of its own takes filters.
  Point& AddAdFilter(std::shared_ptr<IAdFilter> filter) {
    if (AdPosition) AdPosition->AddAdFilter(std::move(filter));
    return static_cast<Point&>(*this);
  }

 private:
  static Point With(std::string name, std::shared_ptr<plummet::AdPosition> position) {
    Point point;
    point.Name = std::move(name);
    point.AdPosition = std::move(position);
    return point;
  }
};

// The game's points: "ji" ones are rewarded, "fl" ones full-screen.
struct SdkIdentify : AdSdkIdentify<SdkIdentify> {
  static SdkIdentify ji_1() { return Make("ji_1"); }  // revive cards
  static SdkIdentify ji_2() { return Make("ji_2"); }  // a revive
  static SdkIdentify ji_3() { return Make("ji_3"); }
  static SdkIdentify ji_4() { return Make("ji_4"); }
  static SdkIdentify ji_5() { return Make("ji_5"); }  // the multiplier reel
  static SdkIdentify ji_6() { return Make("ji_6"); }  // a chest
  static SdkIdentify ji_7() { return Make("ji_7"); }
  static SdkIdentify ji_8() { return Make("ji_8"); }
  static SdkIdentify fl_1() { return Make("fl_1"); }  // after giving up
  static SdkIdentify fl_2() { return Make("fl_2"); }  // after passing over the multiplier
  static SdkIdentify fl_3() { return Make("fl_3"); }  // after an award level

  // Those that the game shows, each of which needs its placement.
  static std::vector<SdkIdentify> Shown() { return {ji_1(), ji_2(), ji_5(), ji_6(), fl_1(), fl_2(), fl_3()}; }
};

}  // namespace plummet

template <>
struct std::hash<plummet::AdSdkIdInfo> {
  size_t operator()(const plummet::AdSdkIdInfo& point) const { return std::hash<std::string>()(point.Name); }
};
