/*
 * Drives sliders and trees with simulated touches and with calls from code, then checks values,
 * geometry, rows and the events heard. Layouts are JSON strings, built on the stage through Show
 * and read back from the widgets or from DescribeUi. The slider tests give touch points in units
 * and halve them to window pixels first. The tree tests share a fixture with one closed entry that
 * has two children, and one leaf beside it.
 */
#include <nlohmann/json.hpp>

#include "platform/ui/ui_test.h"
#include "platform/ui/widgets/list.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/tree.h"

namespace plummet::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SliderAndTree = UiTest;

// The bar runs from 100 to 900; at 30 of 10 to 50 it is half full and the grip's centre is at 500.
constexpr const char* kSlider =
    R"({"kind": "slider", "rect": [0, 0, 1000, 100], "value": 30, "max": 50, "min": 10,
    "children": [{"name": "bar", "kind": "shape", "rect": [100, 40, 800, 20]},
                 {"name": "grip", "kind": "shape", "rect": [0, 0, 100, 100]}]})";

// Units are half pixels.
Vec2 Pixels(float x, float y) { return Vec2(x, y) * 0.5f; }

TEST_F(SliderAndTree, ASliderJumpsToTheTouchAndTheGripFollowsTheDrag) {
  auto& slider = Show<Slider>(kSlider);
  Note(slider, Event::Changed, "changed");
  Widget &bar = slider.Get("bar"), &grip = slider.Get("grip");
  EXPECT_EQ(slider.GetValue(), 30);
  EXPECT_EQ(bar.Width(), 400);
  EXPECT_EQ(grip.Box().Center().x, 500);

  // 300 lies 200 along the bar's 800, a quarter of the way, so the value is 10 + 40 / 4 = 20. The
  // drag to 1200 passes the bar's end and is held at the maximum.
  Press(Pixels(300, 50));
  EXPECT_EQ(slider.GetValue(), 20);
  Drag(Pixels(700, 90));
  EXPECT_EQ(slider.GetValue(), 40);
  Drag(Pixels(1200, 50));
  EXPECT_EQ(slider.GetValue(), 50);
  EXPECT_EQ(grip.Box().Center().x, 900);
  EXPECT_EQ(bar.Width(), 800);
  Release();

  // Taken 20 left of its centre, the grip stays where it is until the finger moves.
  Press(Pixels(880, 50));
  EXPECT_EQ(slider.GetValue(), 50);
  // The 20 between finger and centre is kept through the drag: 480 puts the centre at 500, which
  // is 30.
  Drag(Pixels(480, 50));
  Release();
  EXPECT_EQ(slider.GetValue(), 30);
  // One report for each new value, 20, 40, 50 and 30; taking the grip without moving it gives
  // none.
  EXPECT_THAT(TakeHeard(), ElementsAre("changed", "changed", "changed", "changed"));
  EXPECT_EQ(DescribeUi()["children"][0]["value"], 30);

  // Values set from code are clamped without a report. A minimum above the maximum wins over it,
  // and the grip then stands at the bar's start.
  slider.SetValue(99);
  EXPECT_EQ(slider.GetValue(), 50);
  slider.SetMin(60);
  EXPECT_EQ(slider.GetValue(), 60);
  EXPECT_EQ(grip.Box().Center().x, 100);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SliderAndTree, AListAroundASliderDoesNotScrollWithIt) {
  Write("slider.json", kSlider);
  List& list = Show<List>(R"({"kind": "list", "size": [1000, 400], "children": [
      {"name": "volume", "item": "slider"}, {"kind": "button", "size": [1000, 900]}]})");
  // The content is taller than the list's 400, so a drag this far down would scroll it if the
  // slider did not hold the touch.
  Press(Pixels(500, 50));
  Drag(Pixels(600, 250));
  Drag(Pixels(700, 350));
  Release();
  EXPECT_EQ(list.Get<Slider>("volume").GetValue(), 40);
  EXPECT_EQ(list.ScrollPosition(), Vec2(0));
}

