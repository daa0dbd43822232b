/*
 * Stages whole plays around the redeem area and checks the rules that hold there: which page
 * version and games a player gets, what a redeem costs, how the record is stored and what outlasts
 * a restart. A fixture test prepares stored data, switches or the configuration asset, launches,
 * and then asks the presenter singleton or the saved record. Writes to that record take effect in
 * the presenter at once, so some tests alter it in place instead of relaunching. Stored state
 * lasts through restarts until Uninstall, which is why loops over players end with it. The two
 * tests of texts need no launch.
 */
#include "framework/app/dialogs/dialog_manager.h"
#include "framework/app/saves/stored_text.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "redeem/account/account_name.h"
#include "redeem/config/amounts.h"
#include "redeem/redeem_helper.h"
#include "redeem/redeem_test.h"

namespace plummet {
namespace {

using enum RedeemGameType;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using RedeemRules = RedeemTest;

TEST_F(RedeemRules, ThePageVersionIsDecidedOnceAndForAll) {
  newcomer = true;
  // A version outside the known ones falls to 1, so 7 gives 1, while 2 is taken as it is.
  for (const auto& [wanted, decided] : {std::pair{2, 2}, {7, 1}}) {
    Switches(fmt::format(R"({{"change_pages_version": {}}})", wanted));
    Launch();
    EXPECT_EQ(Redeem().xRedeemVersion(), decided);
    // 3 is a version that exists, so a decision taken anew at the restart would show up as 3.
    Switches(R"({"change_pages_version": 3})");
    QuitAndRestart();
    EXPECT_EQ(Redeem().xRedeemVersion(), decided);
    Uninstall();
  }
}

TEST_F(RedeemRules, AnOldRecordIsTakenOverAndKeepsItsPlayerOnVersionOne) {
  newcomer = true;
  // The old form has no version. The main game is the middle entry of selectGameList, here 3 for
  // RB, and its name is found under the same number in userInfos.
  StoreText("__Option_Redeems.RedeemData",
            R"({"selectGameList": [0, 3, 0], "userInfos": {"3": {"userName": "mole"}}})");
  Launch();
  // A kill right after the launch proves that the takeover itself was saved, and not just held in
  // memory.
  KillAndRestart();
  EXPECT_EQ(Redeem().xRedeemVersion(), 1);
  EXPECT_EQ(Redeem().mainGameUserName(), "mole");
  EXPECT_EQ(Preferences::GetString("__Option_Redeems.RedeemData"), "");
}

TEST_F(RedeemRules, EachVersionShowsItsOwnGames) {
  // Version 1 shows three games with the main one in the middle, filling gaps from the offer in
  // its order: "4,3,9,1" with LOL and RB chosen adds CD (9). Version 2 puts the main game first,
  // then the other chosen ones, then the rest by number; "x", 12 and the second 1 are dropped.
  // "1,1,2" holds just two different games, too few, so all nine appear. Version 3 shows the main
  // game alone, or FF when none is chosen.
  const struct {
    int version;
    Games chosen;
    const char* offer;
    Games shown;
  } cases[] = {
      {1, {None, RB, None}, "4,2,3", {LOL, RB, FF}},
      {1, {LOL, RB, None}, "4,3,9,1", {LOL, RB, CD}},
      {2, {PM, RB, ML}, "9, 1,x,2,3,12,5,1", {RB, PM, ML, FF, CD}},
      {2, {None, RB, None}, "1,1,2", {RB, ML, FF, LOL, PM, BS, LM, CC, CD}},
      {3, {None, None, None}, "1,2,3", {FF}},
      {3, {ML, CC, None}, "1,2,3", {CC}},
  };
  Launch();
  for (const auto& [version, chosen, offer, shown] : cases) {
    Switches(fmt::format(R"({{"choose_games": "{}"}})", offer));
    Step(2);
    Saved().version = version;
    Saved().selectGameList = chosen;
    Games games;
    for (const auto& entry : Redeem().GetGameShowList()) games.push_back(entry.gameType);
    EXPECT_EQ(games, shown) << offer;
  }
}

TEST_F(RedeemRules, AnIPhoneLacksOneGameAndNamesItsOwnStore) {
  options.platform = Platform::IPhone;
  LaunchVersion(2);
  // BS, number 6, is the game left out; the others stay in the order of their numbers.
  EXPECT_THAT(Redeem().AllRedeemGameTypes(), ElementsAre(ML, FF, RB, LOL, PM, LM, CC, CD));
  XRedeemHelper::OpenRedeemDialog();
  Tap("btnRule");
  EXPECT_THAT(TextAt("XRedeemRuleDialog/list"), HasSubstr("Apple is not"));
}

TEST_F(RedeemRules, WithoutAReadableConfigurationNoGamesAreOnOffer) {
  Json config = Json::parse(Resources::Read("jsonmeta/game_core_config.json"));
  config.erase("redeems");
  WriteAsset("jsonmeta/game_core_config.json", config.dump());
  // Two different games are too few for an offer, so this also reaches the fallback to all
  // configured games, which must come out empty too.
  Switches(R"({"choose_games": "1,1,2"})");
  LaunchVersion(2);
  EXPECT_THAT(Redeem().AllRedeemGameTypes(), IsEmpty());
  EXPECT_THAT(Redeem().GetSelectableGames(), IsEmpty());
  // Each also holds for an empty list: this demands that no other error occurs, not that one does.
  EXPECT_THAT(TakeErrors(), Each(HasSubstr("redeems")));
}

// Every player, new or not, plays on with the redeem area closed, and the skin chips keep to their section.
TEST_F(RedeemRules, WithoutTheGamesOfItsSectionTheAreaIsClosedAndTheGamePlaysOn) {
  // Read before the loop overwrites the asset, so that every section is spoilt from the shipped
  // state and not on top of the previous one.
  const Json shipped = Json::parse(Resources::Read("jsonmeta/game_core_config.json"));
  const struct {
    const char* spoilt;
    std::function<void(Json&)> spoil;
    bool hasChips;
  } sections[] = {
      {"no section", [](Json& config) { config.erase("redeems"); }, true},
      {"a list", [](Json& config) { config["redeems"] = Json::array(); }, false},
      {"an empty section", [](Json& config) { config["redeems"] = Json::object(); }, true},
      {"games in a list", [](Json& config) { config["redeems"]["gameList"] = Json::array(); }, false},
      {"unreadable chips", [](Json& config) { config["skinChip"] = "x"; }, false},
  };
  const struct {
    const char* who;
    std::optional<XRedeemData> record;
  } players[] = {
      {"a newcomer", std::nullopt},
      {"past the guide", XRedeemData{.version = 3, .guideId = 4000, .isReceiveGuideVal = true}},
      {"on version 1",
       XRedeemData{
           .version = 1, .guideId = 4000, .isReceiveGuideVal = true, .selectGameList = {None, RB, None}}},
  };
  for (const auto& [spoilt, spoil, hasChips] : sections) {
    Json config = shipped;
    spoil(config);
    WriteAsset("jsonmeta/game_core_config.json", config.dump());
    for (const auto& [who, record] : players) {
      SCOPED_TRACE(fmt::format("{}, {}", spoilt, who));
      newcomer = !record;
      if (record) Store(*record);
      Launch();
      Run(2);
      EXPECT_FALSE(SDialogManager::hasAnyDialog()) << "no choice of games, and no guide";
      EXPECT_TRUE(FindShown("MainView/_gold"));
      EXPECT_FALSE(FindShown("MainView/_rdeem"));
      // The entry needs both readable chips and page version 3, so a player on version 1 does not
      // see it even where hasChips is true.
      EXPECT_EQ(bool(FindShown("MainView/_skins")), hasChips && XRedeemHelper::PageVersion() == 3);
      EXPECT_THAT(Redeem().AllRedeemGameTypes(), IsEmpty());
      Tap("MainView/_gold");
      Run(1);
      EXPECT_FALSE(SDialogManager::hasAnyDialog()) << "the counters lead nowhere";
      // Errors from the launch are expected and dropped here; whatever the next run collects would
      // come from reading the section again and again.
      std::ignore = TakeErrors();
      Run(5);
      EXPECT_THAT(TakeErrors(), IsEmpty()) << "nothing is read in the meantime";

      PlayOnTo(2);
      QuitAndRestart();
      EXPECT_EQ(Level(), 2);
      std::ignore = TakeErrors();
      Uninstall();
    }
  }
}

TEST_F(RedeemRules, ARefusedRedeemSpendsNothing) {
  Launch();
  GiveDiamonds(Price() - 1);
  EXPECT_EQ(Redeem().DoRedeem(kDiamondItem, FF, "fox"), ResultCode::NotEnough);
  EXPECT_EQ(Redeem().DoRedeem(kTaskItem, FF, "fox"), ResultCode::TargetNotReached);
  EXPECT_EQ(Redeem().DoRedeem(999, FF, "fox"), ResultCode::Error);
  // The balance is now exactly the price, so the clock at zero is the one thing left to refuse the
  // order.
  GiveDiamonds(1);
  SPlayer::curTime(0);
  EXPECT_EQ(Redeem().DoRedeem(kDiamondItem, FF, "fox"), ResultCode::NetworkError);
  EXPECT_EQ(Diamonds(), Price());
  EXPECT_TRUE(Saved().cashOutRecords.empty());
}

TEST_F(RedeemRules, OrdersOfOneSecondAreAllKept) {
  Launch();
  GiveDiamonds(3 * Price());
  // The key is made of game, item and second. It is built once, and no time is run between the
  // orders, so all three collide and the later ones get "_2" and "_3".
  const std::string key = fmt::format("ML_101_{}", SPlayer::curTime());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Redeem().DoRedeem(kDiamondItem, ML, "cat"), ResultCode::Ok);
  KillAndRestart();
  EXPECT_THAT(Saved().cashOutRecords, ElementsAre(Key(key), Key(key + "_2"), Key(key + "_3")));
  EXPECT_EQ(Diamonds(), 0);
}

TEST_F(RedeemRules, TheRecordKeepsItsStoredForm) {
  LaunchVersion(3);
  GiveDiamonds(Price());
  SPlayer::curTime(1700000000);
  Redeem().SetUserName(RB, "mole");
  Redeem().SetHeadID(4);
  Redeem().DoRedeem(kDiamondItem, RB, "cat");
  // 0.5 has an exact binary form, so the float prints without stray digits in the text compared
  // below.
  Saved().cashOutRecords.begin()->second.queueRatio = 0.5f;
  const auto& item = *Redeem().GetRedeemItem(kDiamondItem);
  // The text is compared whole, so the order of members counts as well. The account "cat" given
  // with the order goes to centerText and leaves the user name "mole" alone, and avatar 4 lands in
  // the third place of headlist, that of RB (3).
  EXPECT_EQ(Record::ToText(Saved()),
            fmt::format(R"({{"version":3,"guideId":4000,"isReceiveGuideVal":true,"selectGameList":[0,3,0],)"
                        R"("cashOutRecords":{{"RB_101_1700000000":{{"orderKey":"RB_101_1700000000",)"
                        R"("orderKey2":"RB_101","redeemId":101,"createTime":1700000000,"rewardVal":{},)"
                        R"("collectType":2,"collectTarget":{},"centerText":"cat","queueRatio":0.5,)"
                        R"("queueIndex":99,"gameType":3}}}},"userInfos":{{"3":{{"userName":"mole",)"
                        R"("selectTimes":0}}}},"hasGetDailyDiamond":false,"headlist":[0,0,4,0,0,0,0,0,0]}})",
                        item.rewardVal, item.collectTarget));
}

TEST_F(RedeemRules, ThePlayersChoicesOutlastAKill) {
  LaunchVersion(3);
  Redeem().SetFirstSelectGame(PM);
  Redeem().SetUserName(PM, "owl");
  Redeem().InitHeadData();
  Redeem().SetHeadID(5);
  // No orderly exit takes place, so each setter must have saved its change by itself.
  KillAndRestart();
  EXPECT_EQ(Redeem().firstSelectGame(), PM);
  EXPECT_EQ(Redeem().mainGameUserName(), "owl");
  EXPECT_EQ(Redeem().GetHeadID(), 5);
}

TEST_F(RedeemRules, TheDailyGiftFollowsTheDiamondShare) {
  struct Economy : XRedeemConfigAdapterBase {
    double share = 0;
    double coefficient = 0;
    double diamondProgress() override { return share; }
    double diamondRewardCoef() override { return coefficient; }
    double goldRewardCoef() override { return coefficient; }
  };
  using enum GameOutType;
  // One coefficient gives a whole amount at share 8000, one decimal at 9200, two at 9600 and one
  // again at 9950. At 9990 the gift turns to gold, in whole amounts.
  const std::tuple<double, double, GameOutType, double> cases[] = {
      {8000, 1.234567, Diamond, 988},   {9200, 1.234567, Diamond, 987.6}, {9600, 1.234567, Diamond, 987.65},
      {9950, 1.234567, Diamond, 987.6}, {9990, 0.00014, Gold, 1},         {9990, 0.00058, Gold, 2}};
  Launch();
  // The last adapter declared is the one in use.
  ReflectionUtils::Declare<XRedeemConfigAdapterBase, Economy>();
  // Resetting the helper drops an adapter it may already hold from the launch. The cast below
  // throws if the one then in use is not Economy.
  XRedeemHelper::instance() = {};
  auto& economy = dynamic_cast<Economy&>(XRedeemHelper::configAdapter());
  for (const auto& [share, coefficient, type, reward] : cases) {
    economy.share = share;
    economy.coefficient = coefficient;
    const auto gift = Redeem().GetDailyRewardDiamondV3();
    EXPECT_EQ(gift.type, type) << share;
    EXPECT_DOUBLE_EQ(gift.reward, reward) << share;
  }
}

TEST(RedeemTexts, AmountsAreGroupedAndCut) {
  EXPECT_EQ(XRedeemRewardUtil::ToDiamondString(0.5), "0.5");
  // Atoms are ten thousandths of a unit: 12,345.6789 is cut to three decimals, not rounded up to
  // .679.
  EXPECT_EQ(XRedeemRewardUtil::ToDiamondAtomString(123456789, 3), "12,345.678");
  EXPECT_EQ(XRedeemRewardUtil::ToGoldString(1234.5), "1,234.5");
  EXPECT_EQ(XRedeemRewardUtil::ToGoldString(3000000), "3,000,000");
}

TEST(RedeemTexts, AnAccountHasThreeCharactersThatAreNotAllBlank) {
  // Characters are counted, not bytes: the two Chinese ones take six bytes and are still too few.
  // A line break is dropped before counting, so "a\nb" has two, and wide blanks count as blank.
  for (const char* refused : {"", "ab", "   ", "a\nb", "名字", "　　　"})
    EXPECT_EQ(AccountNameFrom(refused), std::nullopt) << refused;
  EXPECT_EQ(AccountNameFrom("a\nbc"), "abc");
  // Sixteen characters fit, with the two-byte "ñ" counted as one; a seventeenth is cut off and
  // replaced by dots.
  EXPECT_EQ(ShortAccountName("ñ234567890123456"), "ñ234567890123456");
  EXPECT_EQ(ShortAccountName("ñ2345678901234567"), "ñ234567890123456...");
}

}  // namespace
}  // namespace plummet
