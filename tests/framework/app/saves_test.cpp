/*
 * Checks when changed records reach the store and what is read back after the program ends. Earn
 * changes a record and marks it, urgently or not; time, a pause, a quit or an explicit save then
 * writes it. A kill drops whatever was not written, so the values after a restart show what had
 * truly been saved. Records are kept as base64 around JSON, under a key made of a prefix and the
 * full name.
 */
#include "framework/app/saves/data_manager.h"
#include "platform/core/data/base64.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/preferences.h"
#include "support/root_test.h"

namespace plummet {
namespace {

struct Purse {
  static constexpr std::string_view kFullName = "Test.Purse";
  void Describe(Record& member) {
    member("gold", gold);
    member("level", level);
  }

  int gold = 0;
  int level = 1;
};

// Has the same fields, but its own full name gives it a key and a record of its own.
struct Orders : Purse {
  static constexpr std::string_view kFullName = "Test.Orders";
};

class Saves : public RootTest {
 protected:
  template <class T = Purse>
  static T& Data() {
    return SDataManager::GetOption<T>().data;
  }

  template <class T = Purse>
  static void Earn(int gold, bool urgent = false) {
    Data<T>().gold += gold;
    SDataManager::GetOption<T>().SetDirty(urgent);
  }

  // Undoes the base64, so tests can compare the JSON as plain text.
  static std::string Stored(const std::string& key) { return FromBase64(Preferences::GetString(key)); }
};

// Changes that follow one another do not restart the wait: nothing is stored after 9 seconds, and
// at 10.1 all nine coins are there.
TEST_F(Saves, ARecordThatKeepsChangingIsWrittenAfterTenSeconds) {
  for (int second = 0; second < 9; ++second) {
    Earn(1);
    Run(1);
  }
  EXPECT_FALSE(Preferences::Has("__Option_Test.Purse"));
  Run(1.1);
  KillAndRestart();
  EXPECT_EQ(Stored("__Option_Test.Purse"), R"({"gold":9,"level":1})");
}

TEST_F(Saves, UrgentRecordsGoOutOneAFrameUnlessSavedTogether) {
  Earn(1, true);
  Earn<Orders>(1, true);
  // One frame writes one urgent record. Purse was marked first and survives the kill; Orders is
  // still waiting and is lost.
  Step();
  KillAndRestart();
  EXPECT_EQ(Data().gold, 1);
  EXPECT_EQ(Data<Orders>().gold, 0);

  Earn(1);
  Earn<Orders>(5);
  SDataManager::SaveAllDataTogether();
  KillAndRestart();
  EXPECT_EQ(Data().gold, 2);
  EXPECT_EQ(Data<Orders>().gold, 5);
}

// The hooks change the record at the very moment of the pause or the quit. Their coins survive
// only if the writing comes after them: 1 from the pause, then 10 more from the quit.
TEST_F(Saves, PauseAndQuitKeepEvenWhatTheirOwnHooksChange) {
  struct LastMoment : Component {
    void OnPause(bool) override { Earn(1); }
    void OnQuit() override { Earn(10); }
  };
  SceneObject::Create("hooks").Add<LastMoment>();
  Pause();
  KillAndRestart();
  EXPECT_EQ(Data().gold, 1);

  SceneObject::Create("hooks").Add<LastMoment>();
  QuitAndRestart();
  EXPECT_EQ(Data().gold, 11);
}

TEST_F(Saves, AnEmptyNativeLayerHasSavesOfItsOwn) {
  Preferences::Set("__Option_Test.Purse", ToBase64(R"({"gold":7})"));
  // Set before the record is first used, as the flag decides the key. The 7 coins of the usual key
  // are therefore not seen, and 1 is stored under the other.
  SPlayer::IsEmptyPackage(true);
  Earn(1, true);
  Step();
  EXPECT_EQ(Stored("__PlaceOption_Test.Purse"), R"({"gold":1,"level":1})");
  KillAndRestart();
  EXPECT_EQ(Data().gold, 7);
  // The stored text has no level, so the field keeps its default.
  EXPECT_EQ(Data().level, 1);
}

TEST_F(Saves, AnUnreadableRecordIsSetAsideAndStartsFresh) {
  Earn<Orders>(3);
  for (const std::string& bad :
       {std::string("%%%"), ToBase64("{"), ToBase64("null"), ToBase64(R"({"gold":5,"level":"x"})")}) {
    Preferences::Set("__Option_Test.Purse", bad);
    QuitAndRestart();
    EXPECT_EQ(Data().gold, 0);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Test.Purse")));
    KillAndRestart();
    // Read after a kill, so the bad text had already been written to its new key by then. The
    // other record is not touched.
    EXPECT_EQ(Preferences::GetString("__Option_Test.Purse.bad"), bad);
    EXPECT_EQ(Data<Orders>().gold, 3);
  }
}

}  // namespace
}  // namespace plummet
