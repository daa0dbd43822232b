/*
 * Passes the game's requests to the native bridge object, which On fetches at "GameInit", so that
 * key has to come before the other calls. Each position keeps one callback object, and a show puts
 * its actions there before the native method is called with the proxy. Results of a show therefore
 * arrive later, through that object.
 */
#include "services/sdk/bridge/android_proxy.h"

namespace plummet {

void AndroidProxy::On(Text key) {
  if (key == "GameInit") {
    // Fetched before the key is passed on, because "GameInit" itself is sent to this object.
    _androidJavaObject = Java::Class(AndroidClass::Instance().getBridgeClass()).Field<JavaRef>("sInstance");
    if (!_androidJavaObject) throw std::runtime_error("the native bridge has no instance");
  }
  if (key == "GameInit" || key == "GameEnter") Call("On", key);
}

// Made on first use and built in place, since the steps it hands to its proxy hold its address.
AdAndroidCallbackImp& AndroidProxy::CallbackOf(int position) {
  return _adCallbacks.try_emplace(position, position).first->second;
}

bool AndroidProxy::ShowFull(const char* method, int position, const AdEvent& adEvent, SdkAction onClose) {
  // Without a cached advertisement the close action is dropped, and the null also replaces the
  // action of the show before.
  const JavaRef callback = CallbackOf(position).AwaitClose(HadCache(position) ? std::move(onClose) : nullptr);
  return Call<bool>(method, position, adEvent.ToString(), callback);
}

bool AndroidProxy::Load2ShowAd(int position, const AdEvent& adEvent, SdkAction onClose) {
  return ShowFull("Load2ShowAd", position, adEvent, std::move(onClose));
}

bool AndroidProxy::ShowOpenAd(int position, const AdEvent& adEvent, SdkAction onClose) {
  return ShowFull("ShowOpenAd", position, adEvent, std::move(onClose));
}

bool AndroidProxy::ShowAd(int position, const AdEvent& adEvent, SdkAction onClose) {
  return ShowFull("ShowAd", position, adEvent, std::move(onClose));
}

// Here the actions are kept whether or not anything is cached, and the outcome is known only
// through them.
void AndroidProxy::Load2ShowRewardAd(int position, const AdEvent& adEvent, SdkAction onReward,
                                     SdkAction onFail) {
  const JavaRef callback = CallbackOf(position).AwaitReward(std::move(onReward), std::move(onFail));
  Call("Load2ShowRewardAd", position, adEvent.ToString(), callback);
}

bool AndroidProxy::ShowRewardAd(int position, const AdEvent& adEvent, SdkAction onReward, SdkAction onFail) {
  const JavaRef callback = CallbackOf(position).AwaitReward(std::move(onReward), std::move(onFail));
  return Call<bool>("ShowRewardAd", position, adEvent.ToString(), callback);
}

void AndroidProxy::Load2ShowBanner(int position, const AdEvent& adEvent) {
  Call("Load2ShowBanner", position, adEvent.ToString());
}

void AndroidProxy::AdPageShow(int position, const AdEvent& adEvent) {
  Call("AdPageShow", position, adEvent.ToString());
}

void AndroidProxy::AdPageClick(int position, const AdEvent& adEvent) {
  Call("AdPageClick", position, adEvent.ToString());
}

void AndroidProxy::AddAdListener(int position) {
  // This is the same proxy that the shows use, so listening and showing share one object.
  Call("AddAdListener", position, CallbackOf(position).Proxy());
}

void AndroidProxy::AddAbListener(Text abName) {
  // The proxy is kept by name so that the removal can hand back the same object.
  Call("AddAbListener", abName, abCallbacks_[abName] = AbAndroidCallbackImp(abName));
}

void AndroidProxy::RemoveAbListener(Text abName) {
  // The check keeps operator[] from adding a null proxy for an unknown name.
  if (abCallbacks_.contains(abName)) Call("RemoveAbListener", abName, abCallbacks_[abName]);
}

void AndroidProxy::AddNtpListener(SdkAction action) {
  Call("AddNtpListener", NtpAndroidCallbackImp(std::move(action)));
}

void AndroidProxy::SetFissionListener(ShareCallback action) {
  // An empty name means that the activity's description names no share class, so no proxy is
  // attempted.
  if (AndroidClass::Instance().getIShareClass().empty()) return;
  try {
    SetObject("SetFissionListener", ShareAndroidCallbackImpl(std::move(action)));
  } catch (const std::exception&) {
    // Sharing is an optional part of the native layer.
  }
}

}  // namespace plummet
