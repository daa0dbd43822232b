#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <set>
#include <sstream>

#include "framework/app/dialogs/dialog_manager.h"
#include "platform/core/data/base64.h"
#include "platform/core/numbers/random.h"
#include "platform/storage/resources.h"
#include "redeem/redeem_helper.h"
#include "redeem/redeem_test.h"

namespace plummet {
namespace {

using enum RedeemGameType;
using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Read before a test puts its own in the way.
const Json& Shipped() {
  static const Json shipped = Json::parse(Resources::Read("jsonmeta/game_core_config.json"));
  return shipped;
}

XRedeemData PastTheGuide(int version, XRedeemPresenter::Games chosen) {
  return {
      .version = version, .guideId = 4000, .isReceiveGuideVal = true, .selectGameList = std::move(chosen)};
}

// A player who starts the game on a configuration that the redeem area cannot fully use, and plays as anybody
// would: follows whatever the game puts forward, taps every entry of the area, and plays on.
class SpoiltSection : public RedeemTest {
 protected:
  void UseConfig(const Json& config) { WriteAsset("jsonmeta/game_core_config.json", config.dump()); }

  void LaunchAs(const std::optional<XRedeemData>& record) {
    newcomer = !record;
    if (record) Store(*record);
    Launch();
    Run(2);
    // Only the errors of the section's reading: nothing is thrown for want of a game.
    EXPECT_THAT(TakeErrors(),
                Each(AllOf(AnyOf(HasSubstr("redeem"), HasSubstr("Redeem"), HasSubstr("SkinChip")),
                           Not(HasSubstr("HUD")))));
  }

  void PlaysOn() {
    ASSERT_TRUE(IsOpen("MainView"));
    ASSERT_TRUE(FindShown("MainView/_gold"));
    FollowTheGame();
    TouchTheEntries();
    std::ignore = TakeErrors();
    Run(20);
    EXPECT_THAT(TakeErrors(), SizeIs(testing::Le(2))) << "nothing keeps failing while the player waits";
    PlayOnTo(Level() + 1);
    const int level = Level();
    QuitAndRestart();
    EXPECT_EQ(Level(), level);
    EXPECT_TRUE(FindShown("MainView/_gold"));
    std::ignore = TakeErrors();
  }

  // Answers whatever the game asks, until it leaves the player be.
  void FollowTheGame() {
    for (int answers = 0; AwaitPrompt(); ++answers) {
      if (answers == 30) throw std::runtime_error("The game keeps asking");
      LitStep() ? AnswerPrompt() : LeaveTopDialog();
    }
    EXPECT_FALSE(SDialogManager::hasAnyDialog());
  }

  // Every entry that a finger reaches opens something, and what opens can be left. The counters lead to the
  // redeem page while the area is open, and nowhere else.
  void TouchTheEntries() {
    for (const std::string entry : {"_rdeem", "_skins", "_gold", "_dimond"}) {
      const ui::Widget* widget = FindShown("MainView/" + entry);
      if (!widget || !IsReachable(*widget)) continue;
      const bool isCounter = entry == "_gold" || entry == "_dimond";
      const bool isOpen = XRedeemHelper::isRedeemOffered();
      Tap("MainView/" + entry);
      Run(1);
      EXPECT_EQ(SDialogManager::hasAnyDialog(), !isCounter || isOpen) << entry << " opens nothing";
      if (const ui::Widget* reselect = FindShown("btnReselectGame"); reselect && IsReachable(*reselect)) {
        Tap("btnReselectGame");
        Run(1);
        EXPECT_TRUE(IsOpen("SelectGameDialogV3")) << "the choice of another game opens nothing";
      }
      LeaveEveryDialog();
    }
  }

  void LeaveEveryDialog() {
    Play::LeaveEveryDialog([this] { LeaveTopDialog(); });
  }

