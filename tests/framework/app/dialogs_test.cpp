/*
 * Drives dialogs through their whole life by touch and by code: opening, animation, closing,
 * fading out and removal. The small dialogs write their hooks into one shared string, so a test
 * can compare the exact order of calls. While a dialog is open the game does not run. The tests
 * also cover the waiting list, which opens dialogs one after another, and dialogs whose content
 * cannot be built.
 */
#include <fmt/core.h>

#include "framework/app/dialogs/dialog_manager.h"
#include "framework/app/saves/data_manager.h"
#include "platform/automation/ui_queries.h"
#include "platform/ui/packages.h"
#include "platform/ui/stage.h"
#include "platform/ui/widgets/text.h"
#include "support/root_test.h"

namespace plummet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// One string for all the dialogs, so calls of different ones appear in their true order.
std::string& Calls() { return Single<std::string>(); }

struct Purse {
  static constexpr std::string_view kFullName = "Test.GiftPurse";
  void Describe(Record& member) { member("gold", gold); }

  int gold = 0;
};

SDataOption<Purse>& SavedPurse() { return SDataManager::GetOption<Purse>(); }

class Gift : public SDialogX<Gift> {
 public:
  static constexpr std::string_view kName = "Gift";
  // Receives the arguments of OpenDialog; without any, the gift is worth 0.
  void InitData(int gold) { gold_ = gold; }
  using SDialog::AddButtonClick;

 private:
  void OnInit() override { SetContentWith("Test", "gift", FixMode::Center); }
  void OnEnter() override { Calls() += "enter "; }
  // The last argument is the time in seconds during which further taps on the button are ignored.
  void InitTouchListener() override { AddButtonClick("claim", &Gift::Claim, 0.5f); }
  void OnTouchModalLayer() override { Calls() += "outside "; }
  void OnClose() override { Calls() += "close "; }
  void OnExit() override { Calls() += "exit "; }

  void Claim() {
    SavedPurse().data.gold += gold_;
    // Only marks the record as changed. It reaches the store later, which is why the kill test
    // pauses first.
    SavedPurse().SetDirty();
  }

  int gold_ = 0;
};

struct Page : SDialogX<Page> {
  static constexpr std::string_view kName = "Page";
  // Lets a test name a component that does not exist, so the same class can open well or fail.
  void InitData(std::string component) { item = component; }
  void OnInit() override { SetContentWith("Test", item, FixMode::Full); }

  std::string item = "gift";
};

class Dialogs : public RootTest {
 protected:
  void BeforeBoot() override {
    // Gift connects nothing to closeButton itself, yet a tap on it closes the dialog: the base
    // class finds it inside "frame".
    WriteAsset("uibundles/Test/gift.json", R"({"size": [800, 600], "children": [
        {"name": "frame", "children": [{"name": "closeButton", "kind": "button", "rect": [680, 0, 120, 120]}]},
        {"name": "claim", "kind": "button", "rect": [200, 400, 400, 140]}]})");
  }

  void Tap(std::string_view path) { TapAt(CenterOf(Shown(path))); }
};

// The first tap gives 50, the second comes too early and is ignored, and the third, half a second
// later, makes 100. The game runs again as soon as the close begins, and after the fade no widget
// may be left over. The pause writes the record before the kill.
TEST_F(Dialogs, AGiftClaimedByTouchSurvivesAKillInTheBackground) {
  Run(1);
  const int widgets = ui::Stage::CountWidgets();
  Gift::OpenDialog(50);
  EXPECT_FALSE(SPlayer::isRunning());
  Run(0.5);
  Tap("Gift/claim");
  Tap("Gift/claim");
  EXPECT_EQ(SavedPurse().data.gold, 50);
  Run(0.5);
  Tap("Gift/claim");
  Tap("Gift/closeButton");
  EXPECT_TRUE(SPlayer::isRunning());
  Run(0.3);
  EXPECT_EQ(Calls(), "enter close exit ");
  EXPECT_EQ(ui::Stage::CountWidgets(), widgets);

  Pause();
  KillAndRestart();
  EXPECT_EQ(SavedPurse().data.gold, 100);
}

// The warming of screens stands still with the game: a dialog's frames are dear already.
TEST_F(Dialogs, WarmingWaitsWhileADialogIsOpen) {
  draws = true;
  int built = 0;
  // Counts how often the builder is called, so 0 after a whole second shows that warming has not
  // begun.
  ui::Packages::Warm([&]() -> ui::Widget& {
    ++built;
    auto& panel = ui::Make<ui::Panel>();
    for (int row = 0; row < 30; ++row) panel.Add(ui::Make<ui::Text>()).SetText(fmt::format("row {}", row));
    return panel;
  });
  Gift::OpenDialog();
  Run(1);
  EXPECT_EQ(built, 0);
  SDialogManager::CloseAllDialog();
  Run(0.5);
  EXPECT_GT(built, 0);
}

// At 0.3 seconds the opening animation still blocks touches; at 0.5 it is over. Closing blocks
// them at once, so only the first of the two taps beside the dialog is heard.
TEST_F(Dialogs, TouchesCountOnlyBetweenTheTwoAnimations) {
  Gift& gift = Gift::OpenDialog(1);
  Run(0.3);
  EXPECT_FALSE(IsReachable(Shown("claim")));
  Run(0.2);
  EXPECT_TRUE(IsReachable(Shown("claim")));
  EXPECT_FLOAT_EQ(Shown("DialogModalLayer").Alpha(), 0.8f);
  TapAt({10, 10});
  gift.Close();
  EXPECT_FALSE(IsReachable(Shown("claim")));
  TapAt({10, 10});
  EXPECT_EQ(Calls(), "enter outside close ");
}

