/*
 * Requests enter through Instance and go down to the bridge that OnGameInit has put in place;
 * events come back up through the Post methods and OnNtpCallback, which hand them to the listener
 * sets. An entry in one of the listener maps also records that the bridge has been asked for that
 * position or name, so entries outlive their last listener. Typed Ab values are read here too, in
 * templates that fall back to the caller's default.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "services/sdk/bridge/bridge.h"
#include "services/sdk/bridge/test_config.h"

namespace plummet {

// The single entry to the native layer. It chooses the bridge for the platform, logs what passes, and keeps
// the game's listeners, so that the native layer needs only one per position, server or service.
class Mgr {
 public:
  using Text = const std::string&;

  static Mgr& Instance() { return Single<Mgr>(); }

  // A bridge that fails to start is replaced by the one with fixed answers.
  void OnGameInit();
  // Throws before OnGameInit.
  IBridge& getBridge() const;
  bool IsEmptyPackage() const;

  void On(Text key);
  void OnGameEnter();
  void SetKeyVal(Text key, Text val);
  void SetAppCurrency(Text currencyUnit, float currencyRate, int decimalPoint);
  int GetInt(Text key);
  int64_t GetLong(Text key);
  std::string GetString(Text key, Text str);
  bool Is(Text key);
  void Jump(Text key, Text url);
  void Track(int16_t src, Text eventName, Text expands);

  void LoadAd(int position);
  void LoadRewardAd(int position);
  bool HadCache(int position);
  bool Load2ShowAd(int position, const AdEvent& adEvent, SdkAction onClose);
  bool ShowOpenAd(int position, const AdEvent& adEvent, SdkAction onClose);
  bool ShowAd(int position, const AdEvent& adEvent, SdkAction onClose);
  bool ShowRewardAd(int position, const AdEvent& adEvent, SdkAction onReward, SdkAction onFail);
  void Load2ShowRewardAd(int position, const AdEvent& adEvent, SdkAction onReward, SdkAction onFail);
  void Load2ShowBanner(int position, const AdEvent& adEvent);
  void SetBannerVisible(bool isVisible);
  void AdPageShow(int position, const AdEvent& adEvent);
  void AdPageClick(int position, const AdEvent& adEvent);
  void AddAdListener(int position, Owner owner, AdAction action);
  // Removes the one equal action; the owner's others go on listening.
  void RemoveAdListener(int position, Owner owner, const AdAction& action);
  void RemoveEveryAdListenerOf(int position, Owner owner);
  void PostAdListener(int position, AdType adType);

  void PostAbRequest(Text serverIdName) { getBridge().PostAbRequest(serverIdName); }
  void AddAbListener(Text abName, Owner owner, AbAction action);
  void RemoveAbListener(Text abName, Owner owner, const AbAction& action);
  void PostAbListener(Text abName, bool isCache);
  void PostAllAbListener(bool isCache);

  // Empty content means that the server has no values, and only then is the default logged here;
  // otherwise GetJsonValue decides. With the content {"lucky_gold_switch":2} and a default of 0,
  // the key "lucky_gold_switch" gives 2 and an absent key gives 0.
  template <class T>
  T GetAb(Text serverName, Text key, T defaultValue) {
    const std::string content = GetString("AbContent", serverName);
    if (!content.empty()) return GetJsonValue(content, key, defaultValue);
    SdkLog::Log("--GetAb-default:serverName:", serverName, "--value:", defaultValue);
    return defaultValue;
  }

  // The default stands in for two cases: a key that is not found, which returns before the log
  // line, and a member that does not convert to T, which is logged with the default as its result.
  template <class T>
  T GetJsonValue(Text object, Text key, T defaultValue) {
    const JsonMembers members(object);
    const JsonMember* member = members.Find(key);
    if (!member) return defaultValue;
    const T result = member->As<T>().value_or(defaultValue);
    SdkLog::Log("--GetAb-GetJsonValue:jo:", object, "--childKey:", key, "--defaultValue:", defaultValue,
                "--result:", result);
    return result;
  }

  // Asks the bridge each time and keeps no copy, so the answer can change between calls. Like
  // other requests it throws before OnGameInit.
  bool HadInitNtpTime() { return getBridge().Is("InitNtpTime"); }
  // Runs the action at once when network time is known already.
  void AddNtpListener(Owner owner, NtpAction action);
  void RemoveNtpListener(Owner owner, const NtpAction& action);
  void OnNtpCallback();

  void IOS_SetIsHideIdfaReward(std::function<bool()> isHidden) {
    getBridge().IOS_SetIsHideIdfaReward(isHidden);
  }
  void IOS_SetIdfaRewardCallback(std::function<void(int)> callback) {
    getBridge().IOS_SetIdfaRewardCallback(callback);
  }
  void IOS_SetIDFACallback(SdkAction callback) { getBridge().IOS_SetIDFACallback(callback); }
  void IOS_SetAddTipsCallback(std::function<void(Text)> callback) {
    getBridge().IOS_SetAddTipsCallback(callback);
  }
  void IOS_SetAudioAction(SdkAction audioPause, SdkAction audioResume) {
    getBridge().IOS_SetAudioAction(audioPause, audioResume);
  }

 private:
  void LogCache(const char* call, int position);

  std::unique_ptr<IBridge> _bridge;
  // Keyed by position. The sets hold the game's actions; the bridge is told just the position,
  // when its entry is made.
  std::map<int, ListenerSet<AdAction>> _adCallbacks;
  std::map<std::string, ListenerSet<AbAction>> _abCallbacks;
  // Without a value, the bridge has not been asked for network time yet. An empty set means that
  // it has been asked but nobody listens now, so the request is not repeated.
  std::optional<ListenerSet<NtpAction>> _ntpCallbacks;
};

}  // namespace plummet
