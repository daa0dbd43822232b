/*
 * Builds the objects that the game finds through the interop layer. The player class leads to the
 * activity, whose text names the bridge and listener classes, and the bridge class holds the one
 * bridge object. The bridge's methods read the profile at the moment of the call, so a patch shows
 * in the next answer. Whatever has to be told later is posted to one of two callback threads, one
 * for advertisements and one for the rest.
 */
#include "platform/native/stand_in.h"

#include <fmt/core.h>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/storage/resources.h"

namespace plummet {
namespace {

using Text = const std::string&;
using Outcome = DeviceProfile::Ads::Outcome;

constexpr const char* kBridge = "plummet.sdk.Bridge";
constexpr const char* kAdListener = "plummet.sdk.AdListener";
constexpr const char* kAbListener = "plummet.sdk.AbListener";
constexpr const char* kTimeListener = "plummet.sdk.NtpListener";
constexpr const char* kShareListener = "plummet.sdk.ShareListener";

template <class T>
T ValueOr(const std::map<std::string, T>& values, Text key, T fallback = {}) {
  const auto found = values.find(key);
  return found == values.end() ? fallback : found->second;
}

// The activity's text tells the game what the other classes are called.
JavaRef MakeActivity() {
  auto activity = std::make_shared<JavaObject>("plummet.sdk.Activity");
  activity->Define("toString", [] {
    // Gives a JSON object such as {"bridge":"plummet.sdk.Bridge", ...}; the doubled braces are the
    // formatter's escape for single ones.
    return fmt::format(R"({{"bridge":"{}","iad":"{}","iab":"{}","intp":"{}","ishare":"{}"}})", kBridge,
                       kAdListener, kAbListener, kTimeListener, kShareListener);
  });
  return activity;
}

// They must exist even so, because calling an unknown method throws, and their parameters must
// fit, because count and types are checked. The calls still reach the journal.
void DefineCallsThatGoNowhere(JavaObject& bridge) {
  bridge.Define("On", [](Text) {});
  bridge.Define("Track", [](int, Text, Text) {});
  bridge.Define("SetBannerVisible", [](bool) {});
  bridge.Define("AddAdListener", [](int, const JavaRef&) {});
  for (const char* method : {"Jump", "SetKeyVal"}) bridge.Define(method, [](Text, Text) {});
  for (const char* method : {"LoadAd", "LoadRewardAd"}) bridge.Define(method, [](int) {});
  for (const char* method : {"Load2ShowBanner", "AdPageShow", "AdPageClick"})
    bridge.Define(method, [](int, Text) {});
}

// Named by its path, as an --assets folder may hold the copy that is read.
DeviceProfile ReadDefaultProfile() {
  constexpr const char* kName = "device.json";
  try {
    // Laid over an empty profile, so the file goes through the same checks as a later patch.
    return DeviceProfile().Patched(Resources::Read(kName));
  } catch (const std::exception& failure) {
    const auto file = Resources::Locate(kName);
    throw FatalError{
        fmt::format("The game cannot start: {}: {}", file ? file->string() : kName, failure.what())};
  }
}

}  // namespace

// The profile is read before anything is declared, so a bad file leaves no classes behind. The
// bridge gets all its methods before it is put where others can reach it.
StandIn::StandIn() : profile_(ReadDefaultProfile()) {
  auto bridge = std::make_shared<JavaObject>(kBridge);
  bridge->RecordCalls();
  DefineCallsThatGoNowhere(*bridge);
  DefineAnswers(*bridge);
  DefineAds(*bridge);
  DefineListeners(*bridge);

  Java::Declare(Java::kPlayerClass).SetField("currentActivity", MakeActivity());
  Java::Declare(kBridge).SetField("sInstance", bridge);
  // Left without members: they are declared so that the game can make proxies of them.
  for (const char* listener : {kAdListener, kAbListener, kTimeListener, kShareListener})
    Java::Declare(listener);
}

void StandIn::Patch(std::string_view mergePatch) {
  // The patched profile is complete before the exchange takes place, so a patch that throws leaves
  // the old one standing.
  const DeviceProfile before = std::exchange(profile_, profile_.Patched(mergePatch));
  for (const auto& [server, listeners] : abListeners_) {
    // A server without content counts as one with an empty text. The announcement looks up a key
    // that is already there, so the map does not change under this loop.
    if (ValueOr(before.abContent, server) != ValueOr(profile_.abContent, server)) AnnounceAbContent(server);
  }
  // Only the step from false to true is announced; patching true over true calls nobody.
  if (!ValueOr(before.flags, "InitNtpTime") && ValueOr(profile_.flags, "InitNtpTime")) {
    for (const JavaRef& listener : timeListeners_)
      networkThread_.Post([listener] { listener->Call("OnNtpGet"); });
  }
}

void StandIn::DefineAnswers(JavaObject& bridge) {
  bridge.Define("Is", [this](Text key) { return ValueOr(profile_.flags, key); });
  bridge.Define("getString", [this](Text key, Text server) {
    // Only "AbContent" looks at the server; for other keys it is ignored.
    return key == "AbContent" ? ValueOr(profile_.abContent, server) : ValueOr(profile_.texts, key);
  });
  bridge.Define("getInt", [this](Text key) {
    // A number in the profile wins over the count kept here. After two full advertisements
    // "FullAdTimes" gives 2, unless the profile sets it; other unknown keys give 0.
    return ValueOr(profile_.ints, key,
                   key == "FullAdTimes"     ? fullAdsShown_
                   : key == "RewardAdTimes" ? rewardAdsShown_
                                            : 0);
  });
  bridge.Define("getLong", [this](Text key) {
    return ValueOr<int64_t>(profile_.longs, key, key == "CurrentNtpTime" ? Time::UnixMillis() : 0);
  });
}

void StandIn::DefineAds(JavaObject& bridge) {
  bridge.Define("HadCache", [this](int) { return profile_.ads.outcome != Outcome::Fail; });
  // Makes the body for both kinds of method, which differ only in whether a reward can follow.
  const auto player = [this](bool rewarded) {
    return [this, rewarded](int position, Text, const JavaRef& listener) {
      return PlayAd(position, listener, rewarded);
    };
  };
  for (const char* method : {"Load2ShowAd", "ShowOpenAd", "ShowAd"}) bridge.Define(method, player(false));
  for (const char* method : {"Load2ShowRewardAd", "ShowRewardAd"}) bridge.Define(method, player(true));
}

void StandIn::DefineListeners(JavaObject& bridge) {
  // Adding a listener does not call it; that takes a request or a patch that changes the server's
  // content. One added twice is called twice, and removal takes out both.
  bridge.Define("AddAbListener",
                [this](Text server, const JavaRef& listener) { abListeners_[server].push_back(listener); });
  bridge.Define("RemoveAbListener",
                [this](Text server, const JavaRef& listener) { std::erase(abListeners_[server], listener); });
  bridge.Define("PostAbRequest", [this](Text server) { AnnounceAbContent(server); });
  bridge.Define("AddNtpListener", [this](const JavaRef& listener) { timeListeners_.push_back(listener); });
  bridge.Define("SetObject", [this](Text key, const JavaValue& object) {
    if (key != "SetFissionListener") return;
    // The share settings are copied now, so a patch before the callback runs does not alter it.
    // The listener is not kept, so later patches do not reach it.
    networkThread_.Post([listener = std::get<JavaRef>(object), share = profile_.share] {
      listener->Call("OnFissionSwitchStateChange", share.open, share.crossPromotion, share.balance);
    });
  });
}

// Returns at once and reports later. With the outcome "reward" and 5 seconds, a rewarded
// advertisement counts straight away and sends OnAdShow, OnRewarded and OnAdClosed, in that order,
// once the 5 seconds are over. A failure sends only OnAdFail and is not counted.
bool StandIn::PlayAd(int position, const JavaRef& listener, bool rewarded) {
  const auto report = [&](const char* event) {
    // Holds its own reference to the listener, which therefore lives until the callback has run.
    adThread_.Post([listener, event, position] { listener->Call(event, position); }, profile_.ads.seconds);
  };
  if (profile_.ads.outcome == Outcome::Fail) {
    report("OnAdFail");
    return false;
  }
  ++(rewarded ? rewardAdsShown_ : fullAdsShown_);
  report("OnAdShow");
  if (rewarded && profile_.ads.outcome == Outcome::Reward) report("OnRewarded");
  report("OnAdClosed");
  return true;
}

void StandIn::AnnounceAbContent(const std::string& server) {
  // The call carries only the server's name; the content is had from getString. A server without
  // listeners gets an empty list and no calls.
  for (const JavaRef& listener : abListeners_[server]) {
    networkThread_.Post([listener, server] { listener->Call("OnAbSuccess", server, false); });
  }
}

}  // namespace plummet
