/*
 * Plays touches on small layouts and checks which widget gets them, what they do and which events
 * are heard. A test shows a layout, has Note write events into the shared list `heard`, then
 * presses, drags, releases or taps, and compares the list in order. Press and Drag take window
 * pixels while layouts are in units, two to a pixel. Where motion or clean-up needs time, Run or
 * Step lets frames pass before the check.
 */
#include "platform/ui/ui_test.h"
#include "platform/ui/widgets/combo_box.h"
#include "platform/ui/widgets/input.h"
#include "platform/ui/widgets/list.h"

namespace plummet::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Touching = UiTest;

constexpr const char* kTwoButtons = R"({"children": [
    {"name": "a", "kind": "button", "rect": [0, 0, 200, 200]}, {"name": "b", "kind": "button", "rect": [400, 0, 200, 200]}]})";

TEST_F(Touching, ATouchStaysWithItsWidgetButClicksOnlyOnIt) {
  Panel& panel = Show(kTwoButtons);
  for (const std::string name : {"a", "b"}) {
    Note(panel.Get(name), Event::TouchMove, name + " move");
    Note(panel.Get(name), Event::TouchEnd, name + " end");
    Note(panel.Get(name), Event::Click, name + " click");
  }
  Press({50, 50});
  // Pixel 250 is unit 500, over b: the move and the end still go to a, and neither button is
  // clicked.
  Drag({250, 50});
  Release();
  EXPECT_THAT(TakeHeard(), ElementsAre("a move", "a end"));

  Press({50, 50});
  // Pausing ends the touch without a click, and resuming does not bring it back.
  Pause();
  Resume();
  Step();
  EXPECT_THAT(TakeHeard(), ElementsAre("a end"));
}

TEST_F(Touching, AClickBubblesUntilItIsStopped) {
  Panel& panel = Show(kTwoButtons);
  Note(panel, Event::Click, "panel");
  Note(panel.Get("a"), Event::Click, "a");
  // Added after the note on a, yet it runs before it.
  panel.Get("a").OnFirst(Event::Click, panel, [this] { heard.push_back("first"); });
  panel.Get("b").OnClick(panel, [](EventInfo& click) { click.StopBubbling(); });
  Tap("a");
  Tap("b");
  EXPECT_THAT(TakeHeard(), ElementsAre("first", "a", "panel"));
  // Drops what was added to a with the panel as owner, which is "first"; the note belongs to the
  // app and stays.
  panel.Get("a").Off(Event::Click, panel);
  Tap("a");
  EXPECT_THAT(TakeHeard(), ElementsAre("a", "panel"));
}

TEST_F(Touching, WhatBlocksTheScene) {
  Show(R"({"size": [1080, 1920], "children": [
      {"kind": "shape", "rect": [0, 0, 100, 100], "alpha": 0},
      {"kind": "shape", "rect": [100, 0, 100, 100], "touchable": false},
      {"rect": [200, 0, 100, 100], "blocksScene": false, "children": [{"kind": "shape", "size": [100, 100]}]},
      {"rect": [300, 0, 100, 100], "opaque": true},
      {"rect": [400, 0, 10, 10], "clip": true, "children": [{"kind": "shape", "size": [100, 100]}]},
      {"rect": [500, 0, 200, 100], "hole": "gap", "children": [
        {"kind": "shape", "size": [200, 100]}, {"name": "gap", "kind": "shape", "size": [100, 100]}]},
      {"kind": "shape", "rect": [700, 0, 100, 100], "scale": 0}]})");
  // True where the touch goes through to the scene. The points are 100 units apart, starting at
  // 50: an invisible shape still blocks, while an untouchable one, a clipped-off part, the hole
  // and a shape scaled to nothing do not.
  const bool reaches[] = {false, true, true, false, true, true, false, true, true};
  for (size_t i = 0; i < std::size(reaches); ++i) {
    EXPECT_EQ(Stage::Touch({PointerEvent::Kind::Down, {i * 50 + 25, 25}}), reaches[i]) << i;
    // The finger lifts somewhere else, but the answer stays the one given when it came down.
    EXPECT_EQ(Stage::Touch({PointerEvent::Kind::Up, {0, 900}}), reaches[i]) << i;
  }
}

