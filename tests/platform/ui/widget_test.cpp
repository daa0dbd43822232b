/*
 * Shows small layouts written as JSON on a stage and checks where their widgets land, how siblings
 * are sorted, what removal and disposal set off, and what the automation tree reports. Show
 * returns the panel, through which a test reaches the children by name. Events watched with Note
 * gather in the order heard in one shared list, so a test can check the sequence as well as the
 * set.
 */
#include <nlohmann/json.hpp>

#include "platform/scene/templates.h"
#include "platform/ui/tweens.h"
#include "platform/ui/ui_test.h"

namespace plummet::ui {
namespace {

using testing::ElementsAre;
using Widgets = UiTest;

TEST_F(Widgets, TheRootFitsAnyWindowAndPinnedChildrenFollow) {
  Panel& screen = Show(R"({"size": [1080, 1920], "children": [
      {"name": "corner", "rect": [980, 1820, 100, 100], "pin": "right bottom"},
      {"name": "band", "rect": [540, 960, 1080, 100], "pivot": [0.5, 0.5], "anchor": true, "pin": "width middle"},
      {"name": "quarter", "rect": [540, 960, 540, 960], "pin": "center width middle height"}]})");
  screen.Follow(Stage::Root(), Relation::Size);
  // The root is the window divided by the smaller of its two scales against 1080 by 1920. For 960
  // by 720 these are 0.89 and 0.375, so the root becomes 2560 by 1920.
  const std::pair<Int2, Vec2> cases[] = {
      {{540, 1170}, {1080, 2340}}, {{960, 720}, {2560, 1920}}, {{540, 960}, {1080, 1920}}};
  for (const auto& [window, root] : cases) {
    engine->Resize(window);
    Step();
    EXPECT_EQ(Stage::Root().Size(), root);
    EXPECT_EQ(screen.Get("corner").ScreenBox().End(), Vec2(window));
    // With "anchor" the rect places the pivot, here the band's centre, so its top lies 50 above
    // the middle.
    EXPECT_EQ(screen.Get("band").Box(), (Rect{{0, root.y / 2 - 50}, {root.x, 100}}));
    EXPECT_EQ(screen.Get("quarter").Box(), (Rect{root / 2.0f, root / 2.0f}));
  }
}

TEST_F(Widgets, ScaleRotationAndSkewHoldThePivotStill) {
  Widget& box = Show(R"({"rect": [200, 400, 200, 100], "pivot": [0.5, 0.5], "scale": 2, "rotation": 90})");
  // The pivot is the box's centre, at (300, 450) in the layout and (150, 225) in pixels, two units
  // to a pixel. The next point is 100 to its right: scale 2 makes that 200 and the rotation turns
  // it downwards, to (300, 650), or (150, 325) in pixels.
  EXPECT_LT(glm::distance(box.LocalToScreen({100, 50}), Vec2(150, 225)), 0.01f);
  EXPECT_LT(glm::distance(box.LocalToScreen({200, 50}), Vec2(150, 325)), 0.01f);
  EXPECT_LT(glm::distance(box.ScreenToLocal({150, 325}), Vec2(200, 50)), 0.01f);
  box.SetRotation(0);
  // A skew of 180 in y mirrors x about the pivot: the top right corner, scaled to (200, -100) from
  // it, goes to (-200, -100).
  box.SetSkew({0, 180});
  EXPECT_LT(glm::distance(box.LocalToScreen({200, 0}), Vec2(50, 175)), 0.01f);
}

TEST_F(Widgets, AHigherSortingOrderStaysOnTop) {
  Panel& panel = Show(R"({"children": [{"name": "top", "order": 5}, {"name": "a"}, {"name": "b"}]})");
  const auto names = [&] {
    std::string all;
    for (Widget* child : panel.Children()) all += child->name + " ";
    return all;
  };
  EXPECT_EQ(names(), "a b top ");
  // Adding a child again moves it to the end of those that share its order, not past "top". Index
  // 0 in the next line cannot bring "top" below them either.
  panel.Add(panel.Get("a"));
  panel.AddAt(panel.Get("top"), 0);
  EXPECT_EQ(names(), "b a top ");
  panel.Get("b").SetSortingOrder(9);
  EXPECT_EQ(names(), "a top b ");
  EXPECT_THROW(panel.Get<Panel>("a").Add(panel), std::logic_error);
}

