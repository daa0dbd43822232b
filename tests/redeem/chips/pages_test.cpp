/*
 * Tests the pages where players collect chips for roles and redeem full ones, through touches and
 * through the saved data behind them. The fixture opens the page, acts on its first role and reads
 * the tips and the stored orders. The tests cover cooling and the daily limit, what survives a
 * restart or a kill, redeeming, and how the lists follow language, game and page version. Where a
 * test needs a certain number of chips, it sets it directly in atoms, 10000 to a chip.
 */
#include "framework/app/dialogs/dialog_manager.h"
#include "framework/app/saves/data_manager.h"
#include "redeem/chips/chips_test.h"
#include "redeem/presenter/redeem_presenter.h"
#include "redeem/redeem_helper.h"
#include "services/language/language_manager.h"

namespace plummet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SkinPages : public Chips {
 protected:
  // The first on the main game's list, and a hundred chips as well.
  static constexpr int kKnight = 6;

  void OpenPage() {
    Tap("MainView/_skins");
    Run(0.6);
  }
  // Of the first role on the page.
  static ui::Widget& First(const std::string& path) { return *FindAllShown(path).at(0); }
  void TapFirst(const std::string& path) {
    // The widget is looked up again at each check and once more for the tap, so no reference is
    // kept while the game runs on.
    Await(path + " to take a touch", [&] { return IsReachable(First(path)); });
    TapAt(CenterOf(First(path)));
  }
  void ExpectTip(ResultCode code) {
    EXPECT_EQ(TextAt("新通用提示"), Translate(NameOf(code)));
    // Gives the tip time to go, so that a later check does not read the old one.
    Run(3);
  }
  void ClaimWithVideo() {
    TapFirst("btnClaim");
    Tap("m_btnVideo");
    AwaitClosed("SkinChipRewardDialog");
  }
  static const auto& Orders() { return SDataManager::GetOption<XRedeemData>().data.cashOutRecords; }
};

class SkinPagesWithClaims : public SkinPages, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, SkinPagesWithClaims, testing::Values(1, 2));

TEST_P(SkinPagesWithClaims, CoolingAndTheDailyLimitHoldAcrossRestartsUntilMidnight) {
  LaunchOnVersion(GetParam());
  OpenPage();
  ClaimWithVideo();
  EXPECT_EQ(TextOf(First("m_title")), "2/100");

  // After 200 seconds the button still shows one minute and some seconds, which puts the whole
  // cooling at roughly 260 to 320 seconds. The waits of 301 seconds below get past it.
  QuitAndRestart(200);
  OpenPage();
  EXPECT_THAT(TextOf(First("btnClaim")), HasSubstr("1m "));
  TapFirst("btnClaim");
  ExpectTip(ResultCode::WaitInfo);

  // Counts from 2 because the first claim was made above; the fifth uses up the day.
  for (int claim = 2; claim <= 5; ++claim) {
    Pause();
    Resume(301);
    ClaimWithVideo();
  }
  // Waits out the cooling once more, so that the refusal that follows can come only from the daily
  // limit.
  QuitAndRestart(301);
  OpenPage();
  EXPECT_EQ(TextOf(First("btnClaim")), "Tomorrow");
  TapFirst("btnClaim");
  ExpectTip(ResultCode::ContinueTomorrowTps);

  Pause();
  Resume(12 * 3600);
  Await("the new day", [] { return TextOf(First("btnClaim")) == "Claim"; });
  // Five videos at two chips each make ten: the new day brings back the claims and leaves the
  // chips alone.
  EXPECT_EQ(TextOf(First("m_title")), "10/100");
}

TEST_F(SkinPages, AVideosChipsAndItsCoolingSurviveAKill) {
  LaunchOnVersion(1);
  OpenPage();
  ClaimWithVideo();
  const std::string earned = TextOf(First("m_title"));

  // No pause comes before the kill, so the chips and the cooling must have been saved when they
  // were earned.
  KillAndRestart();
  OpenPage();
  EXPECT_EQ(TextOf(First("m_title")), earned);
  TapFirst("btnClaim");
  ExpectTip(ResultCode::WaitInfo);
}

TEST_F(SkinPages, AnUnfinishedVideoEarnsNothing) {
  Device(R"({"ads": {"outcome": "close"}})");
  LaunchOnVersion(1);
  OpenPage();
  TapFirst("btnClaim");
  Tap("m_btnVideo");
  // The button is visible before it takes touches.
  EXPECT_FALSE(IsReachable(Shown("noThanks")));
  Tap("noThanks");
  AwaitClosed("SkinChipRewardDialog");
  EXPECT_EQ(Held(FF, kKnight), 0);
  // The button still offers a claim, so an unfinished video does not start the cooling either.
  EXPECT_EQ(TextOf(First("btnClaim")), "Claim");
}

class SkinPagesOfEachVersion : public SkinPages, public testing::WithParamInterface<int> {
 protected:
  void TapRedeem() { TapFirst(GetParam() == 3 ? "barNode" : "btnRedeem"); }
};
INSTANTIATE_TEST_SUITE_P(, SkinPagesOfEachVersion, testing::Values(1, 2, 3));