TEST_F(Touching, AButtonSinksUnderTheFinger) {
  Show(
      R"({"kind": "button", "size": [400, 200], "children": [{"kind": "shape", "size": [400, 200], "color": "#f00"}]})");
  Press({100, 50});
  Run(0.2);
  // Near the button's top edge, which the pressed button no longer covers.
  EXPECT_EQ(At({200, 4}), kNothing);
  Release();
  Run(0.2);
  EXPECT_EQ(At({200, 4}), kRed);
}

TEST_F(Touching, AListScrollsCoastsAndSpringsBackAndADragIsNoClick) {
  Write("row.json", R"({"kind": "button", "size": [400, 200]})");
  List& list = Show<List>(R"({"kind": "list", "size": [400, 600], "row": "row", "gap": 20})");
  for (int i = 0; i < 10; ++i) Note(list.AddRow(), Event::Click, std::to_string(i));
  int scrolls = 0;
  list.On(Event::Scroll, list, [&] { ++scrolls; });

  Press({100, 200});
  for (int y = 180; y >= 100; y -= 20) Drag({100, y});
  // Five drags of 20 pixels are 100 pixels, or 200 units: the list follows the finger from the
  // very first move.
  EXPECT_EQ(list.ScrollPosition(), Vec2(0, 200));
  Release();
  Run(4);
  EXPECT_GT(list.ScrollPosition().y, 600);
  EXPECT_GT(scrolls, 10);
  EXPECT_THAT(heard, IsEmpty());

  list.ScrollTo({0, 9999}, true);
  Run(1);
  // Ten rows of 200 with nine gaps of 20 make 2180; less the 600 in view, 1580 is the furthest it
  // scrolls. The next drag pulls beyond that and must spring back.
  EXPECT_EQ(list.ScrollPosition().y, 10 * 220 - 20 - 600);
  Press({100, 290});
  Drag({100, 10});
  Release();
  Run(2);
  EXPECT_EQ(list.ScrollPosition().y, 10 * 220 - 20 - 600);

  Press({100, 280});
  // A few pixels of movement still count as a click. Pixel 280 is unit 560, and 1580 + 560 = 2140
  // falls in the last row, from 1980 to 2180.
  Drag({102, 284});
  Release();
  EXPECT_THAT(heard, ElementsAre("9"));
  EXPECT_EQ(list.SelectedIndex(), 9);
  list.DisposeChildren();
  EXPECT_EQ(list.ScrollPosition().y, 0);
}

TEST_F(Touching, AComboBoxReportsOnlyThePlayersNewChoice) {
  Write("row.json",
        R"({"kind": "button", "size": [100, 100], "children": [{"name": "title", "kind": "text"}]})");
  Write(
      "popup.json",
      R"({"size": [400, 100], "children": [{"name": "list", "kind": "list", "size": [400, 100], "pin": "width height"}]})");
  auto& combo = Show<ComboBox>(
      R"({"kind": "combo", "item": "row", "rect": [0, 1800, 400, 100], "row": "row", "popup": "popup"})");
  Note(combo, Event::Changed, "changed");
  combo.SetChoices({{"English", "en"}, {"Español", "es"}, {"中文", "zh"}});
  combo.SetValue("es");
  // Counted before the popup first opens, to show at the end that nothing of it stays behind when
  // the combo box is removed while open.
  const int widgets = Stage::CountWidgets();

  Tap("shown");
  TapAt({500, 10});
  EXPECT_THAT(heard, IsEmpty());
  Tap("shown");
  Tap("popup/es");
  Tap("shown");
  Tap("popup/zh");
  // Setting the value from code and closing the popup by a touch outside report nothing. The two
  // picks report once each, though "es" was already the value.
  EXPECT_THAT(heard, ElementsAre("changed", "changed"));
  EXPECT_EQ(combo.GetValue(), "zh");
  EXPECT_EQ(combo.GetText(), "中文");

  Tap("shown");
  combo.RemoveFromParent();
  EXPECT_EQ(Stage::CountWidgets(), widgets);
}

TEST_F(Touching, AnInputTakesTheKeyboardUntilATouchElsewhere) {
  auto& input = Show<Input>(R"({"kind": "input", "size": [600, 100], "prompt": "Name", "maxLength": 7})");
  Note(input, Event::FocusIn, "in");
  Note(input, Event::Changed, "changed");
  Note(input, Event::FocusOut, "out");
  EXPECT_EQ(input.ShownText(), "Name");

  Tap("shown");
  ASSERT_EQ(Stage::Focused(), &input);
  // The line break is dropped and the rest cut to 7 characters, so the third Chinese one is lost.
  // "more" finds no room and reports no change, and Backspace takes one whole character.
  input.Type("{a=b}\n中文字");
  input.Type("more");
  input.Backspace();
  TapAt({500, 500});
  EXPECT_EQ(input.ShownText(), "{a=b}中");
  EXPECT_THAT(TakeHeard(), ElementsAre("in", "changed", "changed", "out"));

  Tap("shown");
  input.RemoveFromParent();
  Step();
  EXPECT_EQ(Stage::Focused(), nullptr);
}

TEST_F(Touching, OnlyTheLinksOfARichTextAreClicked) {
  auto& text = Show<Text>(R"({"kind": "text", "size": [1000, 100], "rich": true,
                              "text": "[url=PP]Privacy[/url] and a good many other words and [url=TT]Terms[/url]"})");
  text.On(Event::Link, text, [this](EventInfo& event) { heard.push_back(event.link); });
  TapAt(text.LocalToScreen(text.LinkBox("TT").Center()));
  // The middle of the text lies between the links, so this tap must add nothing.
  Tap("shown");
  TapAt(text.LocalToScreen(text.LinkBox("PP").Center()));
  EXPECT_THAT(heard, ElementsAre("TT", "PP"));
}

}  // namespace
}  // namespace plummet::ui
