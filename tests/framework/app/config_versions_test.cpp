/*
 * Checks which game configuration is used: the built-in one or a replacement delivered as encoded
 * text. A replacement passes through two doors, once on delivery, where it is also stored, and
 * again when it is loaded from the store at a later start. Both weigh it against the built-in
 * version and the version pinned in the preferences, and both fall back to the built-in one. The
 * JSON text of an accepted replacement is handed back beside the object.
 */
#include "framework/app/assets/config_versions.h"

#include "platform/core/data/base64.h"
#include "platform/storage/preferences.h"
#include "support/root_test.h"

namespace plummet {
namespace {

using Versions = SGameCoreAbManager;

struct Config : ISGameCoreVersion {
  // The defaults matter twice: Record needs an empty object to read into, and Config(106) stands
  // for a bare version.
  Config(int version = 0, int sub = 0, int minSub = 0) : numbers{version, sub, minSub} {}
  void Describe(Record& member) { member("numbers", numbers); }
  int GetVersion() const override { return numbers.at(0); }
  int GetSubVersion() const override { return numbers.at(1); }
  int GetMinSubVersion() const override { return numbers.at(2); }

  // The form in which a replacement is delivered and stored: base64 around the JSON text.
  std::string Encoded() const { return ToBase64(Record::ToText(*this)); }

  std::vector<int> numbers;
};

class ConfigVersions : public RootTest {
 protected:
  const Config builtIn{105, 6};
  std::string json;
};

// A pin of 0 lets any version in, even 200. Otherwise the version must equal the pin, the
// sub-version must exceed the built-in 6, and the minimum must not: 6 passes, 7 fails. The last
// row differs by door: with 104 pinned, sub-version 1 is refused on delivery but accepted from the
// store.
TEST_F(ConfigVersions, AReplacementMustSuitThePinAndTheSubVersion) {
  const struct {
    int pinned;
    Config offer;
    bool takenOnDelivery, takenFromStore;
  } cases[] = {
      {0, {105, 7, 0}, true, true},     {0, {200, 7, 6}, true, true},     {105, {105, 7, 6}, true, true},
      {105, {104, 7, 0}, false, false}, {105, {105, 6, 0}, false, false}, {105, {105, 9, 7}, false, false},
      {104, {104, 1, 0}, false, true},
  };
  for (const auto& [pinned, offer, takenOnDelivery, takenFromStore] : cases) {
    SCOPED_TRACE(Record::ToText(offer));
    // Without this the pin and the stored replacement of the case before would decide this one.
    Preferences::EraseAll();
    Preferences::Set("PlayCoreDataVersion", pinned);
    json.clear();
    EXPECT_EQ(Versions::UpdateAbGameCoreData(builtIn, offer.Encoded(), json).numbers,
              (takenOnDelivery ? offer : builtIn).numbers);
    EXPECT_EQ(Preferences::GetString("AbGameCoreData"), takenOnDelivery ? offer.Encoded() : "");
    EXPECT_EQ(json, takenOnDelivery ? Record::ToText(offer) : "");

    // The offer is written straight to the store, so loading is tested even where the delivery
    // refused it.
    Preferences::Set("AbGameCoreData", offer.Encoded());
    EXPECT_EQ(Versions::LoadFromAbGameCoreData(builtIn, json).numbers,
              (takenFromStore ? offer : builtIn).numbers);
    EXPECT_EQ(json, takenFromStore ? Record::ToText(offer) : "");
  }
}

// The second save with 106 must not move the pin from 105.
TEST_F(ConfigVersions, TheFirstPinAndTheAcceptedReplacementSurviveAKill) {
  Versions::SaveGameCoreVersion(builtIn);
  Versions::SaveGameCoreVersion(Config(106));
  Versions::UpdateAbGameCoreData(builtIn, Config(105, 7).Encoded(), json);
  Step();
  KillAndRestart();
  EXPECT_EQ(Versions::GetGameCoreVersion(), 105);
  EXPECT_EQ(Versions::LoadFromAbGameCoreData(builtIn, json).GetSubVersion(), 7);
}

TEST_F(ConfigVersions, WhatIsUnreadableOrInvalidIsRefused) {
  const auto refuse = [](const Config&, const std::string&) {
    throw std::runtime_error("a table is missing");
  };
  // The first two texts cannot become a configuration. The third is a good replacement that would
  // be accepted, so only the throwing check refuses it.
  for (const std::string& bad : {std::string("%%%"), ToBase64("null"), Config(105, 7).Encoded()}) {
    EXPECT_EQ(Versions::UpdateAbGameCoreData(builtIn, bad, json, refuse).numbers, builtIn.numbers);
    EXPECT_FALSE(Preferences::Has("AbGameCoreData"));
    Preferences::Set("AbGameCoreData", bad);
    EXPECT_EQ(Versions::LoadFromAbGameCoreData(builtIn, json, refuse).numbers, builtIn.numbers);
    // On delivery a bad text is never stored; one already in the store is moved aside under
    // ".bad". Each door reports its own error, hence two.
    EXPECT_EQ(Preferences::GetString("AbGameCoreData.bad"), bad);
    EXPECT_EQ(json, "");
    EXPECT_THAT(TakeErrors(), testing::SizeIs(2));
  }
}

}  // namespace
}  // namespace plummet
