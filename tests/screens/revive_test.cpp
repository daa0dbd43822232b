/*
 * Kills the ball at level 9 and checks the ways on from there: a revival by card or by video, or
 * the score and a restart. GameOverView offers the revival while its countdown runs, and
 * SettleView follows when it runs out. The last two tests cover how cards are bought or given.
 */
#include "framework/app/ui/full_screen.h"
#include "game/game_manager.h"
#include "screens/quiet_play.h"

namespace plummet {
namespace {

using enum RewardItemType;
using testing::Contains;

class Revive : public QuietPlay {
 protected:
  static constexpr int kLevel = 9;
  static bool IsAlive() { return GameMgr::Get().PlayerMgr.Ball() != nullptr; }
};

TEST_F(Revive, ACardBringsTheBallBackToTheSameTower) {
  LaunchAt(kLevel);
  Give(Amazon, 2);
  DiePastHalfway();
  const int left = BlocksLeft();
  EXPECT_EQ(TextAt("GameOverView/_continue/_count"), "2");
  EXPECT_FALSE(FindShown("_audio"));
  Tap("GameOverView/_continue");
  Run(4);
  EXPECT_TRUE(IsAlive());
  EXPECT_EQ(BlocksLeft(), left);
  EXPECT_EQ(TextAt("MainView/_card"), "1");
  EXPECT_FALSE(IsOpen("SettleView"));
  EXPECT_THAT(TakeTracked(), Contains("level_revival"));
}

TEST_F(Revive, TheOfferLetsTheShardsBeSeenAndStillShowsItsThree) {
  LaunchAt(kLevel);
  DiePastHalfway();
  const ui::Widget& offer = Shown("GameOverView/GameOverView");
  Run(0.15);
  Run(0.15);
  // A sum of 0 shows that offer and dimming are both still absent 0.3 seconds after the death. At
  // 0.6 seconds the count must still read 3, so this delay costs the player nothing of it.
  EXPECT_EQ(offer.Alpha() + ModalDimming(), 0);
  Run(0.3);
  EXPECT_GT(offer.Alpha(), 0.9f);
  EXPECT_GT(ModalDimming(), 0.7f);
  EXPECT_EQ(TextAt("GameOverView/_count"), "3");
  EXPECT_EQ(Shown("_goalcount").Alpha(), 0);
}

TEST_F(Revive, TheCountdownWaitsForASlowVideoAndGoesOnWithoutAReward) {
  LaunchAt(kLevel);
  for (const std::string outcome : {"close", "fail", "reward"}) {
    SCOPED_TRACE(outcome);
    // The video lasts 6 seconds, longer than the countdown. At 5.5 the offer is still open, and by
    // 9.5 the close and the failure have run out into the score, while the reward has revived the
    // ball.
    Videos(outcome, 6);
    DiePastHalfway();
    EXPECT_FALSE(FindShown("GameOverView/_continue"));
    Tap("_audio");
    Run(5.5);
    EXPECT_TRUE(IsOpen("GameOverView"));
    Run(4);
    EXPECT_EQ(IsAlive(), outcome == "reward");
    EXPECT_EQ(IsOpen("SettleView"), !IsAlive());
    if (!IsAlive()) Tap("_restart");
    Run(0.5);
  }
}

TEST_F(Revive, TheOfferRunsOutIntoTheScoreAndADoubleTapRestartsOnce) {
  LaunchAt(kLevel);
  const int blocks = BlocksLeft();
  DiePastHalfway();
  // The score is the number of blocks broken before the death, taken here because the restart
  // refills the tower.
  const std::string score = std::to_string(blocks - BlocksLeft());
  Run(2.5);
  EXPECT_EQ(TextAt("GameOverView/_count"), "1");
  Run(0.7);
  ASSERT_TRUE(IsOpen("SettleView"));
  EXPECT_FALSE(IsOpen("GameOverView"));
  Run(2);
  EXPECT_EQ(TextAt("_score"), score);
  EXPECT_EQ(TextAt("_best"), score);

  const Vec2 besideTheDialog{270, 920};
  TapAt(besideTheDialog);
  TapAt(besideTheDialog);
  EXPECT_EQ(Progress().resevercount, 1);
  EXPECT_EQ(BlocksLeft(), blocks);
  EXPECT_EQ(Level(), kLevel);
}

TEST_F(Revive, CardsAreSoldForGoldOrDiamondsWhileEarningIsOff) {
  LaunchAt(kLevel);
  Tap("MainView/_card");
  struct Sale {
    const char* button;
    RewardItemType currency;
    int price;
  };
  for (const auto [button, currency, price] :
       {Sale{"_goldbuy", Gold, 1'000'000}, {"_dimbuy", Diamond, 5000}}) {
    const double cards = Held(Amazon);
    // One short of the price is refused with a tip and sells nothing. The last unit then buys two
    // cards and leaves 0.
    Give(currency, price - 1);
    Tap(button);
    EXPECT_EQ(Held(Amazon), cards);
    EXPECT_TRUE(FindShown("新通用提示"));
    Give(currency, 1);
    Tap(button);
    EXPECT_EQ(Held(Amazon), cards + 2);
    EXPECT_EQ(Held(currency), 0);
  }
  Tap("BuyView/_close");
  EXPECT_FALSE(IsOpen("BuyView"));
}

TEST_F(Revive, CardsAreGivenForAVideoWhileEarningIsOn) {
  Earning(true);
  LaunchAt(kLevel);
  Videos("close");
  Tap("MainView/_card");
  Tap("_claim");
  Run(1);
  EXPECT_EQ(Held(Amazon), 0);
  Videos("reward");
  Tap("_claim");
  AwaitClosed("GetCurryView");
  EXPECT_EQ(Held(Amazon), 2);
}

}  // namespace
}  // namespace plummet
