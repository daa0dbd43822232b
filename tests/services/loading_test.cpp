/*
 * Follows the loading screen from launch to the main scene in simulated time. How long it takes
 * depends on stored consent, on the native layer being ready and on the platform, so the tests set
 * these first and then read the clock when the scene changes. The consent dialog opens from m_btn,
 * and its answer is stored in the preferences, which outlive KillAndRestart.
 */
#include "platform/automation/ui_queries.h"
#include "platform/core/time.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "platform/ui/widgets/progress_bar.h"
#include "platform/ui/widgets/text.h"
#include "services/loading/privacy_dialog.h"
#include "support/services_test.h"

namespace plummet {
namespace {

using namespace testing;

class Loading : public ServicesTest {
 protected:
  void Launch() {
    WriteAsset("Scenes/MainScene.json", "{}");
    Scenes::Open("LoadingScene");
    Step();
  }

  // Seconds since the launch.
  double RunToMainScene() {
    EXPECT_TRUE(RunUntil([] { return Scenes::Current() == "MainScene"; }));
    return Time::Now();
  }

  void Tap(std::string_view path) { TapAt(CenterOf(Shown(path))); }

  void AwaitConsentDialog() {
    ASSERT_TRUE(RunUntil(LoadingPrivacyDialog::isShowing));
    // Lets the dialog finish opening before anything in it is tapped.
    Run(0.5);
  }

  static int StoredConsent() { return Preferences::GetInt("start_page_enterAgree"); }
};

// Rather than a loading bar that never ends.
TEST_F(Loading, AMainSceneThatCannotBeMadeStopsTheGameWithOneLine) {
  for (const char* spoilt : {"{", R"({"preload": 5})", R"({"components": {"Nothing": {}}})"}) {
    SCOPED_TRACE(spoilt);
    Launch();
    // Written after the launch, because Launch itself writes a good scene. The three are JSON cut
    // short, a preload of the wrong type and a component that does not exist.
    WriteAsset("Scenes/MainScene.json", spoilt);
    try {
      Run(10);
      ADD_FAILURE() << "the loading screen stays";
    } catch (const FatalError& fatal) {
      EXPECT_THAT(fatal.text, AllOf(StartsWith("The game cannot start: "), HasSubstr("Scenes/MainScene")));
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
    KillAndRestart();
  }
}

TEST_F(Loading, TheFirstLaunchWaitsForTheNativeLayerAndLaterOnesDoNot) {
  // The order matters: the first round stores the consent, which brings the second down from 16
  // seconds to 4, though the native layer is not ready in either.
  for (const int seconds : {16, 4}) {
    Device(R"({"Is": {"LoadingReady": false}})");
    Launch();
    EXPECT_EQ(FindShown("m_btn") != nullptr, seconds == 16) << "the box is shown until consent is stored";
    EXPECT_NEAR(RunToMainScene(), seconds, 0.1);
    EXPECT_THAT(TakeNativeCalls("Track"),
                ElementsAre(R"(Track[512,"s_load",""])", R"(Track[512,"s_load_end",""])"));
    KillAndRestart();
  }
  EXPECT_EQ(Preferences::GetInt("start_page_enterGameCount"), 2);
  EXPECT_EQ(StoredConsent(), 1);
}

TEST_F(Loading, AReadyNativeLayerShortensTheBarWhichNeverRunsBackwards) {
  Device(R"({"Is": {"LoadingReady": false}})");
  Launch();
  Run(3.5);
  Device(R"({"Is": {"LoadingReady": true}})");
  double value = 0;
  // The layer became ready at 3.5 seconds, so the bar ends at about 8 instead of 16. The time
  // limit inside also ends the loop if the bar stays.
  while (const ui::Widget* bar = FindShown("m_proBar")) {
    const double now = static_cast<const ui::ProgressBar*>(bar)->GetValue();
    // std::exchange stores the new value and hands back the old one, so each frame is compared
    // with the one before.
    ASSERT_GE(now, std::exchange(value, now));
    ASSERT_LT(Time::Now(), 8.1);
    Step();
  }
  EXPECT_GE(value, 99);
  EXPECT_GT(Time::Now(), 7.9);
}

TEST_F(Loading, WithoutConsentTheDialogInsistsAndDecliningQuits) {
  Launch();
  Tap("m_btn");
  AwaitConsentDialog();
  Tap("btnClose");
  EXPECT_FALSE(LoadingPrivacyDialog::isShowing());
  // Closing is no answer: the dialog comes back by itself, and the game does not quit.
  AwaitConsentDialog();
  EXPECT_FALSE(Application::Get().quitRequested);
  Tap("m_btnNo");
  EXPECT_TRUE(Application::Get().quitRequested);
  EXPECT_EQ(StoredConsent(), 0);
  EXPECT_EQ(Scenes::Current(), "LoadingScene");
}

TEST_F(Loading, AcceptingInTheDialogLetsThePlayerInAtOnce) {
  StartOn(Platform::Editor);
  Launch();
  Tap("m_btn");
  AwaitConsentDialog();
  Tap("m_btnNo");
  EXPECT_FALSE(Application::Get().quitRequested) << "only on Android";
  AwaitConsentDialog();
  Tap("m_btnYes");
  const double accepted = Time::Now();
  // The main scene follows within 0.1 seconds of accepting, without waiting for the rest of the
  // bar.
  EXPECT_NEAR(RunToMainScene(), accepted, 0.1);
  EXPECT_EQ(StoredConsent(), 1);
  EXPECT_TRUE(SPlayer::isRunning());
  EXPECT_TRUE(World::Get().FindByName("[AutomationObject]")) << "the editor logs";
}

TEST_F(Loading, TheIPhoneNeverAsks) {
  StartOn(Platform::IPhone);
  Launch();
  EXPECT_FALSE(FindShown("m_btn"));
  EXPECT_NEAR(RunToMainScene(), 4, 0.1);
  EXPECT_FALSE(World::Get().FindByName("[AutomationObject]"));
}

TEST_F(Loading, ItsLinksOpenTheirPagesInAnyLanguage) {
  Device(R"({"getString": {"SysLanguageCode": "es", "AppName": "Torre"}})");
  Launch();
  EXPECT_THAT(TextOf(Shown("gText")), AllOf(HasSubstr("Torre"), Not(HasSubstr("Welcome"))));
  auto& line = *Shown("textNo").As<ui::Text>();
  EXPECT_THAT(line.ShownText(), HasSubstr("privacidad"));
  // LinkBox is in the text's own coordinates, so its centre is converted to the screen before the
  // tap.
  for (const char* tag : {"PP", "TT"}) TapAt(line.LocalToScreen(line.LinkBox(tag).Center()));
  EXPECT_THAT(TakeNativeCalls("Jump"),
              ElementsAre(R"(Jump["PrivacyCenter",""])", R"(Jump["TermsUseCenter",""])"));
}

}  // namespace
}  // namespace plummet