TEST_F(Dialogs, AClassIsOpenOnceButMayReopenWhileItFadesOut) {
  const Handle<Gift> first = Gift::OpenDialog();
  // Opening a class that is already open gives back the same dialog, without a second "enter".
  EXPECT_EQ(&Gift::OpenDialog(), first.Get());
  Page::OpenDialog();
  first->Close();
  first->Close();
  // Page is still open, so the end of Gift does not start the game.
  EXPECT_FALSE(SPlayer::isRunning());

  const Handle<Gift> second = Gift::OpenDialog();
  // The handle shows that the first dialog still exists while it fades, beside a new one of the
  // same class. It becomes empty once the fade is over, and the one "exit" is that of the first.
  EXPECT_TRUE(first && first != second);
  Run(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(Calls(), "enter close enter exit ");
  EXPECT_THAT(SDialogManager::OpenNames(), ElementsAre("Page", "Gift"));
  SDialogManager::CloseAllDialog();
  EXPECT_TRUE(SPlayer::isRunning());
}

// The step runs a frame during the fade, when the object still exists, so the listener must have
// been removed by the close itself.
TEST_F(Dialogs, ListenersEndWithTheCloseNotWithTheFade) {
  Gift& gift = Gift::OpenDialog();
  SPlayer::listener().OnUpdate(gift, [] { ADD_FAILURE(); });
  gift.Close();
  Step();
}

TEST_F(Dialogs, AWaitingOneOpensASecondAfterTheLastHasClosed) {
  Page::OpenDialog();
  SDialogManager::AddDialogToWaitList([] { Gift::OpenDialog(); });
  SDialogManager::AddDialogToWaitList([] { Page::OpenDialog(); });
  SDialogManager::InsertDialogToWaitList([] { Calls() += "first "; }, 0);
  Run(2);
  SDialogManager::CloseDialog<Page>();
  Run(0.9);
  EXPECT_EQ(Calls(), "");
  Run(0.2);
  EXPECT_EQ(Calls(), "first enter ");
  Run(2);
  EXPECT_FALSE(Page::isShowing());
}

TEST_F(Dialogs, BothFitsFollowTheWindow) {
  const Gift& gift = Gift::OpenDialog();
  const Page& page = Page::OpenDialog();
  // The stage keeps its width of 1080, so a window of 540 by 1170 becomes a stage of 1080 by 2340.
  // Its middle is where the centred dialog must lie, and its size is what the full one must take.
  engine->Resize({540, 1170});
  Run(1);
  EXPECT_EQ(gift.Box().Center(), Vec2(540, 1170));
  EXPECT_EQ(page.contentPane().Size(), Vec2(1080, 2340));
  EXPECT_EQ(Shown("DialogModalLayer").Size(), Vec2(1080, 2340));
}

// The failure must also take away the modal layer, which would otherwise cover the game, and must
// lift the pause.
TEST_F(Dialogs, OneThatFailsToOpenLeavesTheGameRunning) {
  Page::OpenDialog("missing");
  Run(0.3);
  EXPECT_TRUE(SPlayer::isRunning());
  EXPECT_FALSE(Page::isShowing());
  EXPECT_FALSE(FindShown("DialogModalLayer"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The dialog Page cannot be made")));
}

struct Spoilt : SDialogX<Spoilt> {
  static constexpr std::string_view kName = "Spoilt";
  void OnInit() override { SetContentWith("Test", "missing", FixMode::Center); }
  void OnClose() override { Calls() += "close "; }
  void OnUnmade() override { Calls() += "unmade "; }
};

// What waits for its close goes on, once for each opening, and it is said once.
TEST_F(Dialogs, OneThatCannotBeMadeIsClosedAtOnceAndNotTriedAgain) {
  int closes = 0;
  for (int opening = 0; opening < 3; ++opening) {
    // The dialog has already closed when OpenDialog returns, but the reference can still be used
    // here. The listener comes too late and is not called.
    Spoilt::OpenDialog().onClose.Connect(Owner::App(), [&] { ++closes; });
    SDialogManager::AddDialogToWaitList([] { Spoilt::OpenDialog(); });
    // Longer than the second that the waiting list needs, so each round makes two openings: one
    // direct and one from the list. Three rounds give the six pairs of calls below.
    Run(1.5);
  }
  EXPECT_EQ(Calls(), "close unmade close unmade close unmade close unmade close unmade close unmade ");
  EXPECT_EQ(closes, 0) << "it had closed before the opener could listen";
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The dialog Spoilt cannot be made")));
  EXPECT_TRUE(SPlayer::isRunning());
  EXPECT_FALSE(SDialogManager::hasAnyDialog());
  Gift::OpenDialog(1);
  EXPECT_TRUE(Gift::isShowing()) << "the others open as before";
}

TEST_F(Dialogs, AMissingButtonIsReported) {
  // A wrong name gives a false result and an error instead of an exception.
  EXPECT_FALSE(Gift::OpenDialog().AddButtonClick("nothing", [] {}));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not found button:Gift, in:ui://Test/gift")));
}

}  // namespace
}  // namespace plummet
