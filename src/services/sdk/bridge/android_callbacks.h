#pragma once

#include <string>

#include "platform/core/scope.h"
#include "platform/native/java.h"
#include "services/sdk/bridge/callbacks.h"
#include "services/sdk/json_members.h"

// The objects through which the native layer calls the game. They are called on its threads, where they only
// copy their arguments into a step for the main-thread queue.
namespace plummet {

// The names of the native layer's classes, as its activity describes them.
class AndroidClass {
 public:
  // Throws when there is no activity, or no sense in what it says.
  static AndroidClass& Instance() { return Single<AndroidClass>(); }

  AndroidClass();

  std::string getBridgeClass() const { return Name("bridge"); }
  std::string getIAdClass() const { return Name("iad"); }
  std::string getIAbClass() const { return Name("iab"); }
  std::string getINtpClass() const { return Name("intp"); }
  std::string getIShareClass() const { return Name("ishare"); }

 private:
  explicit AndroidClass(const std::string& description);
  std::string Name(const char* member) const { return jObject.Get<std::string>(member, ""); }

  JsonMembers jObject;
};

// Hears the events of one advertisement position, and holds the callbacks of its latest show.
class AdAndroidCallbackImp : public Tracked {
 public:
  explicit AdAndroidCallbackImp(int position);

  const JavaRef& Proxy() const { return proxy_; }
  // Each replaces the callbacks of the show before, and gives the proxy.
  const JavaRef& AwaitClose(SdkAction onClose);
  const JavaRef& AwaitReward(SdkAction onReward, SdkAction onFail);

 private:
  void Listen(const std::string& method, AdType type);
  void OnEvent(AdType type);

  int Position;
  bool IsReward = false;
  SdkAction Action;
  SdkAction FailAction;
  JavaRef proxy_;
};

JavaRef AbAndroidCallbackImp(const std::string& abName);
JavaRef NtpAndroidCallbackImp(SdkAction action);
JavaRef ShareAndroidCallbackImpl(ShareCallback action);

}  // namespace plummet
