/*
 * Checks how the game gets its core document and its switches. Deliver puts a document among the
 * simulated server values, entering the main scene takes it up, and the validator accepts or
 * refuses it. SubVersion then tells which one is in force, 6 for the built-in and 7 for a
 * delivered one. The boot alone is not enough to read a document. The switches go another way and
 * are merged from several servers.
 */
#include <nlohmann/json.hpp>

#include "platform/core/data/base64.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/ui/packages.h"
#include "services/config/config_validator.h"
#include "services/config/core_data_presenter.h"
#include "services/config/redeem_config.h"
#include "services/language/language_manager.h"
#include "services/sdk/sdk_ab.h"
#include "support/services_test.h"

namespace plummet {
namespace {

using namespace testing;

class Configuration : public ServicesTest {
 protected:
  static std::string BuiltIn() { return Resources::Read("jsonmeta/game_core_config.json"); }
  static int SubVersion() { return CoreDataPresenter::GameCoreConfig().subVersion; }

  // The built-in document as sub-version 7, with a merge patch.
  static std::string Newer(const std::string& patch = "{}") {
    Json document = Json::parse(BuiltIn());
    // A merge patch removes a key set to null, replaces an array as a whole and merges objects key
    // by key, so a case needs to name only what it spoils.
    document["subVersion"] = 7;
    document.merge_patch(Json::parse(patch));
    return document.dump();
  }

  static void Deliver(const std::string& document) {
    // The document travels as Base64 text, so its own quotes cannot end the JSON string around it.
    Device(R"({"ab": {"ab_ad_interval": {"numerical_version": ")" + ToBase64(document) + "\"}}}");
  }

  static void Validate(const std::string& json) { ValidateConfig(Record::Parse<GameCoreConfig>(json), json); }
};

TEST_F(Configuration, EveryShippedDocumentIsValid) {
  EXPECT_NO_THROW(Validate(BuiltIn()));
  for (int version = 101; version <= 105; ++version) {
    std::string json;
    EXPECT_EQ(CoreDataPresenter::LoadConfigWithVersion(version, json).value().version, version);
    EXPECT_NO_THROW(Validate(json));
  }
  StartOn(Platform::Editor);
  Boot();
  // In the editor a made-up server name still finds the local test values, and SetTestValue
  // replaces one of them.
  EXPECT_NO_THROW(Validate(FromBase64(SdkAb::GetFunAb<std::string>("any", "numerical_version", ""))));
  GameAbData::SetTestValue("choose_games", "1,2");
  EXPECT_EQ(SdkAb::GetFunAb<std::string>("any", "choose_games", ""), "1,2");
}

TEST_F(Configuration, EveryGameAndRoleHasItsTextsAndPictures) {
  Boot();
  const auto document = Record::Parse<XRedeemCoreConfig>(BuiltIn());
  for (const auto& [id, game] : document.redeems->gameList) {
    EXPECT_TRUE(LanguageMgr::GetTextByKey(game.gameName)) << game.gameName;
    // Ids start at 1 while the list of roles starts at 0. The call to at() throws if a game has no
    // entry there.
    EXPECT_THAT(document.skinChip->roles.at(id - 1), Not(IsEmpty()));
    for (const auto& role : document.skinChip->roles.at(id - 1)) {
      EXPECT_TRUE(LanguageMgr::GetTextByKey(role.name) && LanguageMgr::GetTextByKey(role.msg)) << role.name;
      EXPECT_TRUE(ui::Packages::Exists("XCommon/" + role.card) &&
                  ui::Packages::Exists("XSkinChipV1/" + role.icon))
          << role.name;
    }
  }
}

TEST_F(Configuration, ADeliveryIsTakenAtTheMainSceneAndKeptButNotUnderAudit) {
  Deliver(Newer());
  Boot();
  EXPECT_ANY_THROW(SubVersion());
  EnterMainScene();
  EXPECT_EQ(SubVersion(), 7);

  QuitAndRestart();
  EnterMainScene();
  EXPECT_EQ(CoreDataPresenter::GameCoreConfigOriginData(), Newer());

  // Audit mode is noticed during play: one step later the built-in document is back in force
  // without a restart.
  Device(R"({"ab": {"eid": {"audit_mode_switch": 1}}})");
  Step();
  EXPECT_EQ(SubVersion(), 6);
  EXPECT_EQ(CoreDataPresenter::GameCoreConfigOriginData(), BuiltIn());
}

TEST_F(Configuration, ADeliveryThatWouldBreakItsReadersIsRefused) {
  // Each pair holds a patch and a word that the single error must contain. The word can differ
  // from the patched key, as with stepList, which is reported under gameML.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"miscelConfig": {"gold_max": 0}})", "gold_max"},
      {R"({"diamindConfig": []})", "diamindConfig"},
      {R"({"goldTotalConfig": [2, 3]})", "goldStepConfig"},
      {R"({"fixedConfig": [{"level": 1}, {"level": 3}]})", "fixedConfig"},
      {R"({"fixedConfig": [{"level": 1, "index": 14}]})", "fixedConfig"},
      {R"({"spinFixedConfig": null})", "spinFixedConfig"},
      {R"({"goldConfig": [{"coefficient": 1e300}]})", "goldConfig"},
      {R"({"spinTypeConfig": [{}, {}, {}, {}, {}, {}]})", "kind of sector"},
      {R"({"timeLimitConfig": [{"mintime": 2000000000, "maxtime": 2000000000}]})", "timeLimitConfig"},
      {R"({"redeems": null})", "redeems"},
      {R"({"redeems": {"scales": [1e30]}})", "scales"},
      {R"({"skinChip": {"gameCD": [{"id": 1, "collectChip": 1e30}]}})", "collectChip"},
      {R"({"skinChip": {"gameCD": [{"id": 1, "collectChip": 1e-9}]}})", "collectChip"},
      {R"({"skinChip": {"config": [{"weight": [0, 0, 0, 0]}]}})", "skinChip.config"},
      {R"({"skinChip": {"rewardCountList": [1, 1, 1, 9000000000000000000]}})", "rewardCountList"},
      {R"({"skinChip": {"stepList": [0]}})", "gameML"},
      {R"({"skinChip": {"gameCD": [{"id": 1, "weights": [1, 1, 1, 1]}]}})", "collectChip"}};
  for (const auto& [patch, culprit] : cases) {
    Start();
    Deliver(Newer(patch));
    EnterMainScene();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(culprit)));
    EXPECT_EQ(SubVersion(), 6);
    // A refused document must not be stored, or a later launch could read it back.
    EXPECT_FALSE(Preferences::Has("AbGameCoreData"));
  }
  // Null removes these three keys and the document stays valid, unlike with spinFixedConfig or
  // redeems above.
  EXPECT_NO_THROW(
      Validate(Newer(R"({"spindiamondStepConfig": null, "spinTypeConfig": null, "timeLimitConfig": null})")));
}

