/*
 * Drives chip rewards through the running game and checks what the cards show, where they fly and
 * what is credited. ChipRewards builds on Chips with two shared moves, opening a chest and waiting
 * for the cards to land, and its parameterised child repeats the main flow on versions 1 to 3.
 * Switches and a stored level are put in place before the launch, and the results are read from
 * shown widgets and from the held balance.
 */
#include "framework/app/ui/top_layer.h"
#include "redeem/chips/chips_test.h"
#include "redeem/chips/rewards/reward_dialog.h"
#include "redeem/chips/rewards/reward_group.h"
#include "redeem/chips/skin_button.h"
#include "redeem/guide/entry_button.h"
#include "redeem/redeem_helper.h"
#include "screens/wheel/prize_dialog.h"

namespace plummet {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int kAwardLevel = 4;

std::vector<std::string> CardAmounts() {
  std::vector<std::string> amounts;
  for (ui::Widget* amount : FindAllShown("chip_card/chipCount")) amounts.push_back(TextOf(*amount));
  return amounts;
}

class ChipRewards : public Chips {
 protected:
  // Needs a launch on a level that awards a chest. The last wait matters because cards turn up one
  // after another: a group shows only two after 0.4 s.
  void OpenChest() {
    WinLevel();
    PickChest();
    AwaitDialog("HybridView");
    Run(1.5);
  }

  // The goal is read once, so the target must stand still while the card flies. Landing means
  // coming within 2 units of it; after that the cards have one more second to vanish.
  void AwaitLanding(const ui::Widget& target) {
    const Handle card = Shown("card_1");
    const Vec2 goal = CenterOf(target);
    Await(
        "the card to land", [&] { return glm::distance(CenterOf(*card), goal) < 2; }, 1.5);
    Await(
        "the cards to go", [] { return FindAllShown("chip_card").empty(); }, 1);
  }
};

class ChipRewardsOnEachVersion : public ChipRewards, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, ChipRewardsOnEachVersion, testing::Values(1, 2, 3));

TEST_P(ChipRewardsOnEachVersion, ChipsFromAChestAndTheWheelFlyToTheButtonAndShowOnThePage) {
  const size_t cards = GetParam() == 3 ? 1 : 3;
  StoreLevel(kAwardLevel);
  LaunchOnVersion(GetParam());
  OpenChest();
  EXPECT_EQ(CardAmounts(), std::vector<std::string>(cards, "10"));
  Tap("HybridView/btnClaim");
  AwaitLanding(*SkinChipInitMgr::BtnSkinChip());
  EXPECT_EQ(Held(FF, kKing), 10 * kChip);

  QuitAndRestart();
  SpinAwardView::OpenDialog(SpinItemData{SpinPrize::SkinChip, 1});
  Run(1.5);
  ASSERT_EQ(CardAmounts().size(), cards);
  SDialogManager::CloseDialog<SpinAwardView>();
  AwaitLanding(*SkinChipInitMgr::BtnSkinChip());

  Tap("MainView/_skins");
  Run(1);
  double onPage = 0;
  // std::stod reads only the leading number of a text, so whatever follows the count is ignored.
  for (ui::Widget* count : FindAllShown(GetParam() == 3 ? "barNode/title" : "m_title"))
    onPage += std::stod(TextOf(*count));
  // The newbie's ten, and one doubled chip.
  EXPECT_EQ(onPage, 12);
}

TEST_F(ChipRewards, WithoutVideosAGroupIsTripledAndCreditsOnceWhatItShows) {
  Switches(R"({"show_video": 2})");
  LaunchOnVersion(1);
  SkinRewardGroup& group = STopUILayer::instance().Add(XRedeemHelper::GetSkinRewardGroup());
  Run(0.4);
  EXPECT_THAT(CardAmounts(), ElementsAre("30", "30"));
  // The third card has not turned up yet.
  group.RewardChip(1);
  // The second call must add nothing: a repeated credit would leave 60 chips where 30 are
  // expected.
  group.RewardChip(1);
  for (const RedeemGameType game : {ML, FF, PM}) EXPECT_EQ(Held(game, kKing), 30 * kChip);
  const Handle held = group;
  Run(1.5);
  EXPECT_FALSE(held);
  EXPECT_TRUE(CardAmounts().empty());
}

