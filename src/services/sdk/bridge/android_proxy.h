/*
 * Passes the game's requests to one Java object, choosing the method to run by a string. Requests
 * with plain arguments go straight through the private Call template, and those that read a value
 * name its type, as Call<bool> does. Requests that carry a callback or an AdEvent are only
 * declared here, and the callback objects are kept in two maps, one by position and one by server.
 */
#pragma once

#include <map>

#include "services/sdk/bridge/android_callbacks.h"
#include "services/sdk/bridge/bridge.h"

namespace plummet {

// The bridge to the Android app's native layer, which it reaches through the interop layer.
class AndroidProxy final : public IBridge {
 public:
  const char* TypeName() const override { return "AndroidProxy"; }

  void On(Text key) override;

  void LoadAd(int position) override { Call("LoadAd", position); }
  bool Load2ShowAd(int position, const AdEvent& adEvent, SdkAction onClose) override;
  void LoadRewardAd(int position) override { Call("LoadRewardAd", position); }
  void Load2ShowRewardAd(int position, const AdEvent& adEvent, SdkAction onReward, SdkAction onFail) override;
  bool ShowOpenAd(int position, const AdEvent& adEvent, SdkAction onClose) override;
  bool ShowAd(int position, const AdEvent& adEvent, SdkAction onClose) override;
  bool ShowRewardAd(int position, const AdEvent& adEvent, SdkAction onReward, SdkAction onFail) override;
  void Load2ShowBanner(int position, const AdEvent& adEvent) override;
  void SetBannerVisible(bool isVisible) override { Call("SetBannerVisible", isVisible); }
  bool HadCache(int position) override { return Call<bool>("HadCache", position); }
  void AdPageShow(int position, const AdEvent& adEvent) override;
  void AdPageClick(int position, const AdEvent& adEvent) override;

  void AddAdListener(int position) override;
  void PostAbRequest(Text serverIdName) override { Call("PostAbRequest", serverIdName); }
  void AddAbListener(Text abName) override;
  void RemoveAbListener(Text abName) override;
  void AddNtpListener(SdkAction action) override;

  void Track(int src, Text eventName, Text expands) override { Call("Track", src, eventName, expands); }
  void Jump(Text key, Text url) override { Call("Jump", key, url); }
  bool Is(Text key) override { return Call<bool>("Is", key); }
  // The Java names getString, getInt and getLong begin with a small letter, unlike the others.
  // Java names are case-sensitive and the compiler cannot check a string, so a changed letter
  // would show only when the call runs.
  std::string GetString(Text key, Text str) override { return Call<std::string>("getString", key, str); }
  int GetInt(Text key) override { return Call<int>("getInt", key); }
  int64_t GetLong(Text key) override { return Call<int64_t>("getLong", key); }
  void SetKeyVal(Text key, Text val) override { Call("SetKeyVal", key, val); }
  void SetObject(Text key, JavaValue object) override { Call("SetObject", key, std::move(object)); }
  void SetFissionListener(ShareCallback action) override;

 private:
  // Result stands first, so a caller can name it alone and leave the arguments to be deduced; left
  // out, it is void. Arguments are taken by value, so a Text is copied here and the copy is moved
  // on.
  template <class Result = void, class... Args>
  Result Call(const char* method, Args... args) {
    return _androidJavaObject->Call<Result>(method, std::move(args)...);
  }

  AdAndroidCallbackImp& CallbackOf(int position);
  bool ShowFull(const char* method, int position, const AdEvent& adEvent, SdkAction onClose);

  JavaRef _androidJavaObject;
  // A map does not move its elements when others are added, so a reference to one position's entry
  // outlasts the arrival of further positions.
  std::map<int, AdAndroidCallbackImp> _adCallbacks;
  std::map<std::string, JavaRef> abCallbacks_;  // the last one made for each server
};

}  // namespace plummet
