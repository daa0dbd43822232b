#include <cstring>
#include <functional>
#include <latch>
#include <span>
#include <thread>

#include "framework/app/util/util.h"
#include "services/sdk/ads/ad_points.h"
#include "services/sdk/ads/ad_positions.h"
#include "services/sdk/ads/ad_presenter.h"
#include "services/sdk/bridge/bridge_manager.h"
#include "services/sdk/main_thread_queue.h"
#include "services/sdk/sdk.h"
#include "services/sdk/sdk_ab.h"
#include "services/sdk/sdk_track.h"
#include "services/sdk/share/sdk_share.h"
#include "support/services_test.h"

namespace plummet {
namespace {

using namespace testing;
using ThreadedBridge = ServicesTest;
using ThreadedLoom = ServicesTest;
using ThreadedShare = ServicesTest;

TEST_F(ThreadedBridge, EachPlatformGetsItsBridge) {
  const std::tuple<Platform, std::string, bool, bool> cases[] = {
      {Platform::Android, "AndroidProxy", true, false},
      {Platform::IPhone, "EmptyProxy", false, false},
      {Platform::Editor, "DefaultProxy", true, true}};
  for (const auto& [platform, bridge, earns, logs] : cases) {
    StartOn(platform);
    Boot();
    EXPECT_EQ(Mgr::Instance().getBridge().TypeName(), bridge);
    EXPECT_EQ(SPlayer::IsEmptyPackage(), bridge == "EmptyProxy");
    EXPECT_EQ(SdkAb::AllowGameFun(), earns) << bridge;
    EXPECT_EQ(Util::IsTestMode(), logs) << bridge;
  }
}

TEST_F(ThreadedBridge, ABrokenNativeLayerFallsBackToFixedAnswers) {
  Java::Declare(Java::kPlayerClass).SetField("currentActivity", {});
  Boot();
  EXPECT_TRUE(Sdk::IsEmptyPackage());
  EXPECT_EQ(Sdk::GetAppName(), "GameApp");
  EXPECT_THAT(TakeNativeCalls(), IsEmpty());
}

TEST_F(ThreadedBridge, StartsTheNativeLayerInOrder) {
  Boot();
  EXPECT_THAT(
      TakeNativeCalls(),
      ElementsAre(R"(On["GameInit"])", R"(getString["TestConfig",""])", R"(SetKeyVal["testMode","0"])",
                  R"(Is["AllowGameFun"])", R"(getString["AbContent","eid"])",
                  R"(AddAbListener["eid","plummet.sdk.AbListener"])", R"(getString["TestConfig",""])",
                  R"(SetKeyVal["applog","0"])", R"(getString["CrashReportId",""])",
                  R"(getString["AbContent","eid"])", R"(getString["AbContent","ab_ad_interval"])",
                  R"(getString["AbContent","fun_rate_switch"])", R"(getString["AbContent","audit_mode"])"));
}

TEST_F(ThreadedBridge, SendsEventsAsPairs) {
  Boot();
  SdkTrack::Track512Commit("bare");
  SdkTrack::Track512Commit("second", nullptr, 5);
  SdkTrack::Track513("all", "a", "b", {{"k", true}, {"gone", 1}, {"", 2}}).Put("gone", nullptr).Commit();
  EXPECT_THAT(TakeNativeCalls("Track"),
              ElementsAre(R"(Track[512,"bare",""])", R"(Track[512,"second","eb_key2,5#"])",
                          R"(Track[513,"all","eb_key1,a#eb_key2,b#k,True#"])"));
  EXPECT_ANY_THROW(SdkTrack::Track512Commit("twice", 1, {}, {{"eb_key1", 2}}));
}

TEST_F(ThreadedBridge, AbValuesConvertOrGiveTheDefault) {
  Device(R"({"ab": {"s": {"text": "12", "real": 2.6, "empty": "", "word": "x", "huge": 1e30, "list": [1]},
                    "array": "[1]", "broken": "{"}})");
  Boot();
  const std::pair<const char*, int> cases[] = {{"text", 12}, {"real", 3},  {"empty", -1}, {"word", -1},
                                               {"huge", -1}, {"list", -1}, {"absent", -1}};
  for (const auto& [key, expected] : cases) EXPECT_EQ(SdkAb::GetFunAb("s", key, -1), expected) << key;
  for (const char* server : {"array", "broken", "absent"}) EXPECT_EQ(SdkAb::GetFunAb(server, "text", -1), -1);
  EXPECT_EQ(SdkAb::GetFunAb<std::string>("s", "real", ""), "2.6");
}

TEST_F(ThreadedBridge, EarningFollowsTheServer) {
  Boot();
  const std::pair<const char*, bool> changes[] = {
      {R"({"ab": {"eid": {"game_gold_switch": null, "wz_state": 2}}})", false},
      {R"({"ab": {"eid": {"wz_state": 1}}})", true},
      {R"({"ab": {"eid": {"value_state": 1}}, "Is": {"AllowGameFun": false}})", false}};
  for (const auto& [patch, allowed] : changes) {
    Device(patch);
    EXPECT_NE(SdkAb::AllowGameFun(), allowed) << "not before the next frame";
    Step();
    EXPECT_EQ(SdkAb::AllowGameFun(), allowed) << patch;
  }
}

TEST_F(ThreadedBridge, TimeListenersWaitForNetworkTime) {
  Device(R"({"Is": {"InitNtpTime": false}})");
  Boot();
  Tracked early, late;
  int calls = 0;
  for (int twice = 0; twice < 2; ++twice)
    Mgr::Instance().AddNtpListener(early, [calls = &calls] { ++*calls; });
  Run(2);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(SPlayer::isTimeOk());

  Device(R"({"Is": {"InitNtpTime": true}})");
  Step();
  EXPECT_EQ(calls, 1);
  Mgr::Instance().AddNtpListener(late, [calls = &calls] { ++*calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(RunUntil(SPlayer::isTimeOk));
}

// What every action below hears, counted.
int& Heard() {
  static int heard = 0;
  return heard;
}
void HearF(AdType) { ++Heard(); }
void HearG(AdType) { ++Heard(); }
bool AskF(AdType) { return ++Heard() > 0; }
bool AskG(AdType) { return ++Heard() > 0; }

// Hears under a name, and is one listener for one name wherever the name is kept.
struct Named {
  const char* name;
  void operator()(AdType) const { ++Heard(); }
  bool operator==(const Named& other) const { return std::strcmp(name, other.name) == 0; }
};
const char kOneName[] = "reward";
const char kSameNameElsewhere[] = "reward";

struct Screen : Tracked {
  void A(AdType) { ++Heard(); }
  void B(AdType) { ++Heard(); }
  void Flagged(bool, AdType) { ++Heard(); }
};

void Listen(Screen& owner, AdAction action) {
  Mgr::Instance().AddAdListener(PositionReward, owner, std::move(action));
}
void ListenToTheRevive(Screen& owner, MethodAction<void()> action) {
  EXPECT_TRUE(AdSdkPresenter::Instance().OnVideoOver(SdkIdentify::ji_2(), owner, std::move(action)));
}

// A row of a table: what two screens do, and how often they are heard when every listener is called.
struct Listening {
  const char* name;
  void (*act)(Screen& owner, Screen& other);
  int heard;
};

void ExpectHeard(std::span<const Listening> cases) {
  for (const auto& [name, act, heard] : cases) {
    Screen owner, other;
    Heard() = 0;
    act(owner, other);
    Mgr::Instance().PostAdListener(PositionReward, AdType::AdClose);
    Mgr::Instance().PostAbListener("s", true);
    Mgr::Instance().OnNtpCallback();
    EXPECT_EQ(Heard(), heard) << name;
  }
}

TEST_F(ThreadedBridge, AnOwnerListensOnceWithTheSameCodeOnTheSameTarget) {
  Boot();
  const Listening cases[] = {
      {"one closure twice",
       [](Screen& owner, Screen&) {
         for (int twice = 0; twice < 2; ++twice)
           Listen(owner, [owner = &owner](AdType type) { owner->A(type); });
       },
       1},
      {"two lambda expressions",
       [](Screen& owner, Screen&) {
         for (int twice = 0; twice < 2; ++twice) {
           Listen(owner, [owner = &owner](AdType type) { owner->A(type); });
           Listen(owner, [owner = &owner](AdType type) { owner->B(type); });
         }
       },
       2},
      {"one lambda expression on two targets",
       [](Screen& owner, Screen& other) {
         for (Screen* target : {&owner, &other}) Listen(owner, [target](AdType type) { target->A(type); });
       },
       2},
      {"a plain function twice",
       [](Screen& owner, Screen&) {
         for (int twice = 0; twice < 2; ++twice) Listen(owner, HearF);
       },
       1},
      {"two plain functions",
       [](Screen& owner, Screen&) {
         for (int twice = 0; twice < 2; ++twice) {
           Listen(owner, HearF);
           Listen(owner, HearG);
         }
       },
       2},
      {"two plain functions of another signature",
       [](Screen& owner, Screen&) {
         for (int twice = 0; twice < 2; ++twice) {
           Listen(owner, AskF);
           Listen(owner, AskG);
         }
       },
       2},
      {"two member functions bound",
       [](Screen& owner, Screen&) {
         Listen(owner, BindFront(&Screen::A, &owner));
         Listen(owner, BindFront(&Screen::B, &owner));
       },
       2},
      {"the revive offer asking twice",
       [](Screen& owner, Screen&) {
         for (int twice = 0; twice < 2; ++twice) ListenToTheRevive(owner, [owner = &owner] { owner->A({}); });
       },
       1},
      {"the revive offer with two targets",
       [](Screen& owner, Screen& other) {
         for (Screen* target : {&owner, &other}) ListenToTheRevive(owner, [target] { target->A({}); });
       },
       2},
      {"another owner with the same method",
       [](Screen& owner, Screen& other) {
         for (int twice = 0; twice < 2; ++twice) {
           Listen(owner, HearF);
           Listen(other, HearF);
         }
       },
       2},
      {"an owner removed with all its actions",
       [](Screen& owner, Screen& other) {
         Listen(owner, HearF);
         Listen(owner, HearG);
         Listen(other, HearF);
         Mgr::Instance().RemoveEveryAdListenerOf(PositionReward, owner);
       },
       1},
  };
  ExpectHeard(cases);
}

// Listens from deeper in the stack each time, so that whatever the stack held differs between calls.
void ListenFromDepth(int depth, Screen& owner, bool flag) {
  volatile char stack[64];
  for (volatile char& byte : stack) byte = static_cast<char>(depth * 37);
  if (depth > 0) return ListenFromDepth(depth - 1, owner, flag);
  Listen(owner, BindFront(&Screen::Flagged, &owner, flag));
}
// One lambda expression, so that its closures differ only in their target.
template <class... Args>
auto HearOn(Screen* target) {
  return [target](Args...) { target->A({}); };
}
template <class Action, class Callable>
constexpr bool kAccepts = requires(Callable callable) {
  Action(callable);
};

TEST_F(ThreadedBridge, AnEqualActionIsOneAndRemovalTakesThatOne) {
  Device(R"({"Is": {"InitNtpTime": false}})");
  Boot();
  const Listening cases[] = {
      {"a member bound with a flag, from three depths of the stack",
       [](Screen& owner, Screen&) {
         for (int depth : {0, 3, 9}) ListenFromDepth(depth, owner, true);
       },
       1},
      {"a functor with its own ==, on one name in two buffers",
       [](Screen& owner, Screen&) {
         for (const char* name : {kOneName, kSameNameElsewhere}) Listen(owner, Named{name});
       },
       1},
      {"one member bound twice",
       [](Screen& owner, Screen&) {
         for (int twice = 0; twice < 2; ++twice) Listen(owner, BindFront(&Screen::A, &owner));
       },
       1},
      {"one member bound with two flags",
       [](Screen& owner, Screen&) {
         for (bool flag : {true, false}) ListenFromDepth(1, owner, flag);
       },
       2},
      {"two actions of one owner, one removed",
       [](Screen& owner, Screen&) {
         Listen(owner, BindFront(&Screen::A, &owner));
         Listen(owner, BindFront(&Screen::B, &owner));
         Mgr::Instance().RemoveAdListener(PositionReward, owner, BindFront(&Screen::A, &owner));
       },
       1},
      {"a closure removed with other captures",
       [](Screen& owner, Screen& other) {
         Listen(owner, HearOn<AdType>(&owner));
         Mgr::Instance().RemoveAdListener(PositionReward, owner, HearOn<AdType>(&other));
       },
       1},
      {"two server listeners of one owner, one removed",
       [](Screen& owner, Screen& other) {
         for (Screen* target : {&owner, &other})
           Mgr::Instance().AddAbListener("s", owner, HearOn<bool>(target));
         Mgr::Instance().RemoveAbListener("s", owner, HearOn<bool>(&owner));
       },
       1},
      {"two time listeners of one owner, one removed",
       [](Screen& owner, Screen& other) {
         for (Screen* target : {&owner, &other}) Mgr::Instance().AddNtpListener(owner, HearOn<>(target));
         Mgr::Instance().RemoveNtpListener(owner, HearOn<>(&owner));
       },
       1},
  };
  ExpectHeard(cases);

  Screen* target = nullptr;
  bool flag = true;
  const auto padded = [target, flag](AdType type) { target->Flagged(flag, type); };
  const auto byReference = [&target](AdType) { target->A({}); };
  const auto allByReference = [&](AdType) { target->A({}); };
  const auto holdingByReference = [byReference](AdType type) { byReference(type); };
  const auto bound = std::bind_front(&Screen::A, target);
  const auto rewritten = BindFront(&Screen::Flagged, target, flag);
  const std::pair<const char*, bool> accepted[] = {
      {"a closure whose captures leave padding", kAccepts<AdAction, decltype(padded)>},
      {"a closure that captures by reference", kAccepts<AdAction, decltype(byReference)>},
      {"a closure that captures all by reference", kAccepts<AdAction, decltype(allByReference)>},
      {"a closure that holds one that captures by reference",
       kAccepts<AdAction, decltype(holdingByReference)>},
      {"std::bind_front", kAccepts<AdAction, decltype(bound)>},
      {"BindFront", !kAccepts<AdAction, decltype(rewritten)>},
  };
  for (const auto& [name, wrong] : accepted) EXPECT_FALSE(wrong) << name;
}

TEST_F(ThreadedLoom, RunsActionsWhenDueAndSurvivesAFailure) {
  std::string order;
  Loom::QueueOnMainThread([&] { order += "late "; }, 2);
  Loom::QueueOnMainThread([] { throw std::runtime_error("boom"); });
  Loom::QueueOnMainThread([&] {
    order += "soon ";
    Loom::QueueOnMainThread([&] { order += "next "; });
  });
  Step();
  EXPECT_EQ(order, "soon ");
  EXPECT_THAT(TakeErrors(), ElementsAre("boom"));
  Run(1.95);
  EXPECT_EQ(order, "soon next ");
  Run(0.05);
  EXPECT_EQ(order, "soon next late ");
}

TEST_F(ThreadedLoom, LosesNothingThatOtherThreadsQueue) {
  constexpr int kEach = 500;
  int count = 0;
  for (int worker = 0; worker < Loom::MaxThreads; ++worker) {
    Loom::RunAsync([&count, queue = Loom::Current().Queue()] {
      for (int i = 0; i < kEach; ++i) queue->QueueOnMainThread([&count] { ++count; }, i % 2 * 0.1f);
      throw std::runtime_error("swallowed");
    });
  }
  EXPECT_TRUE(RunUntil([&] { return count == kEach * Loom::MaxThreads; }, 1e6));
}

TEST_F(ThreadedLoom, ANinthBackgroundActionWaitsForAPlace) {
  std::latch gate(1);
  std::atomic<bool> opened = false;
  for (int worker = 0; worker < Loom::MaxThreads; ++worker) Loom::RunAsync([&] { gate.wait(); });
  const std::jthread opener([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    opened = true;
    gate.count_down();
  });
  Loom::RunAsync([] {});
  EXPECT_TRUE(opened);
  engine.reset();
}

TEST_F(ThreadedShare, TheSwitchStateIsReplayedAndClosedByAnAudit) {
  Device(R"({"share": {"balance": 2.5}})");
  Boot();
  Tracked first, second;
  std::vector<ShareEvent> heard;
  SdkShare::AddListener(first, [](auto) {});
  Step();
  for (int twice = 0; twice < 2; ++twice)
    SdkShare::AddListener(second, [heard = &heard](auto event) { heard->push_back(event); });
  Device(R"({"ab": {"audit_mode": {"audit_mode_state": 1}}})");
  Step();
  EXPECT_THAT(heard, ElementsAre(ShareEvent{.shareType = ShareType::StateChage, .withdrawBalance = 2.5},
                                 ShareEvent{.shareType = ShareType::StateChage,
                                            .shareSwitchOpen = false,
                                            .withdrawBalance = 2.5}));

  TakeNativeCalls();
  SdkShare::setFissionGameWithIDs({4, 2});
  EXPECT_THAT(TakeNativeCalls("SetKeyVal"),
              ElementsAre(R"(SetKeyVal["ShareAppSwitch","false"])",
                          R"(SetKeyVal["setFissionGameWithIDs","{\"gameIDs\":[4,2]}"])"));
}

TEST_F(ThreadedShare, ARewardThatNobodyHeardIsDeliveredOnce) {
  StartOn(Platform::Editor);
  Boot();
  Tracked gone, next, last;
  SdkShare::AddListener(gone, [](auto) {});
  SdkShare::RemoveListener(gone);
  SdkShare::EnterShare(1);

  int rewards = 0;
  const auto count = [rewards = &rewards](const ShareEvent& event) {
    *rewards += event.shareType == ShareType::RewardAnim;
  };
  SdkShare::AddListener(next, count);
  SdkShare::AddListener(last, count);
  EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace plummet