TEST_F(Widgets, OneMayBeDisposedFromItsOwnClick) {
  const int before = Stage::CountWidgets();
  const Handle<Panel> dialog =
      Show(R"({"children": [{"name": "close", "kind": "button", "size": [200, 200]}]})");
  Widget& close = dialog->Get("close");
  // The fade is still running when the tap comes, so the count of tweens at the end shows that
  // disposal stops it.
  TweenFade(close, 0, 10);
  close.OnClick(dialog, [dialog] { dialog->Dispose(); });
  Note(close, Event::Click, "second listener");
  Note(close, Event::RemovedFromStage, "removed");
  Note(close, Event::Disposed, "disposed");
  // Disposes the dialog again while it is being disposed; "removed" and "disposed" must still be
  // heard once each.
  dialog->On(Event::RemovedFromStage, dialog, [dialog] { dialog->Dispose(); });

  Tap("close");
  EXPECT_THAT(heard, ElementsAre("removed", "disposed", "second listener"));
  EXPECT_FALSE(dialog);
  EXPECT_EQ(Stage::CountWidgets(), before);
  EXPECT_EQ(CountTweens(), 0);
}

TEST_F(Widgets, OneThatIsRemovedLivesOnAndAMoveIsNoRemoval) {
  Panel& panel = Show(R"({"children": [{"name": "a", "children": [{"name": "inner"}]}, {"name": "b"}]})");
  const Handle<Widget> a = panel.Get("a");
  Note(panel.Get("a.inner"), Event::AddedToStage, "added");
  Note(panel.Get("a.inner"), Event::RemovedFromStage, "removed");
  panel.Get<Panel>("b").Add(*a);
  // Moving between two parents that are both on the stage raises neither event, for the widget or
  // what is inside it.
  EXPECT_THAT(TakeHeard(), ElementsAre());
  a->RemoveFromParent();
  Step();
  panel.Add(*a);
  EXPECT_THAT(TakeHeard(), ElementsAre("removed", "added"));
}

TEST_F(Widgets, AScenePanelLastsAsLongAsItsObject) {
  Write("sky.json",
        R"({"size": [1080, 1920], "children": [{"kind": "shape", "size": [1080, 1920], "color": "#00f"}]})");
  WriteAsset("Sky.json",
             R"({"components": {"ScenePanel": {"package": "T", "item": "sky", "behind": true}}})");
  SceneObject& sky = Templates::Instantiate("Sky");
  EXPECT_EQ(At({500, 500}), kBlue);
  EXPECT_EQ(Stage::WidgetAt({250, 250}), nullptr);
  sky.SetActive(false);
  EXPECT_EQ(At({500, 500}), kNothing);
  sky.Destroy();
  Step();
  EXPECT_EQ(Stage::Backdrop().ChildCount(), 0);
}

TEST_F(Widgets, TheAutomationTreeTellsWhatAPlayerSeesAndCanTouch) {
  Show(R"({"controllers": {"c1": ["a", "b"]}, "children": [
      {"name": "covered", "kind": "button", "rect": [0, 0, 200, 100]},
      {"name": "ok", "kind": "button", "rect": [20, 0, 200, 100], "children": [{"name": "title", "kind": "text", "text": "{n=3} left"}]},
      {"name": "hidden", "show": {"c1": ["b"]}}]})");
  const Json shown = DescribeUi()["children"][0];
  EXPECT_EQ(shown["name"], "shown");
  EXPECT_EQ(shown["pages"]["c1"], "a");
  // The lines below index a const Json, where an index past the end is undefined, so a wrong count
  // has to stop the test here.
  ASSERT_EQ(shown["children"].size(), 2u);
  // The centre of "covered", (100, 50), lies under "ok", which spans 20 to 220 and comes later in
  // the list.
  EXPECT_EQ(shown["children"][0]["hit"], false);
  EXPECT_EQ(shown["children"][1]["hit"], true);
  EXPECT_EQ(shown["children"][1]["text"], "3 left");
  EXPECT_EQ(shown["children"][1]["rect"], Json({10, 0, 100, 50}));
}

}  // namespace
}  // namespace plummet::ui
