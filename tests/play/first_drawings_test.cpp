#include "framework/app/dialogs/dialog_manager.h"
#include "platform/render/gpu/mixes.h"
#include "screens/quiet_play.h"

namespace plummet {
namespace {

using namespace testing;

// The screens, drawn frame by frame as on a phone. Each mix of program, state and kind of picture that one
// of them draws must have been rehearsed under the loading screen, or the driver would stall the frame that
// first shows it while it builds code for that mix.
class FirstDrawings : public QuietPlay {
 protected:
  void SetUp() override {
    QuietPlay::SetUp();
    Earning(true);
    Switches(R"({"daily_spin": 1})");
    draws = true;
  }

  void Visit(const std::string& button) {
    Tap(button);
    Run(1.5);
    SDialogManager::CloseAllDialog();
    Run(1);
  }
};

TEST_F(FirstDrawings, NoScreenDrawsAMixThatTheLoadingScreenLeftOut) {
  LaunchAt(7);
  EXPECT_TRUE(Mixes::Get().IsRehearsed());
  for (const char* button :
       {"MainView/_setbtn", "MainView/_shop", "MainView/_rdeem", "MainView/_skins", "MainView/_spin"}) {
    Visit(button);
  }
  Tap("MainView/_card");
  Run(1);
  Tap("_claim");
  Run(2);

  DiePastHalfway();
  Run(1.4);
  Tap("_nothanks");
  Run(2);
  Tap("_restart");

  WinLevel();
  Run(3.2);
  Tap("GetAwardView/claim");
  RunUntilLevel(8);
  WinLevel();
  PickChest();
  Run(3);
  Tap("btnClaim");
  Run(3);
  Tap("BounsView/_continue");
  RunUntilLevel(9);
  EXPECT_THAT(Mixes::Get().Late(), IsEmpty());
}

}  // namespace
}  // namespace plummet