TEST_P(SkinPagesOfEachVersion, AFullRoleIsRedeemedOnceAndItsOrderSurvivesAKill) {
  LaunchOnVersion(GetParam());
  // 150 chips, of which redeeming takes 100. The 50 that remain must survive the kill and be too
  // few for a second order.
  SetHeld(FF, kKnight, kFullKing * 3 / 2);
  OpenPage();
  TapRedeem();
  Type("XRedeemInputDialog/input", "fox@den");
  Tap("XRedeemInputDialog/btnOk");
  AwaitDialog("XRedeemSuccessDialog");
  EXPECT_THAT(TakeTracked(), testing::Contains("s_redeem_sus"));

  KillAndRestart();
  EXPECT_EQ(Held(FF, kKnight), kFullKing / 2);
  EXPECT_EQ(chips().RedeemSkin(FF, kKnight, "fox@den"), ResultCode::NotEnough);
  // An assertion, because the next line would read past the end of an empty map.
  ASSERT_EQ(Orders().size(), 1u);
  const RedeemRecordData& order = Orders().begin()->second;
  EXPECT_EQ(order.orderKey2, "FF_6");
  EXPECT_EQ(order.collectType, GameOutType::Skin);
  EXPECT_EQ(order.centerText, "fox@den");
}

TEST_P(SkinPagesOfEachVersion, RolesAreListedFromTheSixthInEveryLanguage) {
  LaunchOnVersion(GetParam());
  OpenPage();
  for (const char* language : {"en", "es", "zh", "ar"}) {
    LanguageMgr::curLanguageKey(language);
    // Gives the page a frame to take over the new language before its texts are read.
    Step();
    const auto names = FindAllShown(GetParam() == 2 ? "itemList/nameText" : "nameText");
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(TextOf(*names.front()), Translate("Knight Fox"));
    EXPECT_EQ(TextOf(*names.back()), Translate("Gardener Fox"));
  }
}

TEST_F(SkinPages, NothingIsSpentWhileTheClockIsUnknown) {
  Device(R"({"Is": {"InitNtpTime": false}})");
  LaunchOnVersion(3);
  SetHeld(FF, kKnight, kFullKing);
  // The refusal must come before anything is taken: the chips stay at a full hundred and no order
  // is written.
  EXPECT_EQ(chips().RedeemSkin(FF, kKnight, "fox@den"), ResultCode::NetworkError);
  EXPECT_EQ(Held(FF, kKnight), kFullKing);
  EXPECT_TRUE(Orders().empty());
}

TEST_F(SkinPages, TabsShowTheirGamesAndPooledItemsForgetTheirLastRole) {
  LaunchOnVersion(1);
  // 999000 atoms are 99.9 chips, so a page that rounded up to a hundred would wrongly offer to
  // redeem the role.
  SetHeld(PM, kKing, kFullKing - 1000);
  // The second opening shows the ten roles of the main game again after the four of PM, so an item
  // that kept its last role's state would change the counts.
  for (int opening = 0; opening < 2; ++opening) {
    OpenPage();
    EXPECT_EQ(FindAllShown("btnClaim").size(), 10u);
    TapAt(CenterOf(*FindAllShown("topList/皮肤兑换厂家-item").at(2)));
    EXPECT_EQ(TextOf(First("nameText")), "King Owl");
    EXPECT_EQ(FindAllShown("btnClaim").size(), 4u);
    EXPECT_FALSE(FindShown("btnRedeem"));
    EXPECT_FALSE(FindShown("testList"));
    Tap("SkinChipDialog/btnClose");
    Run(1);
  }
}

TEST_F(SkinPages, Version3FollowsTheMainGameAndRefusesARoleThatIsNotFull) {
  LaunchOnVersion(3);
  OpenPage();
  TapFirst("barNode");
  ExpectTip(ResultCode::NotEnoughSkinChip);
  XRedeemPresenter::Instance().SetFirstSelectGame(PM);
  // The page is not reopened after the main game changes, so it has to follow while it is open.
  EXPECT_EQ(TextOf(First("nameText")), "King Owl");
}

TEST_F(SkinPages, WithoutAMainGameVersion3ShowsTheDefaultGame) {
  LaunchOnVersion(3);
  // Three chips on an FF role serve as a mark: "3/100" on the page proves that FF is the game
  // shown by default.
  SetHeld(FF, kKnight, 3 * kChip);
  XRedeemPresenter::Instance().ClearSelectGameData_Test();
  XRedeemHelper::OpenSkinDialog();
  EXPECT_EQ(TextOf(First("barNode/title")), "3/100");
}

TEST_F(SkinPages, TestButtonsFillARoleWithoutRedeemingIt) {
  LaunchOnVersion(3);
  Util::IsTestMode(true);
  OpenPage();
  const auto buttons = FindAllShown("testList/skin_测试按钮");
  // Two taps must leave exactly a hundred chips, and the page must still be the only dialog open.
  for (int tap = 0; tap < 2; ++tap) TapAt(CenterOf(*buttons.at(4)));
  EXPECT_EQ(Held(FF, kKnight), kFullKing);
  EXPECT_THAT(SDialogManager::OpenNames(), ElementsAre("SkinChipDialogV3"));
}

}  // namespace
}  // namespace plummet
