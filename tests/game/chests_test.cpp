/*
 * Wins an award level and opens its chests, with free uses, with videos or with the single chest
 * that opens by itself. The closed chests tell how many are left and which cost nothing. OpenIng
 * holds the level while a chest is being opened, and several tests check when it ends.
 */
#include "game/award/chest.h"
#include "game/gameplay.h"
#include "services/sdk/ads/ad_presenter.h"

namespace plummet {
namespace {

using namespace testing;

class ChestRules : public Gameplay {
 protected:
  static SenenMgr& Scene() { return Game().SenenMgr; }

  static std::vector<bool> Free() {
    std::vector<bool> free;
    for (const Box* chest : Scene().ClosedChests()) free.push_back(chest->IsFree());
    return free;
  }

  void WinAwardLevel() {
    WinLevel();
    ASSERT_THAT(TakeAsked(), ElementsAre("chest choice"));
  }

  void OpenAndClaim() {
    // Counted before the pick, so that the wait ends with this chest and not with one opened
    // earlier.
    const int opened = Scene().OpenBoxCount();
    PickChest();
    Await("the chest to open", [&] { return Scene().OpenBoxCount() > opened; });
    EXPECT_THAT(TakeAsked(), ElementsAre("chest reward"));
    CloseChestReward();
  }

  static void SpendFreeUses() {
    AdSdkPresenter::Instance().AddCount(SdkIdentify::ji_6(), UsedType::FREE, 99);
  }
};

TEST_F(ChestRules, WithAFreeUseAllThreeAreFreeAndTheTowerPaysNoGold) {
  LaunchAt(4);
  WinAwardLevel();
  EXPECT_EQ(Wallet()[RewardItemType::Gold], 0);
  EXPECT_EQ(Game().PlayerMgr.Ball(), nullptr);
  OpenAndClaim();
  // The single free use is gone after the first chest, yet the other two stay free: the choice was
  // made for all three together.
  EXPECT_THAT(Free(), ElementsAre(true, true));
  EXPECT_FALSE(Box::HasFreeUse());
  OpenAndClaim();
  OpenAndClaim();
  EXPECT_EQ(Progress().boxcount, 3);
  EXPECT_FALSE(Scene().IsAudioSee);
}

TEST_F(ChestRules, WithoutOneTheOthersNeedAVideoThatRewards) {
  LaunchAt(4);
  SpendFreeUses();
  WinAwardLevel();
  OpenAndClaim();
  // The first chest opened without a video although the free uses were spent; the remaining two
  // ask for one.
  EXPECT_THAT(Free(), ElementsAre(false, false));

  Videos("close");
  PickChest();
  // A video closed early opens nothing, but the hold still lasts its time of about 4 s.
  Run(3.8);
  EXPECT_TRUE(Scene().OpenIng);
  Run(0.4);
  EXPECT_FALSE(Scene().OpenIng);
  EXPECT_THAT(Free(), SizeIs(2));

  Videos("reward");
  OpenAndClaim();
  EXPECT_THAT(Free(), SizeIs(1));
  EXPECT_TRUE(Scene().IsAudioSee);
}

TEST_F(ChestRules, OneThatOpensAfterALongVideoStillHoldsTheLevel) {
  LaunchAt(4);
  SpendFreeUses();
  WinAwardLevel();
  OpenAndClaim();
  Videos("reward", 10);
  PickChest();
  Await("the video", [] { return Scene().IsAudioSee; });
  Await("the hold to end", [] { return !Scene().OpenIng; });
  // The reward has to be there by the time the hold ends, or the level could be left between the
  // video and the opening.
  EXPECT_THAT(TakeAsked(), ElementsAre("chest reward"));
}

TEST_F(ChestRules, TheSingleChestOpensByItselfAndHoldsTheLevelUntilThen) {
  Switches(R"({"show_video": 2})");
  LaunchAt(4);
  WinAwardLevel();
  ASSERT_THAT(Free(), SizeIs(1));
  Await(
      "the hold to end", [] { return !Scene().OpenIng; }, 2.2);
  EXPECT_THAT(TakeAsked(), ElementsAre("chest reward"));
  EXPECT_EQ(Progress().boxcount, 1);

  // Its reward closes only after the next level has been built.
  Game().LeaveAwardLevel();
  // Drops whatever leaving asked for, so that the rating below can come only from the late
  // closing.
  TakeAsked();
  CloseChestReward();
  EXPECT_THAT(TakeAsked(), ElementsAre("rating"));
}

}  // namespace
}  // namespace plummet