  // As a player would. A choice of games takes the first on offer that is not chosen yet.
  void LeaveTopDialog() {
    const std::string dialog = SDialogManager::OpenNames().back();
    if (dialog == "SelectGameDialogV3" || dialog == "RedeemSelectGameDialog") return ChooseAGame(dialog);
    if (dialog == "RedeemGuideRewardDialogs") return Tap("btnClaim");
    if (dialog == "AccountInputDialogV3") return Tap("btnSubmitLater");
    if (dialog == "SpinActivityView" && FindShown("SpinActivityView/hand")) return AnswerPrompt();
    for (const char* name : {"btnClose", "closeButton", "closebtn", "close_btn", "close", "btnBack", "back",
                             "btnCancel", "noThanks"}) {
      const ui::Widget* way = FindShown(dialog + "/" + name);
      if (way && IsReachable(*way)) return Tap(dialog + "/" + name);
    }
    throw std::runtime_error("There is no way out of " + dialog);
  }

  void ChooseAGame(const std::string& dialog) {
    if (const ui::Widget* enough = FindShown(dialog + "/noThanks"); enough && enough->touchable) {
      return Tap(dialog + "/noThanks");
    }
    const auto offer = Redeem().AllRedeemGameTypes();
    const auto fresh = std::ranges::find_if(offer, [](Game game) { return !Redeem().HasSelectGame(game); });
    if (fresh == offer.end()) throw std::runtime_error(dialog + " offers no game to choose");
    Tap(dialog + "/game_" + NameOf(*fresh));
    for (const char* confirm : {"btnConfirm", "btnReconfirm", "btnSubmit"}) {
      if (FindShown(dialog + "/" + confirm)) return Tap(dialog + "/" + confirm);
    }
  }
};

// The shipped configuration spoilt in one to four ways, and odd A/B lists of games.
struct Spoilt {
  Json config = Shipped();
  std::string how;
  std::string games;    // on offer in page versions 1 and 2
  std::string gamesV3;  // and in version 3
  int version = 3;      // for a newcomer
};

Spoilt DrawSpoilt(Random& dice) {
  Spoilt spoilt;
  Json& section = spoilt.config["redeems"];
  const auto any = [&](Json& table) -> std::string {
    if (table.empty()) return "1";
    auto entry = table.begin();
    std::advance(entry, dice.Int(0, static_cast<int>(table.size())));
    return entry.key();
  };
  const auto oneOf = [&](std::initializer_list<Json> values) {
    return values.begin()[dice.Int(0, static_cast<int>(values.size()))];
  };
  for (int spoils = dice.Int(1, 5); spoils > 0; --spoils) {
    Json& table = section[dice.Int(0, 3) > 0 ? "gameList" : "redeemList"];
    const std::string key = any(table);
    switch (dice.Int(0, 6)) {
      case 0:
        for (int removed = dice.Int(1, 10); removed > 0; --removed) table.erase(any(table));
        spoilt.how += " removed";
        break;
      case 1:
        table[std::to_string(dice.Int(0, 2) ? dice.Int(10, 400) : dice.Int(1, 10))] = table[key];
        table.erase(key);
        spoilt.how += " rekeyed " + key;
        break;
      case 2:
        if (table[key].is_object())
          table[key].erase(oneOf({"id", "gameName", "outType", "rewardVal", "collectTarget", "index"}));
        spoilt.how += " lacks a member in " + key;
        break;
      case 3:
        if (table[key].is_object())
          table[key][oneOf({"id", "gameName", "style", "name", "outType", "collectTarget", "index"})] =
              oneOf({"x", 1.5, nullptr, Json::array(), Json::object(), true, 1e30, -7});
        spoilt.how += " spoilt member in " + key;
        break;
      case 4:
        table[key] = oneOf({0, "x", nullptr, Json::array()});
        spoilt.how += " spoilt entry " + key;
        break;
      default:
        section["scales"][dice.Int(0, 9)] = oneOf({1e30, -3, 0});
        section[oneOf({"guideReward", "dailyDiamond1", "dailyDiamond2", "dailyDiamondGold"})] =
            oneOf({-1, 0, 1e17});
        if (table == section["redeemList"] && table[key].is_object())
          table[key][oneOf({"rewardVal", "collectTarget"})] = oneOf({-5, 0, 1e15, 9e18});
        spoilt.how += " numbers";
    }
  }
  const auto list = [&] {
    return oneOf({"", "1,1,2", "9,8,7", "x,2,,3", "0,-1,10,6", "6", "5,6,7,8", "3,1,4,1,5,9,2,6"});
  };
  spoilt.games = list();
  spoilt.gamesV3 = list();
  spoilt.version = dice.Int(1, 4);
  return spoilt;
}

// The games that a section can still serve: each kept under its own number, with the members that the pages
// read, of their types.
std::set<RedeemGameType> ServedGames(const Json& section) {
  std::set<RedeemGameType> games;
  const Json table = section.value("gameList", Json::object());
  for (const auto& item : table.items()) {  // not a structured binding, which clang 14 cannot capture
    const std::string& key = item.key();
    const Json& game = item.value();
    const auto isText = [&](const char* member) { return game.contains(member) && game[member].is_string(); };
    const auto isTextIfAny = [&](const char* member) { return !game.contains(member) || isText(member); };
    if (game.is_object() && game.contains("id") && game["id"].is_number_integer() &&
        std::to_string(game["id"].get<int64_t>()) == key && isText("gameName") && isTextIfAny("style") &&
        isTextIfAny("name"))
      games.insert(static_cast<RedeemGameType>(std::stoi(key)));
  }
  return games;
}

// The partner games of an A/B list, as far as its pieces are numbers.
std::vector<RedeemGameType> Listed(const std::string& list) {
  std::vector<RedeemGameType> games;
  std::istringstream pieces(list);
  for (std::string piece; std::getline(pieces, piece, ',');) {
    const auto game = static_cast<RedeemGameType>(std::atoi(piece.c_str()));
    if (IsPartnerGame(game) && std::ranges::count(games, game) == 0) games.push_back(game);
  }
  return games;
}

class AnySpoiltSection : public SpoiltSection, public testing::WithParamInterface<int> {};

// Drawn from a fixed seed: the section spoilt in several ways at once, with odd A/B lists, met by a newcomer
// or by a player past the guide on each page version, whose chosen games may or may not still be there. What
// the section still serves is offered; nothing else is offered or shown.
TEST_P(AnySpoiltSection, LeavesTheGamePlayable) {
  Random dice(GetParam());
  const Spoilt spoilt = DrawSpoilt(dice);
  UseConfig(spoilt.config);
  Switches(fmt::format(R"({{"choose_games": "{}", "choose_games_v3": "{}", "change_pages_version": {}}})",
                       spoilt.games, spoilt.gamesV3, spoilt.version));
  const auto game = [&] { return static_cast<Game>(dice.Int(1, 10)); };
  const std::optional<XRedeemData> players[] = {
      std::nullopt,
      PastTheGuide(1, {game(), game(), None}),
      PastTheGuide(2, {game(), game(), game()}),
      PastTheGuide(3, {None, game(), None}),
  };
  const auto& player = players[GetParam() % std::size(players)];
  SCOPED_TRACE(fmt::format("{}; games \"{}\", \"{}\"; version {}", spoilt.how, spoilt.games, spoilt.gamesV3,
                           player ? player->version : spoilt.version));
  LaunchAs(player);

  const std::set<Game> served = ServedGames(spoilt.config["redeems"]);
  const bool isOpen = XRedeemHelper::isRedeemOffered();
  for (const Game offered : Redeem().AllRedeemGameTypes())
    EXPECT_TRUE(served.contains(offered)) << NameOf(offered);
  for (const Game shown : Redeem().GetGameList()) {
    // With the area closed, the skin chips of the third version still go by FF.
    EXPECT_TRUE(served.contains(shown) || (!isOpen && shown == FF)) << NameOf(shown);
  }
  // Three of the listed games that are there open the area, and else three of those it falls back on.
  const auto servedOf = [&](const std::vector<Game>& games) {
    return std::ranges::count_if(games, [&](Game listed) { return served.contains(listed); });
  };
  const bool isV3 = XRedeemHelper::PageVersion() == 3;
  const auto fallback = isV3 ? Listed("2,3,6,1,5,4") : std::vector<Game>(served.begin(), served.end());
  EXPECT_EQ(isOpen, servedOf(Listed(isV3 ? spoilt.gamesV3 : spoilt.games)) >= 3 || servedOf(fallback) >= 3);
  PlaysOn();
}

INSTANTIATE_TEST_SUITE_P(Seeded, AnySpoiltSection, testing::Range(0, 32));

// The forms that were found to stop the game, each as a newcomer and as players past the guide whose games it
// touches.
TEST_F(SpoiltSection, EachFormThatStoppedTheGameNowPlays) {
  const struct {
    const char* spoilt;
    std::function<void(Json&)> spoil;
    const char* switches;
  } sections[] = {
      {"without ML", [](Json& config) { config["redeems"]["gameList"].erase("1"); }, "{}"},
      {"without BS", [](Json& config) { config["redeems"]["gameList"].erase("6"); }, "{}"},
      {"BS under 71",
       [](Json& config) {
         Json& games = config["redeems"]["gameList"];
         games["71"] = games["6"];
         games.erase("6");
       },
       "{}"},
      {"a game without its id, and a short list",
       [](Json& config) { config["redeems"]["gameList"]["6"].erase("id"); }, R"({"choose_games": "6,2,3"})"},
  };
  const std::optional<XRedeemData> players[] = {
      std::nullopt,
      PastTheGuide(3, {None, BS, None}),
      PastTheGuide(3, {None, ML, None}),
      PastTheGuide(2, {BS, FF, ML}),
      PastTheGuide(1, {None, RB, None}),
      PastTheGuide(1, {BS, ML, None}),
  };
  for (const auto& [spoilt, spoil, switches] : sections) {
    Json config = Shipped();
    spoil(config);
    UseConfig(config);
    Switches(switches);
    for (const auto& player : players) {
      SCOPED_TRACE(fmt::format("{}, version {}", spoilt, player ? player->version : 0));
      LaunchAs(player);
      PlaysOn();
      Uninstall();
    }
  }
}

TEST_F(SpoiltSection, APlayerWhoseGameIsGoneChoosesAgainAndKeepsTheOldChoiceUntilThen) {
  Json config = Shipped();
  config["redeems"]["gameList"].erase("6");
  UseConfig(config);
  LaunchAs(PastTheGuide(3, {None, BS, None}));
  EXPECT_FALSE(Redeem().HasSelectGame());
  EXPECT_EQ(Redeem().GetGameList(), Games{FF});
  EXPECT_EQ(Saved().selectGameList, (Games{None, BS, None})) << "nothing is lost while the game is away";
  SDialogManager::CloseAllDialog();

  UseConfig(Shipped());
  QuitAndRestart();
  EXPECT_EQ(Redeem().firstSelectGame(), BS) << "and it comes back with the game";
}

TEST_F(SpoiltSection, ADeliveredSectionIsReadAsTheFileIs) {
  Json delivered = Shipped();
  delivered["subVersion"] = delivered.value("subVersion", 0) + 1;
  delivered["redeems"]["gameList"].erase("6");
  delivered["redeems"]["redeemList"]["101"].erase("collectTarget");
  Device(R"({"ab": {"ab_ad_interval": {"numerical_version": ")" + ToBase64(delivered.dump()) + "\"}}}");
  LaunchAs(PastTheGuide(3, {None, BS, None}));
  EXPECT_FALSE(Redeem().configGameList().contains(6));
  EXPECT_EQ(Redeem().GetRedeemItem(101), nullptr);
  PlaysOn();

