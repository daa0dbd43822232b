/*
 * Reads the advertisement placements from a JSON asset and can print them as text. Load fetches
 * the asset and gives it to Parse, which has Record::Read fill each placement; the Describe
 * methods list the fields by their JSON keys. Faults go to a callback, so reading carries on with
 * the next placement. The ToString methods nest in the same way as the data.
 */
#include "services/sdk/ads/ad_configuration.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/core/data/record.h"
#include "platform/storage/resources.h"
#include "services/sdk/ads/ad_positions.h"

namespace plummet {
namespace {

constexpr const char* kAsset = "SdkConfigure.json";

const char* YesOrNo(bool value) { return value ? "True" : "False"; }

// The suffix follows each record, the last one included.
template <class T>
std::string Joined(const std::vector<T>& records, const char* afterEach = "") {
  std::string text;
  for (const T& record : records) text += record.ToString() + afterEach;
  return text;
}

// How the log names a placement: by its name as written, if it has one.
std::string NameIn(const Json& placement) {
  // dump also copes with a name that is not a string, which matters because this runs while a
  // failed read is being reported.
  if (placement.is_object() && placement.contains("StatictKey")) return placement["StatictKey"].dump();
  return "without a name";
}

}  // namespace

void SdkFilterConfigure::Describe(Record& member) {
  member.ByName("SdkFilterConfigureType", SdkFilterConfigureType);
  member("NeedResetEverDay", NeedResetEverDay);
  member("SaveKey", SaveKey);
  member("ControllerKey", ControllerKey);
  member("DefaultContent", DefaultContent);
}

// ServerIdName is a constant of the type, printed here but not among the fields that Describe
// lists.
std::string SdkFilterConfigure::ToString() const {
  return fmt::format(
      "SdkFilterConfigureType:{}\nNeedResetEverDay:{}\nServerIdName:{}\nSaveKey:{}\nControllerKey:{}\n"
      "DefaultContent:{}\n",
      NameOf(SdkFilterConfigureType), YesOrNo(NeedResetEverDay), ServerIdName, SaveKey, ControllerKey,
      DefaultContent);
}

void SdkCountConfigure::Describe(Record& member) {
  member.ByName("UsedType", UsedType);
  member("NeedResetEverDay", NeedResetEverDay);
  member("MaxCount", MaxCount);
}

std::string SdkCountConfigure::ToString() const {
  return fmt::format("UsedType:{}\nNeedResetEverDay:{}\nMaxCount:{}\n", NameOf(UsedType),
                     YesOrNo(NeedResetEverDay), MaxCount);
}

int SdkAdConfigure::position() const {
  // The kind's number plus one, capped at PositionBanner. Open is 0 and gives 1, Full gives 2 and
  // Reward 3, as far as the cap allows.
  return std::min(static_cast<int>(SdkAdConfigureType), PositionBanner - 1) + 1;
}

void SdkAdConfigure::Describe(Record& member) {
  member.ByName("SdkAdConfigureType", SdkAdConfigureType);
  member("StatictKey", StatictKey);
  member("AdFilterConfigures", AdFilterConfigures);
  member("AdCountConfigures", AdCountConfigures);
}

std::string SdkAdConfigure::ToString() const {
  return fmt::format("StatictKey:{}\nSdkAdConfigureType:{}\nposition:{}\nfilter:{}\ncount:{}\n", StatictKey,
                     NameOf(SdkAdConfigureType), position(), Joined(AdFilterConfigures),
                     Joined(AdCountConfigures));
}

// Placement by placement, so that one that cannot be read costs only itself.
SdkConfigure SdkConfigure::Load() {
  // A missing asset reads as an empty object, which yields no placements and reports no fault.
  return Parse(Resources::Find(kAsset).value_or("{}"),
               [](const std::string& fault) { LogError(fmt::format("{}: {}", kAsset, fault)); });
}

SdkConfigure SdkConfigure::Parse(std::string_view text,
                                 const std::function<void(const std::string&)>& fault) {
  Json placements;
  try {
    // An absent key gives null, over which the loop below does nothing. A root that is not an
    // object makes value throw, and ends in the same handler as broken JSON.
    placements = Json::parse(text).value("AdConfigures", Json());
    // Iterating over a JSON object would visit its values as if they were placements, so anything
    // but an array or null is refused.
    if (!placements.is_array() && !placements.is_null())
      throw std::runtime_error("\"AdConfigures\": expected an array");
  } catch (const std::exception& failure) {
    fault(failure.what());
    return {};
  }
  SdkConfigure configure;
  for (const Json& placement : placements) {
    try {
      // A fresh object for each placement, added after the read succeeds, so a half-read one is
      // dropped whole.
      SdkAdConfigure read;
      Record::Read(placement, read);
      configure.AdConfigures.push_back(std::move(read));
    } catch (const std::exception& failure) {
      fault(fmt::format("the placement {} is passed over: {}", NameIn(placement), failure.what()));
    }
  }
  return configure;
}

std::string SdkConfigure::ToString() const { return Joined(AdConfigures, "\n"); }

}  // namespace plummet
