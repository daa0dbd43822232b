/*
 * Builds the Java proxies whose methods the native layer calls, and moves each call onto the
 * main-thread queue before game code sees it. An advertisement event first settles the callbacks
 * of the current show and then goes to the listeners in Mgr. The names of the Java interfaces come
 * from a JSON object that the activity returns from toString, so nothing here can be built without
 * an activity.
 */
#include "services/sdk/bridge/android_callbacks.h"

#include <thread>

#include "services/sdk/bridge/bridge_manager.h"
#include "services/sdk/main_thread_queue.h"

namespace plummet {
namespace {

std::string DescribeActivity() {
  const JavaRef activity = Java::Class(Java::kPlayerClass).Field<JavaRef>("currentActivity");
  if (!activity) throw std::runtime_error("there is no activity");
  return activity->Call<std::string>("toString");
}

}  // namespace

AndroidClass::AndroidClass() : AndroidClass(DescribeActivity()) {}

AndroidClass::AndroidClass(const std::string& description) : jObject(description) {
  // Checked once here, since the getters read a missing member as an empty string and would not
  // reveal a wrong description.
  if (!jObject.IsObject()) throw std::runtime_error("the activity's description is not a JSON object");
  SdkLog::Log("clazz:", description);
}

// The proxy is made once and serves each show of the position. Only the callbacks behind it
// change.
AdAndroidCallbackImp::AdAndroidCallbackImp(int position)
    : Position(position), proxy_(Java::NewProxy(AndroidClass::Instance().getIAdClass())) {
  Listen("OnAdShow", AdType::AdShow);
  Listen("OnRewarded", AdType::AdReward);
  Listen("OnAdClosed", AdType::AdClose);
  Listen("OnAdFail", AdType::AdFail);
  Listen("OnAdClick", AdType::AdClick);
}

// With FailAction cleared, a show that fails runs nothing of the caller's. Only AdClose runs the
// action.
const JavaRef& AdAndroidCallbackImp::AwaitClose(SdkAction onClose) {
  IsReward = false;
  Action = std::move(onClose);
  FailAction = nullptr;
  return proxy_;
}

const JavaRef& AdAndroidCallbackImp::AwaitReward(SdkAction onReward, SdkAction onFail) {
  IsReward = true;
  Action = std::move(onReward);
  FailAction = std::move(onFail);
  return proxy_;
}

void AdAndroidCallbackImp::Listen(const std::string& method, AdType type) {
  // The step runs later from the queue, so it is bound to this object. The thread is passed in
  // because the step itself would only see the main one.
  const auto step = Bound(this, [=, this](int position, size_t thread) {
    if (position != Position) return;
    SdkLog::Log("--", method, ",", position,
                type == AdType::AdReward ? "" : fmt::format("--thread:{}", thread));
    OnEvent(type);
  });
  // The queue is fetched now, while the proxy is being set up, because the method body runs on a
  // native thread.
  proxy_->Define(method, [step, queue = Loom::Current().Queue()](int position) {
    const size_t thread = std::hash<std::thread::id>()(std::this_thread::get_id());
    queue->QueueOnMainThread(std::bind_front(step, position, thread));
  });
}

// A show or a click leaves the callbacks waiting, and the first other event uses them up. In a
// rewarded show, AdReward runs Action and AdFail runs FailAction, while a close without a reward
// drops both.
void AdAndroidCallbackImp::OnEvent(AdType type) {
  if (type != AdType::AdShow && type != AdType::AdClick) {
    // Cleared first, since a callback may start the next show.
    const SdkAction onSuccess = std::exchange(Action, nullptr);
    const SdkAction onFail = std::exchange(FailAction, nullptr);
    if (onSuccess && type == (IsReward ? AdType::AdReward : AdType::AdClose)) Guarded(onSuccess);
    if (onFail && type == AdType::AdFail) Guarded(onFail);
  }
  // Comes last, so the listeners hear of the event after the show's own callback has run.
  Mgr::Instance().PostAdListener(Position, type);
}

JavaRef AbAndroidCallbackImp(const std::string& abName) {
  JavaRef proxy = Java::NewProxy(AndroidClass::Instance().getIAbClass());
  proxy->Define("OnAbSuccess",
                [abName, queue = Loom::Current().Queue()](const std::string& name, bool isCache) {
                  // Results for other names are ignored. The queued step copies the name, since
                  // the reference ends with this call.
                  if (name == abName)
                    queue->QueueOnMainThread([=] { Mgr::Instance().PostAbListener(name, isCache); });
                });
  return proxy;
}

JavaRef NtpAndroidCallbackImp(SdkAction action) {
  JavaRef proxy = Java::NewProxy(AndroidClass::Instance().getINtpClass());
  proxy->Define("OnNtpGet", [action, queue = Loom::Current().Queue()] {
    // An empty action is dropped here, so the queue never receives it.
    if (action) queue->QueueOnMainThread(action);
  });
  return proxy;
}

JavaRef ShareAndroidCallbackImpl(ShareCallback action) {
  // Each event carries the values of the earlier ones too. They are only touched on the main thread.
  const auto last = std::make_shared<ShareEvent>(
      ShareEvent{.rewardType = 0, .rewardVal = 0, .animType = 0, .shareSwitchOpen = false});
  // The store step fills in only its own event's fields. After a reward of type 2 and value 1.5,
  // an icon animation 4 reports animType 4 and still carries the 2 and the 1.5.
  const auto report = [=, queue = Loom::Current().Queue()](ShareType type, auto store) {
    queue->QueueOnMainThread([=] {
      last->shareType = type;
      store(*last);
      action(*last);
    });
  };

  JavaRef proxy = Java::NewProxy(AndroidClass::Instance().getIShareClass());
  proxy->Define("ShowFissionRewardAnimation", [report](int rewardType, double rewardVal) {
    report(ShareType::RewardAnim, [=](ShareEvent& event) {
      event.rewardType = rewardType;
      event.rewardVal = rewardVal;
    });
  });
  proxy->Define("ShowIconAnimation", [report](int animType) {
    report(ShareType::IconAnim, [=](ShareEvent& event) { event.animType = animType; });
  });
  proxy->Define("OnFissionSwitchStateChange", [report](bool shareOpen, bool crossOpen, double balance) {
    report(ShareType::StateChage, [=](ShareEvent& event) {
      event.shareSwitchOpen = shareOpen;
      event.crossSwitchOpen = crossOpen;
      event.withdrawBalance = balance;
    });
  });
  return proxy;
}

}  // namespace plummet
