/*
 * Checks the rules behind chips: rounding, limits, reward sizes, the choice of roles, the
 * conditions that turn rewards off, and the saved record. Most tests launch the game, place a
 * balance with SetHeld and question chips() directly. Rules with chance in them are checked over
 * many draws, by the set of results or by a count. The test without a configuration also plays a
 * level, because the HUD has to cope too.
 */
#include <nlohmann/json.hpp>

#include <set>

#include "framework/app/saves/stored_text.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "redeem/chips/chips_test.h"
#include "redeem/chips/skin_util.h"

namespace plummet {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// Comparing sets needs enough draws for rare results to turn up: one with a 10% chance is missed
// 300 times running about twice in 10^14.
constexpr int kDraws = 300;

TEST(ChipText, IsRoundedToATenth) {
  // 10000 atoms make one chip. So 1499 is 0.1499 and shows as 0.1, while 9600 is 0.96, rounds to
  // 1.0 and loses its zero.
  const std::pair<int64_t, const char*> cases[] = {{0, "0"},      {5000, "0.5"},      {9600, "1"},
                                                   {1499, "0.1"}, {1234567, "123.5"}, {12345000, "1,234.5"}};
  for (const auto& [atoms, text] : cases) EXPECT_EQ(SkinUtil::ToValueString(atoms), text);
}

TEST_F(Chips, ARoleStopsOfferingVideosJustBeforeItIsFull) {
  LaunchOnVersion(3);
  const struct {
    int64_t atoms, progress;
    double skins;
    // Progress is atoms divided by 100, rounded down: 998999 gives 9989, one short of the limit at
    // 9990. Skins counts whole millions of atoms, so 2500000 gives 2.
    bool isClaimLimit;
  } cases[] = {{995000, 9950, 0, false}, {998999, 9989, 0, false},  {999000, 9990, 0, true},
               {999999, 9999, 0, true},  {1000000, 10000, 1, true}, {2500000, 25000, 2, true}};
  for (const auto& [atoms, progress, skins, isClaimLimit] : cases) {
    SCOPED_TRACE(atoms);
    SetHeld(FF, kKing, atoms);
    EXPECT_EQ(chips().GetCurProgress(FF, kKing), progress);
    EXPECT_EQ(chips().GetSkinChipShowEntry(FF, kKing).progress, skins);
    EXPECT_EQ(chips().GetSkinChipShowEntry(FF, kKing).isClaimLimit, isClaimLimit);
  }
}

TEST_F(Chips, AmountsShrinkWithProgressAndAreDoubledEarlyInLargeGames) {
  LaunchOnVersion(3);
  const struct {
    RedeemGameType game;
    int64_t held;
    // FF at 500000 draws 20000, 10000 or 4000, exactly twice the amounts it draws at 500200, where
    // the doubling has ended. PM starts at 10000, without doubling.
    std::set<int64_t> amounts;
  } cases[] = {{PM, 0, {10000}},
               {FF, 0, {20000}},
               {FF, 299900, {20000, 10000}},
               {FF, 500000, {20000, 10000, 4000}},
               {FF, 500200, {10000, 5000, 2000}},
               {FF, kFullKing, {1000}}};
  for (const auto& [game, held, amounts] : cases) {
    SetHeld(game, kKing, held);
    std::set<int64_t> drawn;
    for (int i = 0; i < kDraws; ++i) drawn.insert(chips().CalcRewardChipCount(game, kKing));
    EXPECT_EQ(drawn, amounts) << held;
  }
}

TEST_F(Chips, ARoleIsDrawnLessOftenFromEachStepOn) {
  LaunchOnVersion(3);
  const auto kings = [] {
    int count = 0;
    for (int i = 0; i < kDraws; ++i) count += chips().GetRandomSkinChipRoleMeta(PM)->id == kKing;
    return count;
  };
  // Progress is 4999 here and 5000 below. The king must fall from over 120 of 300 draws to under
  // 90, and the gap keeps chance from blurring the two.
  SetHeld(PM, kKing, 499900);
  EXPECT_EQ(chips().GetMaxWeightSkinMeta(PM)->id, kKing);
  EXPECT_GT(kings(), kDraws * 4 / 10);
  SetHeld(PM, kKing, 500000);
  EXPECT_EQ(chips().GetMaxWeightSkinMeta(PM)->id, 2);
  EXPECT_LT(kings(), kDraws * 3 / 10);
}

TEST_F(Chips, AVersion2RewardIsForTheMainGameOneOtherAndAStranger) {
  LaunchOnVersion(2);
  std::set<RedeemGameType> seconds, thirds;
  for (int i = 0; i < kDraws; ++i) {
    const auto rewards = chips().GetRandomChipList(CD);
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].gameType, FF);
    seconds.insert(rewards[1].gameType);
    thirds.insert(rewards[2].gameType);
  }
  // A std::set is walked in ascending order, so the games are listed in the order of the enum.
  EXPECT_THAT(seconds, ElementsAre(ML, PM));
  EXPECT_THAT(thirds, ElementsAre(RB, LOL, BS, LM, CC, CD));
}

