/*
 * Sets the contract between Mgr and whichever bridge it has chosen. Mgr holds one IBridge and
 * sends requests down through it; answers come back as return values, through the callbacks passed
 * along, or through Mgr's Post methods. A concrete bridge must supply the pure virtual requests,
 * while the IOS_ ones do nothing unless overridden.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/native/java.h"
#include "services/sdk/bridge/callbacks.h"
#include "services/sdk/pairs.h"

namespace plummet {

// Everything that the game can ask of the native layer.
class IBridge {
 public:
  using Text = const std::string&;

  // Mgr deletes its bridge through a pointer to this class, which needs a virtual destructor to
  // reach the real type.
  virtual ~IBridge() = default;
  virtual const char* TypeName() const = 0;

  virtual void On(Text key) = 0;

  virtual void LoadAd(int position) = 0;
  // onClose may run before the call returns: the substitute bridges invoke it first and then give
  // their result. A caller must have its own state ready beforehand.
  virtual bool Load2ShowAd(int position, const AdEvent& adEvent, SdkAction onClose) = 0;
  virtual void LoadRewardAd(int position) = 0;
  virtual void Load2ShowRewardAd(int position, const AdEvent& adEvent, SdkAction onReward,
                                 SdkAction onFail) = 0;
  virtual bool ShowOpenAd(int position, const AdEvent& adEvent, SdkAction onClose) = 0;
  virtual bool ShowAd(int position, const AdEvent& adEvent, SdkAction onClose) = 0;
  virtual bool ShowRewardAd(int position, const AdEvent& adEvent, SdkAction onReward, SdkAction onFail) = 0;
  virtual void Load2ShowBanner(int position, const AdEvent& adEvent) = 0;
  virtual void SetBannerVisible(bool isVisible) = 0;
  virtual bool HadCache(int position) = 0;
  virtual void AdPageShow(int position, const AdEvent& adEvent) = 0;
  virtual void AdPageClick(int position, const AdEvent& adEvent) = 0;

  // The events of positions and servers go to the listeners that the manager keeps.
  virtual void AddAdListener(int position) = 0;
  virtual void PostAbRequest(Text serverIdName) = 0;
  virtual void AddAbListener(Text abName) = 0;
  virtual void RemoveAbListener(Text abName) = 0;
  virtual void AddNtpListener(SdkAction action) = 0;

  virtual void Track(int src, Text eventName, Text expands) = 0;
  virtual void Jump(Text key, Text url) = 0;
  virtual bool Is(Text key) = 0;
  // str qualifies the key; for "AbContent" it is the server name that Mgr::GetAb passes.
  virtual std::string GetString(Text key, Text str) = 0;
  virtual int GetInt(Text key) = 0;
  virtual int64_t GetLong(Text key) = 0;
  virtual void SetKeyVal(Text key, Text val) = 0;
  virtual void SetObject(Text key, JavaValue object) = 0;
  virtual void SetFissionListener(ShareCallback action) = 0;

  // For a bridge to the iPhone's native layer, of which there is none.
  virtual void IOS_SetIsHideIdfaReward(std::function<bool()>) {}
  virtual void IOS_SetIdfaRewardCallback(std::function<void(int)>) {}
  virtual void IOS_SetIDFACallback(SdkAction) {}
  virtual void IOS_SetAddTipsCallback(std::function<void(Text)>) {}
  virtual void IOS_SetAudioAction(SdkAction /*audioPause*/, SdkAction /*audioResume*/) {}
};

}  // namespace plummet