// The art and the amount of each card that shows a reward.
std::vector<std::string> Cards(ui::Panel& group) {
  std::vector<std::string> cards;
  for (const char* name : {"card_1", "card_2", "card_3"}) {
    ui::Panel& card = group.Get<ui::Panel>(name);
    const std::string art = card.Get("gameSkin.gameSkin").GetIcon();
    // A visible card without art carries no reward and is left out, so a group with nothing to
    // show gives an empty list.
    if (card.IsVisible() && !art.empty()) cards.push_back(art + " " + TextOf(card.Get("chipCount")));
  }
  return cards;
}

// What the warmer paints ahead of the first chest, which shows the newbie reward.
TEST_F(ChipRewards, AGroupMadeAheadShowsAtOnceWhatTheNewbieDrawsAndDrawsNothing) {
  Switches(R"({"show_video": 2})");
  LaunchOnVersion(1);
  const Random draws = Random::Game();
  ui::Panel& ahead = XRedeemHelper::GetSkinRewardGroupAhead();
  const auto shown = Cards(ahead);
  ahead.Dispose();
  // The generator was copied before the group was made. If making it had used up a draw, the copy
  // and the game's own generator would now give different bits. The copy is copied again because
  // it is const and drawing changes the state.
  EXPECT_EQ(Random(draws).Bits(), Random::Game().Bits());
  EXPECT_EQ(Held(FF, kKing), 0);

  SkinRewardGroup& drawn = STopUILayer::instance().Add(XRedeemHelper::GetSkinRewardGroup());
  Run(1.5);
  EXPECT_EQ(Cards(drawn), shown);
  EXPECT_EQ(shown.size(), 3U);
  drawn.RewardChip(1);
  // The newbie reward is gone, and what the next chest draws cannot be known ahead.
  ui::Panel& after = XRedeemHelper::GetSkinRewardGroupAhead();
  EXPECT_THAT(Cards(after), testing::IsEmpty());
  after.Dispose();
}

TEST_F(ChipRewards, AFreeRewardLeadsToTheSkinGuideOnce) {
  LaunchOnVersion(2);
  const auto takeReward = [&] {
    SkinChipRewardDialog::OpenDialog(SkinChipRewardInfo{});
    Tap("m_btnFree");
    AwaitClosed("SkinChipRewardDialog");
  };
  takeReward();
  EXPECT_EQ(Held(FF, kKing), 10 * kChip);
  ASSERT_TRUE(IsOpen("SkinChipGuideDialog"));
  // One second in, the skin button is still out of reach. A second later the guide is tracked and
  // lets a tap through to that button, but not to the redeem button.
  Run(1);
  EXPECT_FALSE(IsReachable(Shown("MainView/_skins")));
  Run(1);
  EXPECT_THAT(TakeTracked(), Contains("s_guide"));
  EXPECT_FALSE(IsReachable(*RedeemInitMgr::BtnRedeem()));
  Tap("MainView/_skins");
  EXPECT_THAT(SDialogManager::OpenNames(), ElementsAre("SkinChipDialogV2"));
  Tap("SkinChipDialogV2/btnBack");

  QuitAndRestart();
  // The restart makes this rest on what was saved, not on what was in memory.
  takeReward();
  EXPECT_FALSE(SDialogManager::hasAnyDialog());
}

TEST_F(ChipRewards, TheSkinButtonFollowsTheEarningSwitch) {
  Device(R"({"ab": {"eid": {"game_gold_switch": 2}}})");
  LaunchOnVersion(1);
  EXPECT_FALSE(FindShown("MainView/_skins"));
  Device(R"({"ab": {"eid": {"game_gold_switch": 1}}})");
  Step(5);
  EXPECT_EQ(Shown("MainView/_skins/role_2").GetIcon(), "ui://XCommon/img_PF_PM");
}

}  // namespace
}  // namespace plummet