TEST_F(Chips, RewardsStopWhenEveryRoleIsNearlyFullOrEarningIsOff) {
  LaunchOnVersion(1);
  chips().test_SetRewardChipProgressAll(0.91f);
  EXPECT_TRUE(chips().isSkinChipOff());
  // One role at 89.9% of its million atoms is enough to bring rewards back.
  SetHeld(PM, kKing, 899000);
  EXPECT_FALSE(chips().isSkinChipOff());
  Device(R"({"ab": {"eid": {"game_gold_switch": 2}}})");
  Step(5);
  EXPECT_TRUE(chips().isSkinChipOff());
}

TEST_F(Chips, WithoutTheirConfigurationTheyAreOff) {
  Json config = Json::parse(Resources::Read("jsonmeta/game_core_config.json"));
  config.erase("skinChip");
  WriteAsset("jsonmeta/game_core_config.json", config.dump());
  StoreLevel(4);
  LaunchOnVersion(1);
  EXPECT_TRUE(chips().isSkinChipOff());
  EXPECT_TRUE(chips().GetNewbieRewardList().empty());
  EXPECT_FALSE(FindShown("MainView/_skins"));

  // An award level brings the HUD back twice: with a chest's reward, and on leaving.
  WinLevel();
  AwaitDialog("BounsView");
  PickChest();
  AwaitDialog("HybridView");
  Tap("btnClaim");
  EXPECT_TRUE(FindShown("MainView/_gold"));
  EXPECT_FALSE(FindShown("MainView/_skins"));
  Run(3);
  Tap("BounsView/_continue");
  RunUntilLevel(5);
  EXPECT_TRUE(FindShown("MainView/_shop"));
  EXPECT_FALSE(FindShown("MainView/_skins"));
  // Each also holds for an empty list, so this demands no error; it only rules out errors that do
  // not mention the section.
  EXPECT_THAT(TakeErrors(), Each(HasSubstr("skinChip")));
}

TEST_F(Chips, AnOldRecordIsTakenOverOnceAndAnUnreadableOneIsLeft) {
  constexpr char kOldKey[] = "__Option_SkinChip.SkinChipData";
  Preferences::Set(kOldKey, "not a record");
  LaunchOnVersion(3);
  EXPECT_EQ(Preferences::GetString(kOldKey), "not a record");

  StoreText(kOldKey, R"({"guideId":1,"skinDatas":{"ML_2":{"curCount":125000}},"finishGuideReward":true})");
  QuitAndRestart();
  // After a kill the values can only come from what the first restart had already saved.
  KillAndRestart();
  EXPECT_EQ(Held(ML, 2), 125000);
  EXPECT_TRUE(chips().finishNewGuideReward());
  EXPECT_EQ(Preferences::GetString(kOldKey), "");
}

TEST_F(Chips, ACreditIsTrackedWithTheNewCount) {
  LaunchOnVersion(3);
  SetHeld(FF, 7, 2 * kChip);
  TakeTracked();
  chips().AddRewardChipCount(FF, 7, kChip / 2, SkinFromId::skinShop_video);
  EXPECT_THAT(TakeNativeCalls("Track"),
              ElementsAre(R"([512,"get_skin","eb_key1,2.5#eb_key2,1#skin_type,2#skin_id,7#"])"));
}

}  // namespace
}  // namespace plummet
