#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/data/enum_names.h"

// The asset "SdkConfigure": every placement, with its kind, its filters and its daily limits.
namespace plummet {

class Record;

enum class SdkAdConfigureType { Open, Full, Reward, Banner };
enum class SdkFilterConfigureType { FirstNoShow, CountInterval, TimeInterval };
// How the player came by a placement's reward: by watching, by buying, or for nothing.
enum class UsedType { AD, BUY, FREE };

constexpr auto EnumNames(SdkAdConfigureType) {
  using enum SdkAdConfigureType;
  return std::to_array<Named<SdkAdConfigureType>>(
      {{Open, "Open"}, {Full, "Full"}, {Reward, "Reward"}, {Banner, "Banner"}});
}

constexpr auto EnumNames(SdkFilterConfigureType) {
  using enum SdkFilterConfigureType;
  return std::to_array<Named<SdkFilterConfigureType>>(
      {{FirstNoShow, "FirstNoShow"}, {CountInterval, "CountInterval"}, {TimeInterval, "TimeInterval"}});
}

constexpr auto EnumNames(UsedType) {
  using enum UsedType;
  return std::to_array<Named<UsedType>>({{AD, "AD"}, {BUY, "BUY"}, {FREE, "FREE"}});
}

struct SdkFilterConfigure {
  static constexpr const char* ServerIdName = "ab_ad_interval";

  plummet::SdkFilterConfigureType SdkFilterConfigureType{};
  bool NeedResetEverDay = false;
  std::string SaveKey;        // empty for the placement's own name
  std::string ControllerKey;  // the A/B member that may replace the threshold
  int DefaultContent = 0;     // the threshold

  void Describe(Record& member);
  std::string ToString() const;
};

struct SdkCountConfigure {
  plummet::UsedType UsedType{};
  bool NeedResetEverDay = false;
  int MaxCount = 0;

  void Describe(Record& member);
  std::string ToString() const;
};

struct SdkAdConfigure {
  plummet::SdkAdConfigureType SdkAdConfigureType{};
  std::string StatictKey;  // the placement's name
  std::vector<SdkFilterConfigure> AdFilterConfigures;
  std::vector<SdkCountConfigure> AdCountConfigures;

  int position() const;
  void Describe(Record& member);
  std::string ToString() const;
};

struct SdkConfigure {
  std::vector<SdkAdConfigure> AdConfigures;

  // Without the placements that cannot be read, each logged by its name, and without any when the asset is
  // missing or is not JSON.
  static SdkConfigure Load();
  // The same reading of a text, which hands each fault to `fault` instead of logging it.
  static SdkConfigure Parse(std::string_view text, const std::function<void(const std::string&)>& fault);
  std::string ToString() const;
};

}  // namespace plummet
