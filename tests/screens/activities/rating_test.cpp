/*
 * Covers the star rating dialog that follows the first award level: where each choice leads, and
 * whether the dialog may be shown again. Every test enters through LeaveTheFirstAwardLevel and
 * most finish by asking EvaluatePresenter, whose answer has to hold across a restart.
 */
#include "activity_test.h"
#include "platform/storage/preferences.h"
#include "screens/race/race_data.h"
#include "screens/rating/rating_presenter.h"

namespace plummet {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class RatingTest : public ActivityTest {
 protected:
  // Resets awardlevel to 0 so that leaving counts as the first time, then gives the dialog a
  // second to open.
  void LeaveTheFirstAwardLevel() {
    LaunchAt(4);
    Run(2);
    Progress().awardlevel = 0;
    GameMgr::Get().LeaveAwardLevel();
    Run(1);
  }
  static ResultCode Allowed() { return EvaluatePresenter::Instance().AllowShowEvaluate(); }
};

TEST_F(RatingTest, FiveStarsLeadToTheStore) {
  LeaveTheFirstAwardLevel();
  Tap("EvaluateDialog/star_gray5");
  Tap("EvaluateDialog/m_btnGp");
  EXPECT_THAT(TakeNativeCalls("Jump"), ElementsAre(HasSubstr("Market")));
  QuitAndRestart();
  EXPECT_EQ(Allowed(), ResultCode::Error);
}

TEST_F(RatingTest, FewerLeadToFeedbackAndOnlyTheFirstChoiceCounts) {
  LeaveTheFirstAwardLevel();
  Tap("EvaluateDialog/star_gray3");
  // Taps by position after three stars were chosen. The fourth star staying transparent shows that
  // the first choice stands.
  TapAt(CenterOf(Shown("star_gray5")));
  Run(1);
  EXPECT_EQ(Shown("star_3").Alpha(), 1);
  EXPECT_EQ(Shown("star_4").Alpha(), 0);
  Tap("EvaluateDialog/m_btnFeedback");
  EXPECT_THAT(TakeNativeCalls("Jump"), ElementsAre(HasSubstr("Email")));
}

TEST_F(RatingTest, TheChosenStarsOutlastAKill) {
  LeaveTheFirstAwardLevel();
  Tap("EvaluateDialog/star_gray3");
  // Neither follow-up button was pressed, so the star tap alone must have been kept.
  KillAndRestart();
  EXPECT_EQ(Allowed(), ResultCode::Error);
}

TEST_F(RatingTest, ClosingItUnratedKeepsItAvailableAndLetsTheRaceBegin) {
  TimeLimitData race;
  // Leaving level 4 reaches level 5, where this race is due, so both dialogs want to open and the
  // race has to wait.
  race.trigglelevel = 5;
  Preferences::Set("FrsitTimeLimit", "FrsitTimeLimit");
  Store(race);
  LeaveTheFirstAwardLevel();
  EXPECT_FALSE(IsOpen("TimeLimitView"));
  // Drops earlier tracking calls so that the match below can only come from closing.
  TakeNativeCalls("Track");
  Tap("EvaluateDialog/btnClose");
  EXPECT_THAT(TakeNativeCalls("Track"), Contains(HasSubstr(R"("rate_close","eb_key1,1#eb_key2,2)")));
  EXPECT_TRUE(IsOpen("TimeLimitView"));
  EXPECT_EQ(Allowed(), ResultCode::Ok);

  Switches(R"({"fun_rate_switch": 2})");
  QuitAndRestart();
  EXPECT_EQ(Allowed(), ResultCode::Evaluate_Ab_Close);
}

}  // namespace
}  // namespace plummet
