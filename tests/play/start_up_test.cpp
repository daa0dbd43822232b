/*
 * Boots the whole game on a simulated device and follows it from launch to the first tower. The
 * helpers of the fixture wait for the main scene and turn the journal of native calls into plain
 * strings. On top of them the tests compare the start on three platforms, the exact order of
 * native calls on a first and a second Android launch, and the path through the privacy question.
 */
#include "app/boot.h"
#include "platform/core/time.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "play/play.h"

namespace plummet {
namespace {

using namespace testing;

// The whole game, from its loading screen to its first tower.
class StartUp : public Play {
 protected:
  // Seconds since the launch.
  double AwaitMainScene() {
    Await("the main scene", [] { return Scenes::Current() == "MainScene"; });
    // Read before the extra Step, so the result is the moment the scene appeared and not the
    // moment this helper returns.
    const double seconds = Time::Now();
    Step(2);
    return seconds;
  }

  // As in `Jump["Market",""]`. Features read their A/B values whenever they need them, so those are left out.
  std::vector<std::string> TakeNativeStory() {
    std::vector<std::string> calls;
    for (const auto& call : TakeEvents(Journal::Entry::Kind::Native)) {
      // The arguments are a JSON array in text form, and the closing quote in the prefix limits
      // the match to calls whose first argument is exactly AbContent.
      if (!call.args.starts_with(R"(["AbContent")")) calls.push_back(call.text + call.args);
    }
    return calls;
  }
};

TEST_F(StartUp, EveryPlatformReachesTheTowerAfterFourSecondsWithItsOwnSaves) {
  const std::pair<Platform, std::string> cases[] = {{Platform::Android, "__Option_"},
                                                    {Platform::IPhone, "__PlaceOption_"},
                                                    {Platform::Editor, "__Option_"}};
  for (const auto& [platform, prefix] : cases) {
    SCOPED_TRACE(static_cast<int>(platform));
    options.platform = platform;
    // The prefix check below goes through all preferences, so an "__Option_" key left over from
    // the Android round would fail the iPhone round.
    Uninstall();
    Boot();
    EXPECT_NEAR(AwaitMainScene(), 4, 0.1);
    EXPECT_TRUE(IsOpen("MainView"));
    EXPECT_GT(BlocksLeft(), 0);
    EXPECT_EQ(Preferences::GetInt("start_page_enterAgree"), 1);
    // Two booleans are compared: Android must have recorded native calls, the other two platforms
    // none.
    EXPECT_EQ(TakeNativeStory().empty(), platform != Platform::Android);

    Pause();
    EXPECT_TRUE(Preferences::Has(prefix + "Reward.RewardData"));
    for (const auto& [key, value] : Preferences::All()) {
      // Keys without the two underscores, such as start_page_enterAgree, pass under any prefix.
      EXPECT_TRUE(!key.starts_with("__") || key.starts_with(prefix)) << key;
    }
  }
}

TEST_F(StartUp, AndroidHearsOfEachStepAndShowsItsOpenAdvertisementFromTheSecondLaunch) {
  // Without the earning features no guide adds its own events.
  Device(R"({"Is": {"AllowGameFun": false}, "getString": {"SysLanguageCode": "en"}})");
  for (const bool isFirstLaunch : {true, false}) {
    std::vector<std::string> story;
    // Appends a stretch of the expected calls, or leaves it out when happen is false, so one list
    // in launch order serves both rounds.
    const auto then = [&](std::vector<std::string> calls, bool happen = true) {
      if (happen) story.insert(story.end(), calls.begin(), calls.end());
    };
    then({R"(On["GameInit"])", R"(getString["TestConfig",""])", R"(SetKeyVal["testMode","0"])",
          R"(Is["AllowGameFun"])", R"(AddAbListener["eid","plummet.sdk.AbListener"])",
          R"(getString["TestConfig",""])", R"(SetKeyVal["applog","0"])", R"(getString["CrashReportId",""])"});
    then({"LoadAd[1]"}, !isFirstLaunch);
    then({R"(getString["AppName",""])", R"(Track[512,"s_load",""])"});
    then({R"(getString["SysLanguageCode",""])", R"(SetKeyVal["AppLanguageCode","en"])"}, isFirstLaunch);
    then({R"(Is["InitNtpTime"])", R"(getLong["CurrentNtpTime"])", R"(Is["LoadingReady"])",
          R"(Track[512,"s_load_end",""])", R"(On["GameEnter"])", "LoadAd[2]", "LoadAd[3]"});
    then({"HadCache[1]", "HadCache[1]", R"(Load2ShowAd[1,"ext_key1,fl_0#","plummet.sdk.AdListener"])"},
         !isFirstLaunch);
    then({R"(Track[512,"s_index",""])"});

    Boot();
    AwaitMainScene();
    // The match is exact in order and number, so a call that is added, dropped or moved in the
    // start must be changed in the list above too.
    EXPECT_THAT(TakeNativeStory(), ElementsAreArray(story));
    QuitAndRestart();
  }
}

TEST_F(StartUp, APlayerWhoUnticksTheBoxIsAskedAndThenLetIn) {
  Boot();
  Tap("m_btn");
  AwaitDialog("LoadingPrivacyDialog");
  EXPECT_NEAR(Time::Now(), 4, 0.1);
  Tap("m_btnYes");
  AwaitMainScene();
  Run(0.5);
  EXPECT_FALSE(FindShown("m_btnYes"));
  EXPECT_TRUE(IsOpen("MainView"));
}

}  // namespace
}  // namespace plummet
