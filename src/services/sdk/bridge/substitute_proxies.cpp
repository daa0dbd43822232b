/*
 * Stands in for the native layer with fixed answers, so that the game's flow can run without it.
 * SubstituteProxy completes each ad request within the call, counts some of them and answers
 * common keys; EmptyProxy and DefaultProxy answer a few keys of their own first and leave the rest
 * to it. Callbacks run before the request returns, so a caller sees the result at once. The two
 * test texts live in one shared TestJson, outside the proxies, which lets static methods replace
 * them.
 */
#include "services/sdk/bridge/substitute_proxies.h"

#include "platform/core/scope.h"
#include "platform/core/time.h"

namespace plummet {
namespace {

constexpr double kSampleBalance = 10;

struct TestJson {
  std::string fallback = R"({"fun_rate_switch":0,"lucky_gold_switch":0,"audit_mode_switch":0,)"
                         R"("lucky_gift_switch":0,"game_gold_switch":0})";
  std::string editor = R"({"fun_rate_switch":1,"lucky_gold_switch":2,"audit_mode_switch":2,)"
                       R"("lucky_gift_switch":1,"game_gold_switch":1})";
};

}  // namespace

// The count rises here and not in ShowAd, so a direct ShowAd leaves FullAdTimes as it was. Two
// calls of this method raise it by 2.
bool SubstituteProxy::Load2ShowAd(int position, const AdEvent& adEvent, SdkAction onClose) {
  ++fullAdTimes;
  return ShowAd(position, adEvent, std::move(onClose));
}

void SubstituteProxy::Load2ShowRewardAd(int position, const AdEvent& adEvent, SdkAction onReward,
                                        SdkAction onFail) {
  ShowRewardAd(position, adEvent, std::move(onReward), std::move(onFail));
}

bool SubstituteProxy::ShowOpenAd(int, const AdEvent&, SdkAction onClose) {
  if (onClose) onClose();
  return false;
}

bool SubstituteProxy::ShowAd(int, const AdEvent&, SdkAction onClose) {
  if (onClose) onClose();
  return ShowsFullAds();
}

// The reward is always granted and the failure callback is never run. The count rises first, so an
// onReward that reads RewardAdTimes sees this ad included. Load2ShowRewardAd comes through here
// and needs no count of its own.
bool SubstituteProxy::ShowRewardAd(int, const AdEvent&, SdkAction onReward, SdkAction) {
  ++rewardAdTimes;
  if (onReward) onReward();
  return true;
}

void SubstituteProxy::AddNtpListener(SdkAction action) {
  if (action) action();
}

// As "InitNtpTime" is true here, Mgr::AddNtpListener runs its action at once and does not go on to
// the bridge's AddNtpListener.
bool SubstituteProxy::Is(Text key) {
  return key == "NetworkOk" || key == "LoadingReady" || key == "InitNtpTime" || key == "AllowGameFun";
}

std::string SubstituteProxy::GetString(Text key, Text str) {
  // An empty server name gets empty content, which makes Mgr::GetAb return its default. Other
  // names share one text, as AbContent is not told which server is meant.
  if (key == "AbContent") return str.empty() ? "" : AbContent();
  if (key == "NetCountryCode" || key == "SysCountryCode") return "US";
  if (key == "SysLanguageCode") return "en";
  if (key == "AppName") return "GameApp";
  if (key == "Email") return "support@example.com";
  return "";
}

int SubstituteProxy::GetInt(Text key) {
  return key == "FullAdTimes" ? fullAdTimes : key == "RewardAdTimes" ? rewardAdTimes : 0;
}

int64_t SubstituteProxy::GetLong(Text key) { return key == "CurrentNtpTime" ? Time::UnixMillis() : 0; }

void SubstituteProxy::SetKeyVal(Text key, Text val) {
  if (key == "PrintLog") Log(val);
}

// Reports one state change during registration, with a balance of 10; the members not named keep
// the defaults of ShareEvent.
void SubstituteProxy::SetFissionListener(ShareCallback action) {
  if (action) action({.shareType = ShareType::StateChage, .withdrawBalance = kSampleBalance});
}

void EmptyProxy::SetTestJson(std::string json) { Single<TestJson>().fallback = std::move(json); }
// The reference is to the shared text itself, so a later SetTestJson changes what it shows.
const std::string& EmptyProxy::GetTestJson() { return Single<TestJson>().fallback; }

std::string EmptyProxy::GetString(Text key, Text str) {
  if (key == "TestConfig") return R"({"log":false,"testmode":false,"adtest":false})";
  return SubstituteProxy::GetString(key, str);
}

void DefaultProxy::SetTestJson(std::string json) { Single<TestJson>().editor = std::move(json); }
const std::string& DefaultProxy::GetTestJson() { return Single<TestJson>().editor; }

std::string DefaultProxy::GetString(Text key, Text str) {
  if (key == "TestConfig") return R"({"log":true,"testmode":true,"adtest":true})";
  if (key == "GaId") return "test";
  if (key == "Host") return "https://example.com";
  if (key == "Header") return R"({"model":"editor","country":"US","language":"en"})";
  return SubstituteProxy::GetString(key, str);
}

void DefaultProxy::Jump(Text key, Text) {
  // Without a stored listener there is nobody to tell, and calling an empty std::function would
  // throw.
  if (key != "EnterShare" || !shareAction_) return;
  shareAction_({.shareType = ShareType::RewardAnim,
                .rewardType = 2,
                .rewardVal = 0,
                .animType = 1,
                .crossSwitchOpen = true,
                .withdrawBalance = kSampleBalance});
}

void DefaultProxy::SetFissionListener(ShareCallback action) {
  // Copied before the move below, which would leave nothing to store. Storing first also means
  // that a listener which calls Jump with "EnterShare" during its first event is already found.
  shareAction_ = action;
  SubstituteProxy::SetFissionListener(std::move(action));
}

}  // namespace plummet
