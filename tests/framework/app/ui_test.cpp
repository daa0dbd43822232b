/*
 * Checks the helpers around widgets and the camera: lookup by name, placement by edges, the top
 * layer and the scaling to tall screens. The widget tests build pages from JSON assets or in code,
 * wrap them in an SNameTree or hand them to SUIExtend, and read the result from the stage. The
 * camera test resizes the engine and needs a Step before it looks.
 */
#include "framework/app/camera/camera_fit.h"
#include "framework/app/ui/name_tree.h"
#include "framework/app/ui/top_layer.h"
#include "framework/app/ui/ui_extend.h"
#include "platform/automation/ui_queries.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/stage.h"
#include "platform/ui/widgets/list.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/tree.h"
#include "support/engine_test.h"

namespace plummet {
namespace {

using UiHelpers = EngineTest;

TEST_F(UiHelpers, NamesLeadToChildrenAndNumbersIntoLists) {
  WriteAsset("uibundles/Test/page.json", R"({"children": [{"name": "rows", "kind": "list", "children": [
      {"kind": "text", "text": "first"}, {"name": "last", "kind": "text", "text": "second"}]}]})");
  SNameTree names(ui::Packages::Create("ui://Test/page"));
  // Numbers count from zero and work on lists only; the page itself has a child, yet "0" finds
  // nothing. Misses and wrong kinds give null quietly. Only a step into a widget that cannot have
  // children, such as the text "last", logs an error, hence exactly one below.
  EXPECT_EQ(names["rows"]["1"].text(), "second");
  EXPECT_FALSE(names["rows"]["2"].asObject());
  EXPECT_FALSE(names["0"].asObject());
  EXPECT_TRUE(names["rows"].asList());
  EXPECT_FALSE(names["rows"].asButton());
  EXPECT_FALSE(names["rows"]["last"]["inside"].asObject());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("GTreeNode: not a component:last"));
}

TEST_F(UiHelpers, SlidersTreesAndTheirRowsHaveViewsOfTheirOwn) {
  WriteAsset("uibundles/Test/row.json",
             R"({"kind": "button", "size": [400, 100], "children": [{"name": "title", "kind": "text"}]})");
  WriteAsset("uibundles/Test/page.json", R"({"size": [1080, 1920], "children": [
      {"name": "volume", "kind": "slider", "rect": [0, 0, 1000, 100],
       "children": [{"name": "bar", "kind": "shape", "rect": [0, 40, 1000, 20]}]},
      {"name": "menu", "kind": "tree", "rect": [0, 200, 800, 1000], "row": "Test/row"}]})");
  SNameTree names(ui::Stage::Root().Add(ui::Packages::Create("ui://Test/page")));
  ui::Tree* tree = names["menu"].asTree();
  ASSERT_NE(tree, nullptr);
  // A tree passes as a list too, while the other wrong kinds give null.
  EXPECT_EQ(names["menu"].asList(), tree);
  EXPECT_FALSE(names["menu"].asSlider());
  EXPECT_FALSE(names["volume"].asTree());
  EXPECT_FALSE(names["volume"].asProgress());
  EXPECT_FALSE(names["volume"].treeNode());
  EXPECT_FALSE(SNameTree().treeNode());

  ui::TreeNode& sound = tree->Root().Add("sound", "Sound");
  ui::TreeNode& music = sound.Add("music", "Music");
  // Rows are numbered as they are shown. Once Sound has been tapped, its child Music is row 1; a
  // node can also be found by its key.
  TapAt(CenterOf(Shown("menu/sound")));
  EXPECT_EQ(names["menu"]["sound"].treeNode(), &sound);
  EXPECT_EQ(names["menu"]["1"].treeNode(), &music);
  EXPECT_EQ(names["menu"]["1"].text(), "Music");

  // The slider is 1000 wide from x = 0, so its centre of 500 times 1.5 is 750, or 75 in value.
  TapAt(CenterOf(Shown("volume")) * Vec2(1.5f, 1));
  ASSERT_NE(names["volume"].asSlider(), nullptr);
  EXPECT_EQ(names["volume"].asSlider()->GetValue(), 75);
}

TEST_F(UiHelpers, EdgesHeedTheAnchorAndTheScale) {
  auto& node = ui::Stage::Root().Add(ui::Make<ui::Panel>());
  node.SetSize({100, 40});
  node.SetPivot({0.25f, 1}, true);
  node.SetScale(2);
  // Scaled by 2 the node measures 200 by 80. Its anchor lies a quarter across and at the bottom,
  // so the position is 10 + 50 = 60 and 20 + 80 = 100, while the right edge is at 10 + 200 = 210.
  SUIExtend::SetToLeftTop(node, 10, 20);
  EXPECT_EQ(node.Position(), Vec2(60, 100));
  EXPECT_EQ(SUIExtend::GetRightX(node), 210);
  EXPECT_EQ(SUIExtend::GetLocalCenterXY(node), Vec2(110, 60));
  EXPECT_EQ(SUIExtend::ConvertToTargetXY(node, STopUILayer::instance()), Vec2(110, 60));
}

TEST_F(UiHelpers, TheTopLayerStaysAboveAndLetsTouchesThrough) {
  // Fetched before the list is added, so the list would cover the top layer if that did not keep
  // itself last.
  const ui::Panel& tips = STopUILayer::instance()["tips"];
  auto& later = ui::Stage::Root().Add(ui::Make<ui::List>());
  later.SetSize({500, 500});
  EXPECT_EQ(ui::Stage::Root().Children().back(), tips.Parent());
  EXPECT_EQ(ui::Stage::WidgetAt({100, 100}), &later);
}

TEST_F(UiHelpers, TheCameraWidensOnTallScreensAndTakesItsFollowersAlong) {
  // The scale is the height over 1920, held between 1 and 1.5: 2340 gives 1.21875, 720 would give
  // 0.375 and 3000 would give 1.5625. One follower is added before the camera and one after it,
  // since neither order may matter.
  for (const auto& [height, scale] : std::map<int, float>{{720, 1}, {2340, 1.21875f}, {3000, 1.5f}}) {
    engine->Resize({1080, height});
    SceneObject &early = SceneObject::Create("early"), &late = SceneObject::Create("late");
    early.Add<SFieldOfViewSyncScale>();
    auto& camera = SceneObject::Create("camera").Add<Camera>();
    camera.Object().Add<SCameraAdjust>();
    late.Add<SFieldOfViewSyncScale>();
    Step();
    EXPECT_EQ(camera.fieldOfView, 60 * scale);
    EXPECT_EQ(early.LocalScale(), Vec3(scale));
    EXPECT_EQ(late.LocalScale(), Vec3(scale));
  }
}

}  // namespace
}  // namespace plummet
