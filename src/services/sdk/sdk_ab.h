#pragma once

#include <string>

#include "platform/core/handle.h"
#include "services/sdk/bridge/callbacks.h"

namespace plummet {

// A/B values: the native layer holds one JSON object per server name, and the game reads its members.
class SdkAb : public Tracked {
 public:
  using Text = const std::string&;

  static void OnGameInit();
  // The earning features are allowed.
  static bool AllowGameFun();
  static bool IsAuditMode();
  static bool IsRateOpen();

  // The default stands in for a value that is missing, empty or of the wrong kind. T is as for JsonMember.
  template <class T>
  static T GetFunAb(Text serverName, Text key, T defaultValue);

  // Called on the main thread when the server has new content. An owner listens once with each action, and
  // removing one leaves its others.
  static void AddAbListener(Text serverName, Owner owner, AbAction action);
  static void RemoveAbListener(Text serverName, Owner owner, const AbAction& action);

 private:
  void UpdateAllowGameFun();

  bool _allowGameFun = false;
  bool isListening_ = false;
};

}  // namespace plummet
