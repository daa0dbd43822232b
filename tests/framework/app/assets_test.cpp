/*
 * Checks where documents and interface files are read from, and how scenes are loaded. The fixture
 * fakes a build by writing a list of bundle names and the packed bundles into the asset folder. A
 * test then asks for a file by its short name, and the answer shows which source won. Loads that
 * run over several frames are started as routines and stepped to their end. The scene test uses
 * the plain engine fixture and follows one load from request to activation.
 */
#include "framework/app/assets/assets_manager.h"
#include "framework/app/assets/json_meta.h"
#include "framework/app/assets/scene_helper.h"
#include "framework/app/util/util.h"
#include "platform/storage/build_settings.h"
#include "platform/storage/bundle.h"
#include "platform/storage/resources.h"
#include "support/engine_test.h"

namespace plummet {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Documents : public EngineTest {
 protected:
  static constexpr char kKey[] = "0123456789abcdef";

  // The key is set before a test body packs or loads anything, so bundles packed with kKey can be
  // opened.
  void OnStarted() override { SAssetsManager::instance().decryptKey = kKey; }

  // Takes the names as ready JSON text, quotes and commas included, because they are pasted into
  // the array as they are.
  void List(const std::string& bundles) {
    WriteAsset("AssetBuildResult.json", R"({"allAssetBundleNames": [)" + bundles + "]}");
  }
  void Pack(const std::string& name, const ArchiveFiles& files, const std::string& key = "") {
    WriteAsset("StreamingAssets/" + name, Bundle::Pack(files, key));
  }
};

TEST_F(Documents, ComeFromTheResourcesWithoutABundle) {
  List("");
  WriteAsset("jsonmeta/numbers.json", "[1, 2]");
  std::string text;
  EXPECT_EQ(SJsonMeta::LoadOrigin<std::vector<int>>("numbers", text), std::vector({1, 2}));
  EXPECT_EQ(text, "[1, 2]");
  // The text still holds "[1, 2]" from the load before, so the empty text shows that a failed load
  // clears it.
  EXPECT_EQ(SJsonMeta::LoadOrigin<int>("missing", text), std::nullopt);
  EXPECT_EQ(text, "");
  EXPECT_EQ(LogLines().back(), "Not Found Json File:missing");
}

// Each source holds a different number, so the result tells where it came from. File a exists as 1
// in the sealed bundle and as 2 in the plain one, and 1 wins. File b exists only in the plain
// bundle and as a loose file, and is not found at all.
TEST_F(Documents, ComeFromTheSealedBundleAloneWhenItIsListed) {
  List(R"("jsonmeta", "jsonmeta_ept")");
  Pack("jsonmeta_ept", {{"a.json", "1"}}, kKey);
  Pack("jsonmeta", {{"a.json", "2"}, {"b.json", "2"}});
  WriteAsset("jsonmeta/b.json", "3");
  EXPECT_EQ(SJsonMeta::Load<int>("a"), 1);
  EXPECT_EQ(SJsonMeta::Load<int>("b"), std::nullopt);
}

// Runs on the real build's files with the real key. The text must be the same with or without a
// key; only the use of the sealed bundle differs.
TEST_F(Documents, OfTheBuildItselfAreSealedWhenItHasAKey) {
  SAssetsManager::instance().decryptKey = BundleKey();
  EXPECT_EQ(SJsonMeta::LoadText("language_config"), Resources::Read("jsonmeta/language_config.json"));
  EXPECT_EQ(SAssetsManager::instance().isBundleLoaded("jsonmeta_ept"), !BundleKey().empty());
}

// The second load must fail without a second error.
TEST_F(Documents, ADamagedBundleIsReportedOnceAndHoldsNothing) {
  List(R"("jsonmeta")");
  WriteAsset("StreamingAssets/jsonmeta", "not a bundle");
  EXPECT_FALSE(SJsonMeta::LoadText("a"));
  EXPECT_FALSE(SJsonMeta::LoadText("b"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("jsonmeta")));
}

// The caller need not know how a package was packed. "Shop_atlas0_1" finds the entry
// "Shop_ept_atlas0_1.png" in the sealed bundle, and an empty extension still finds
// "Hud_layout.bytes".
TEST_F(Documents, UiFilesAreFoundByTheirPackage) {
  List(R"("Shop_ept_ui_bundle", "Hud_ui_bundle")");
  Pack("Shop_ept_ui_bundle", {{"Shop_ept_atlas0_1.png", "shop"}}, kKey);
  Pack("Hud_ui_bundle", {{"Hud_layout.bytes", "hud"}});
  WriteAsset("uibundles/Loose_layout.bytes", "loose");
  SAssetsManager& assets = SAssetsManager::instance();
  EXPECT_EQ(assets.LoadUiAsset("Loose_layout", ".bytes"), "loose");
  EXPECT_EQ(assets.LoadUiAsset("uibundles/Shop_atlas0_1", ".png"), "shop");

  // The unknown name stands first on purpose: it is reported, and Hud is loaded all the same.
  const RoutineHandle loading =
      StartRoutine(Owner::App(), assets.LoadBundleAsync(std::vector<std::string>{"Nope", "Hud"}));
  while (loading.IsRunning()) Step();
  EXPECT_TRUE(assets.isBundleLoaded("Hud_ui_bundle"));
  EXPECT_EQ(assets.LoadUiAsset("uibundles/Hud_layout", ""), "hud");
  EXPECT_THAT(TakeErrors(), ElementsAre("LoadBundle failed not found file:Nope"));
}

TEST_F(Documents, AnUnknownBundleEndsItsLoadingWithItsErrorAlone) {
  List(R"("Hud_ui_bundle")");
  Pack("Hud_ui_bundle", {{"Hud_layout.bytes", "hud"}});
  Util::IsLog(true);
  const auto request = std::make_shared<AssetLoadRequest>(AssetLoadRequest{.name = "Nope"});
  const RoutineHandle loading =
      StartRoutine(Owner::App(), SAssetsManager::instance().LoadBundleAsync(request));
  while (loading.IsRunning()) Step();
  // The request is marked finished on failure too, so whoever waits for isFinish does not wait for
  // ever.
  EXPECT_TRUE(request->isFinish);
  EXPECT_THAT(TakeErrors(), ElementsAre("LoadBundle failed not found file:Nope"));
  EXPECT_THAT(LogLines(), Not(Contains(HasSubstr("Finish"))));
}

using SceneLoading = EngineTest;

TEST_F(SceneLoading, TakesOneSceneAtATimeAndLetsTheCallbackHoldItBack) {
  WriteAsset("Scenes/Next.json", "{}");
  SceneHelper& helper = SceneHelper::instance();
  const auto callback = std::make_shared<SimpleSceneCallbackImpl>();
  SceneCallback::Operation held;
  callback->sceneLoadEnd = [&](const auto& load) { held = load; };

  EXPECT_FALSE(helper.LoadSceneAsync("", "test"));
  EXPECT_TRUE(helper.LoadSceneAsync("Next", "test", callback));
  EXPECT_FALSE(helper.LoadSceneAsync("Next", "test"));
  Run(1);
  // The load no longer counts as running, though the new scene is not current until the held
  // operation is allowed to activate.
  EXPECT_FALSE(SceneHelper::isSceneLoading());
  EXPECT_EQ(Scenes::Current(), "");
  ASSERT_TRUE(held);
  held->allowActivation = true;
  Step(2);
  EXPECT_EQ(Scenes::Current(), "Next");
}

}  // namespace
}  // namespace plummet