  Device(R"({"ab": {"ab_ad_interval": {"numerical_version": null}}})");
  QuitAndRestart();
  EXPECT_FALSE(Redeem().configGameList().contains(6)) << "the delivery is kept";
  PlaysOn();
}

TEST_F(SpoiltSection, ALeftOutEntryIsNamedOnce) {
  Json config = Shipped();
  config["redeems"]["gameList"]["71"] = config["redeems"]["gameList"]["6"];
  config["redeems"]["gameList"].erase("6");
  config["redeems"]["gameList"]["2"]["gameName"] = 5;
  config["redeems"]["redeemList"]["201"] = "x";
  UseConfig(config);
  newcomer = false;
  Store(PastTheGuide(2, {RB, ML, None}));
  Launch();
  Run(30);
  const auto errors = TakeErrors();
  EXPECT_THAT(errors, testing::UnorderedElementsAre(HasSubstr("game \"71\""), HasSubstr("game \"2\""),
                                                    HasSubstr("item \"201\"")));
  EXPECT_EQ(Redeem().AllRedeemGameTypes(), (Games{ML, RB, LOL, PM, LM, CC, CD}));
  EXPECT_NE(Redeem().GetRedeemItem(202), nullptr);
}

TEST_F(SpoiltSection, AnItemThatPaysOutNothingIsLeftOutWithOneLine) {
  Json config = Shipped();
  Json& items = config["redeems"]["redeemList"];
  const std::pair<const char*, int> unpayable[] = {{"101", 0}, {"102", 4}, {"201", 99}, {"202", -1}};
  for (const auto& [key, outType] : unpayable) items[key]["outType"] = outType;
  UseConfig(config);
  newcomer = false;
  Store(PastTheGuide(3, {None, RB, None}));
  Launch();
  Run(2);
  for (int opening = 0; opening < 2; ++opening) {
    XRedeemHelper::OpenRedeemDialog();
    Run(1);
    SDialogManager::CloseAllDialog();
    Run(1);
  }
  EXPECT_THAT(TakeErrors(),
              testing::UnorderedElementsAre(HasSubstr("item \"101\""), HasSubstr("item \"102\""),
                                            HasSubstr("item \"201\""), HasSubstr("item \"202\"")));
  for (const auto& [key, outType] : unpayable)
    EXPECT_EQ(Redeem().GetRedeemItem(std::stoi(key)), nullptr) << key;
  EXPECT_NE(Redeem().GetRedeemItem(301), nullptr);
}

TEST_F(SpoiltSection, TheAvatarListGrowsWithTheGamesAndKeepsWhatWasChosen) {
  const struct {
    Json games;
    size_t places;
    int kept;  // the avatar chosen among them
  } sections[] = {{Json::object(), 0, 0}, {Json::parse(R"({"3": {"id": 3, "gameName": "x"}})"), 3, 4}};
  for (const auto& [games, places, kept] : sections) {
    Json config = Shipped();
    config["redeems"]["gameList"] = games;
    UseConfig(config);
    LaunchAs(PastTheGuide(3, {None, RB, None}));
    ASSERT_TRUE(Saved().headlist);
    EXPECT_EQ(Saved().headlist->size(), places);
    Redeem().SetHeadID(4);

    UseConfig(Shipped());
    QuitAndRestart();
    EXPECT_EQ(Redeem().GetHeadID(), kept);
    Redeem().SetHeadID(5);
    KillAndRestart();
    EXPECT_EQ(Redeem().GetHeadID(), 5);
    EXPECT_EQ(Saved().headlist->size(), 9u);
    Uninstall();
  }
}

}  // namespace
}  // namespace plummet