TEST_F(Configuration, WithoutTheBuiltInDocumentTheBootEndsBeforeAnySave) {
  WriteAsset("jsonmeta/game_core_config.json", "{");
  EXPECT_THROW(Boot(), FatalError);
  EXPECT_THAT(Preferences::All(), IsEmpty());
}

TEST_F(Configuration, SwitchesAreRebuiltFromAllServersInOrder) {
  Device(
      R"({"ab": {"eid": {"pk_switch": 1, "lucky_blocks": "7"}, "ab_ad_interval": {"pk_switch": 2, "daily_spin": "often"},
                    "fun_rate_switch": "{", "audit_mode": "[1]"}})");
  Boot();
  const GameAbData& switches = CoreDataPresenter::GameAbData();
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre(
          "SdkAb->Failed Set AB ServerName:ab_ad_interval, AB Key:daily_spin, Value:often, Value Type:String",
          "SdkAb->GetAbContent Failed AB ServerName:fun_rate_switch",
          "SdkAb->GetAbContent Failed AB ServerName:audit_mode"));
  // ab_ad_interval comes after eid and so overrides its 1 with 2. The text "7" becomes a number,
  // while "often" cannot and leaves daily_spin as it was.
  EXPECT_EQ(switches.pk_switch, 2);
  EXPECT_EQ(switches.daily_spin, 2);
  EXPECT_EQ(switches.lucky_blocks, 7);

  int updates = 0;
  CoreDataPresenter::Instance().listener.OnAbUpdate(Owner::App(), [&] { ++updates; });
  // Null takes these values away again. pk_switch falls back to the 1 of eid and lucky_blocks to
  // its default of 4. The reference taken earlier sees both, so the object is refilled in place.
  Device(R"({"ab": {"eid": {"lucky_blocks": null}, "ab_ad_interval": null, "fun_rate_switch": null}})");
  Step();
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(switches.pk_switch, 1);
  EXPECT_EQ(switches.lucky_blocks, 4);
}

}  // namespace
}  // namespace plummet
