#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/scope.h"
#include "platform/native/callback_thread.h"
#include "platform/native/device_profile.h"
#include "platform/native/java.h"

namespace plummet {

// Stands in for the phone's native layer. It declares the same classes to the interop layer, answers from a
// device profile, writes every call to the journal and calls back on threads of its own. Advertisements draw
// nothing, and tracking and page jumps go nowhere.
class StandIn {
 public:
  // The first call reads the default profile, "device.json", and puts the native layer in place. A profile
  // that cannot be read is a FatalError that names the file.
  static StandIn& Get() { return Single<StandIn>(); }

  StandIn();

  // Lays a JSON merge patch over the profile, before or during a run; those who listen to something that it
  // changes are called. A patch that is malformed throws and changes nothing.
  void Patch(std::string_view mergePatch);

 private:
  void DefineAnswers(JavaObject& bridge);
  void DefineAds(JavaObject& bridge);
  void DefineListeners(JavaObject& bridge);

  bool PlayAd(int position, const JavaRef& listener, bool rewarded);
  void AnnounceAbContent(const std::string& server);

  DeviceProfile profile_;
  int fullAdsShown_ = 0;
  int rewardAdsShown_ = 0;
  std::map<std::string, std::vector<JavaRef>> abListeners_;
  std::vector<JavaRef> timeListeners_;
  CallbackThread adThread_;
  CallbackThread networkThread_;
};

}  // namespace plummet
