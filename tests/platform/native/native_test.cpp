/*
 * Calls the Java bridge as the game does, with StandIn answering, and lets a process crash to read
 * the report it leaves. Events of an advertisement reach the listener on another thread, after a
 * delay counted in played time. A patch changes the answers for the calls that follow it.
 */
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/native/crash_reporter.h"
#include "platform/native/stand_in.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace plummet {
namespace {

using namespace testing;

class ThreadedStandIn : public EngineTest {
 protected:
  static JavaRef Bridge() {
    // The result is dropped: the call is there so that StandIn exists before its class is looked
    // up.
    StandIn::Get();
    return Java::Class("plummet.sdk.Bridge").Field<JavaRef>("sInstance");
  }

  JavaRef AdListener() {
    JavaRef listener = Java::NewProxy("plummet.sdk.AdListener");
    for (const char* event : {"OnAdShow", "OnRewarded", "OnAdClosed", "OnAdFail"}) {
      // The capture notes the thread that builds the listener, and each event must come from a
      // different one.
      listener->Define(event, [this, event, main = std::this_thread::get_id()](int) {
        EXPECT_NE(std::this_thread::get_id(), main);
        heard.push_back(event);
      });
    }
    return listener;
  }

  std::vector<std::string> heard;
};

TEST_F(ThreadedStandIn, PlaysAnAdvertisementAfterItsSeconds) {
  const JavaRef bridge = Bridge();
  StandIn::Get().Patch(R"({"ads": {"seconds": 2}})");
  bridge->Call("Load2ShowRewardAd", 3, "", AdListener());
  Run(1.9);
  EXPECT_THAT(heard, IsEmpty());
  Run(0.2);
  EXPECT_THAT(heard, ElementsAre("OnAdShow", "OnRewarded", "OnAdClosed"));
}

TEST_F(ThreadedStandIn, DropsWhatIsStillWaitingWhenTheGameEnds) {
  const JavaRef bridge = Bridge();
  bridge->Call("Load2ShowRewardAd", 3, "", AdListener());
  KillAndRestart();
  // The list belongs to the fixture and outlives the restart, so an event that was still delivered
  // would show up here.
  Step(2);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ThreadedStandIn, RefusesABadPatchWhole) {
  // The third patch joins a valid change to an invalid one. The network must still be up after the
  // loop, which shows that the valid half was not applied either.
  for (const char* patch : {"{", "[]", R"({"Is": {"NetworkOk": false}, "ads": {"outcome": "maybe"}})",
                            R"({"Is": {"NetworkOk": 0}})", R"({"ab": 3})", R"({"ads": {"seconds": -1}})"}) {
    EXPECT_ANY_THROW(StandIn::Get().Patch(patch)) << patch;
  }
  EXPECT_TRUE(Bridge()->Call<bool>("Is", "NetworkOk"));
}

TEST_F(ThreadedStandIn, SpeaksTheEnvironmentsLanguageUnlessTheProfileNamesOne) {
  setenv("LANG", "es_MX.UTF-8", 1);
  // Only the part before the underscore counts as the language.
  EXPECT_EQ(Bridge()->Call<std::string>("getString", "SysLanguageCode", ""), "es");
  StandIn::Get().Patch(R"({"getString": {"SysLanguageCode": "zh"}})");
  EXPECT_EQ(Bridge()->Call<std::string>("getString", "SysLanguageCode", ""), "zh");
}

// In turn: an unknown method, an argument of the wrong type, one argument too many, the wrong
// result type and an unknown interface.
TEST_F(ThreadedStandIn, RejectsCallsThatDoNotFit) {
  EXPECT_ANY_THROW(Bridge()->Call("Fly"));
  EXPECT_ANY_THROW(Bridge()->Call("LoadAd", "two"));
  EXPECT_ANY_THROW(Bridge()->Call("LoadAd", 2, 3));
  EXPECT_ANY_THROW(Bridge()->Call<int>("Is", "NetworkOk"));
  EXPECT_ANY_THROW(Java::NewProxy("plummet.sdk.Nobody"));
}

// The dying test runs again in a fresh process: a fork would copy whatever lock one of the engine's
// threads holds at that moment, the allocator's included, and could wait on it for ever. The fresh process
// plays in a folder that this one names, beside its own, and leaves its report there.
class CrashReporterDeathTest : public EngineTest {
 protected:
  static constexpr const char* kFolderVariable = "PLUMMET_TEST_DYING_FOLDER";

  // The variable tells the two processes apart. The parent finds it unset and sets it, and the
  // child inherits it. The child switches folders here, before SetUp runs.
  CrashReporterDeathTest() {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (const char* named = std::getenv(kFolderVariable)) {
      // The child dies by a signal and runs no destructors, so it removes its unused folder now.
      std::filesystem::remove_all(scratch);
      scratch = named;
      options.saveFolder = scratch / "save";
      options.assetFolders = {scratch / "assets"};
    } else {
      setenv(kFolderVariable, dying.c_str(), 1);
    }
  }
  // Left set, the variable would make a later case of this class in the same process take itself
  // for the child.
  ~CrashReporterDeathTest() override { unsetenv(kFolderVariable); }

  const std::filesystem::path dying = scratch / "dying";
};

TEST_F(CrashReporterDeathTest, LeavesAReportAndStillDies) {
  CrashReporter::Start("app-7");
  CrashReporter::EnableExceptionHandler();
  // An exception that escapes a std::thread calls std::terminate, which aborts and raises SIGABRT.
  const auto crash = [] { std::thread([] { throw std::runtime_error("tower fell"); }).join(); };
  EXPECT_EXIT(crash(), KilledBySignal(SIGABRT), "");
  EXPECT_THAT(ReadFile(dying / "save" / CrashReporter::kFileName).value_or(""),
              AllOf(HasSubstr("app-7"), HasSubstr("tower fell"), HasSubstr("ABRT")));
}

}  // namespace
}  // namespace plummet