class Trees : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Write("row.json",
          R"({"kind": "button", "size": [400, 100], "controllers": {"expanded": ["no", "yes", "leaf"]},
        "children": [{"name": "title", "kind": "text", "size": [400, 100]}]})");
    tree = &Show<Tree>(R"({"kind": "tree", "size": [800, 1000], "row": "row", "indent": 50})");
    fruit = &tree->Root().Add("fruit", "Fruit");
    fruit->Add("apple", "Apple");
    fruit->Add("pear", "Pear");
    tree->Root().Add("kale", "Kale");
  }

  // Each row's name, level by its indent, and page.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (Widget* row : tree->Children()) {
      const std::string page = row->As<Panel>()->GetController("expanded").Page();
      // 50 is the indent in the tree's layout, so a row at x = 100 reads as level 2.
      rows.push_back(row->name + " " + std::to_string(static_cast<int>(row->X() / 50)) + " " + page);
    }
    return rows;
  }

  Tree* tree = nullptr;
  TreeNode* fruit = nullptr;
};

TEST_F(Trees, ATouchOnAnEntryWithChildrenShowsOrHidesThem) {
  const int widgets = Stage::CountWidgets();
  EXPECT_THAT(Rows(), ElementsAre("fruit 0 no", "kale 0 leaf"));
  Tap("fruit");
  EXPECT_THAT(Rows(), ElementsAre("fruit 0 yes", "apple 1 leaf", "pear 1 leaf", "kale 0 leaf"));
  EXPECT_EQ(tree->ChildAt(1).Y(), 100);
  EXPECT_EQ(Shown("pear").GetText(), "Pear");
  const Json rows = DescribeUi()["children"][0]["children"];
  EXPECT_EQ(rows[0]["expanded"], true);
  EXPECT_FALSE(rows[1].contains("expanded"));

  // Opening an entry inside an open one puts its rows straight after it, before the next entry of
  // the outer level.
  TreeNode& pear = fruit->ChildAt(1);
  pear.Add("seed", "Seed");
  pear.SetExpanded(true);
  EXPECT_THAT(Rows(), ElementsAre("fruit 0 yes", "apple 1 leaf", "pear 1 yes", "seed 2 leaf", "kale 0 leaf"));
  Tap("apple");
  Tap("fruit");
  EXPECT_THAT(Rows(), ElementsAre("fruit 0 no", "kale 0 leaf"));
  // Widgets are counted only after a step, when the rows of the closed entry are gone. The entries
  // outlive their rows: pear has none now but is still expanded, so seed returns with it.
  Step();
  EXPECT_EQ(Stage::CountWidgets(), widgets);
  EXPECT_EQ(pear.Row(), nullptr);
  EXPECT_TRUE(pear.IsExpanded());
  Tap("fruit");
  EXPECT_THAT(Rows(), ElementsAre("fruit 0 yes", "apple 1 leaf", "pear 1 yes", "seed 2 leaf", "kale 0 leaf"));
  EXPECT_EQ(tree->SelectedIndex(), 0);
}

TEST_F(Trees, ARowGivesItsEntryUntilTheEntryGoes) {
  Tap("fruit");
  Widget& pearRow = Shown("pear");
  TreeNode* pear = Tree::NodeOf(pearRow);
  ASSERT_NE(pear, nullptr);
  EXPECT_EQ(pear->Parent(), fruit);
  EXPECT_EQ(fruit->Parent(), &tree->Root());
  EXPECT_EQ(tree->Root().Parent(), nullptr);
  // Only the row itself leads to an entry, not a widget inside it, nor the tree.
  EXPECT_EQ(Tree::NodeOf(pearRow.As<Panel>()->Get("title")), nullptr);
  EXPECT_EQ(Tree::NodeOf(*tree), nullptr);
  pear->SetTitle("Nashi");
  EXPECT_EQ(pearRow.GetText(), "Nashi");

  const Handle<Widget> row = pearRow;
  fruit->Remove(*pear);
  EXPECT_FALSE(row);
  EXPECT_THAT(Rows(), ElementsAre("fruit 0 yes", "apple 1 leaf", "kale 0 leaf"));
  // The tap finds fruit without children and must not leave it closed: once fig is added, it shows
  // at once.
  fruit->RemoveChildren();
  Tap("fruit");
  EXPECT_THAT(Rows(), ElementsAre("fruit 0 leaf", "kale 0 leaf"));
  fruit->AddAt(0, "fig");
  EXPECT_THAT(Rows(), ElementsAre("fruit 0 yes", "fig 1 leaf", "kale 0 leaf"));

  // The entries live until the frame ends, but make no more rows.
  tree->Dispose();
  // Counted after the disposal, so that a row made for the late entry would show as a difference.
  const int widgets = Stage::CountWidgets();
  EXPECT_NO_THROW(fruit->Add("late"));
  EXPECT_EQ(Stage::CountWidgets(), widgets);
}

}  // namespace
}  // namespace plummet::ui
