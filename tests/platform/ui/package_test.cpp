/*
 * Checks how the JSON of a package becomes widgets: names are resolved to items, items are built
 * and extended, and controllers, transitions and layout then change what was built. The tests
 * before the last write small assets, mostly into package T, build from them and read back
 * geometry, pixels, sounds or messages. A build that fails throws from Create, while a wrong page
 * or icon given to a widget already shown is only reported, and TakeErrors collects it. The last
 * test builds the items of the built-in bundles instead.
 */
#include "platform/storage/build_settings.h"
#include "platform/ui/packages/catalogue.h"
#include "platform/ui/ui_test.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/clip.h"
#include "platform/ui/widgets/list.h"
#include "platform/ui/widgets/loader.h"
#include "platform/ui/widgets/progress_bar.h"
#include "platform/ui/widgets/text.h"

namespace plummet::ui {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Layouts = UiTest;

TEST_F(Layouts, ItemsComeFromFilesAliasesIdsAndFamilies) {
  WriteSquare("square", "${color}");
  WriteSvg("dot", R"(<circle cx="50" cy="50" r="20" fill="#00f"/>)");
  WriteAsset(
      "uibundles/U/package.json",
      R"({"tables": {"colors": [{"name": "red", "color": "#f00"}, {"name": "green", "color": "#0f0"}]}})");
  // The family multiplies its lists: two colours from U and two values of n give red_1, red_2,
  // green_1 and green_2. Each fills the blank in the square's colour and lays the dot over it.
  Write(
      "package.json",
      R"({"id": "abcd", "ids": {"x1": "点"}, "items": {"点": "dot", "ding": {"sound": "Audio/007_get_coin"}},
      "families": [{"name": "${name}_${n}", "from": ["square", "点"], "each": ["U/colors", [{"n": 1}, {"n": 2}]]}]})");
  Packages::Add("uibundles/T");

  // An address by ids becomes one by names, but stops at the alias: it does not go on to the file
  // dot that the alias stands for.
  EXPECT_EQ(Packages::Normalize("ui://abcdx1"), "ui://T/点");
  for (const char* wrong :
       {"T/red_3", "T/package", "Nowhere/dot", "ui://abcdx2", "../T/dot", "T/../T/dot", ""}) {
    EXPECT_FALSE(Packages::Exists(wrong)) << wrong;
  }
  Stage::Root().Add(Packages::Create("T", "green_2"));
  // The dot has a radius of 20 around (50, 50), so (10, 10) lies outside it and shows the square
  // beneath.
  EXPECT_EQ(At({10, 10}), kGreen);
  EXPECT_EQ(At({50, 50}), kBlue);

  Stage::PlaySound("ui://T/ding");
  Stage::SetSoundOn(false);
  Stage::PlaySound("ui://T/ding");
  // Of the two calls only the one made while sound was on is heard.
  EXPECT_THAT(TakeSounds(), ElementsAre(HasSubstr("007_get_coin")));
}

TEST_F(Layouts, AFaultNamesItsItemAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> faults[] = {
      {"{", "parse"},
      {R"({"colour": "#fff"})", "colour"},
      {R"({"size": [1, 2, 3]})", "[1,2,3]"},
      {R"({"children": [{"kind": "spinner"}]})", "spinner"},
      {R"({"children": [{}, {"item": "absent"}]})", "T/absent"},
      {R"({"children": [{"name": "x", "fontSize": 3}]})", "fontSize"},
      {R"({"children": [{"show": {"c9": ["a"]}}]})", "c9"},
      {R"({"controllers": {"c": ["a"]}, "children": [{"show": {"c": ["typo"]}}]})", "typo"},
      {R"({"transitions": {"t": {"steps": [{"target": "ghost", "to": {"alpha": 1}}]}}})", "ghost"},
      {R"({"children": [{"item": "bad9"}]})", "contains itself"},
      {R"({"name": "${n}"})", "${n}"}};
  // The index becomes the file's name, and the entry that contains itself refers to bad9, so it
  // must stay the tenth in the table.
  for (size_t i = 0; i < std::size(faults); ++i) Write("bad" + std::to_string(i) + ".json", faults[i].first);
  const int before = Stage::CountWidgets();
  for (size_t i = 0; i < std::size(faults); ++i) {
    const std::string url = "ui://T/bad" + std::to_string(i);
    EXPECT_THAT([&] { Packages::Create(url); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(url), HasSubstr(faults[i].second))));
  }
  // Some faults come after a sibling was made, as the empty child before the absent item, so the
  // count shows that a half-built tree is taken down too.
  EXPECT_EQ(Stage::CountWidgets(), before);
}

TEST_F(Layouts, AnItemIsExtendedAndMadeAsItsRegisteredClass) {
  struct Card : Button {
    void OnBuilt() override { titleWhenBuilt = GetText(); }
    void OnUpdate() override { ++updates; }
    std::string titleWhenBuilt;
    int updates = 0;
  };
  Write("card.json", R"({"kind": "button", "size": [100, 100], "controllers": {"c": ["a", "b"]},
      "children": [{"name": "title", "kind": "text", "size": [100, 100], "pin": "width"}]})");
  Write("shown.json", "");
  Packages::Register<Card>("T/card");
  Panel& panel =
      Show(R"({"children": [{"children": [{"name": "card", "item": "card", "size": [300, 100], "title": "Go",
      "select": {"c": "b"}, "set": {"title": {"fontSize": 77}}}]}]})");
  Step(2);

  const Card& card = panel.Get<Card>("card");
  // The title given where the card is used is already set when OnBuilt runs.
  EXPECT_EQ(card.titleWhenBuilt, "Go");
  EXPECT_EQ(card.updates, 2);
  EXPECT_EQ(card.GetController("c").Page(), "b");
  // The title is pinned by width, so it grows by the card's 200, from 100 to 300.
  EXPECT_EQ(panel.Get("card.title").Width(), 300);
  EXPECT_EQ(panel.Get<Text>("card.title").Style().fontSize, 77);
  // Find gives null for a widget of another class, while Get throws for a path that leads nowhere.
  EXPECT_EQ(panel.Find<Button>("card.title"), nullptr);
  EXPECT_THAT([&] { panel.Get("card.none"); }, ThrowsMessage<std::runtime_error>(HasSubstr("card.none")));
}

TEST_F(Layouts, PagesShowChangeAndRestoreWithoutUndoingAPin) {
  Panel& panel =
      Show(R"({"size": [100, 100], "controllers": {"c": ["a", "b"], "d": ["on", "off"]}, "children": [
      {"name": "x", "at": [10, 10], "pin": "right", "show": {"c": ["b"], "d": ["on"]}, "pages": {"c": {"b": {"at": [20, 20]}}}}]})");
  Widget& child = panel.Get("x");
  panel.SetWidth(200);
  // Both conditions must hold: d is on its first page, "on", but c is still on "a".
  EXPECT_FALSE(child.IsShown());
  panel.GetController("c").Select("b");
  EXPECT_TRUE(child.IsShown());
  // The pin has moved x by the panel's extra 100, and the page's place is shifted likewise: 20 +
  // 100 = 120. Going back to "a" gives 10 + 100 = 110, not the 10 in the file.
  EXPECT_EQ(child.Position(), Vec2(120, 20));
  panel.GetController("d").Select("off");
  EXPECT_FALSE(child.IsShown());
  panel.GetController("c").Select("a");
  EXPECT_EQ(child.Position(), Vec2(110, 10));

  panel.GetController("c").Select("z");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"z\"")));
}

TEST_F(Layouts, TransitionsWaitEaseCompleteAndLoop) {
  Panel& panel = Show(R"({"children": [{"name": "x"}], "transitions": {
      "spin": {"auto": true, "loop": true, "steps": [{"for": 1, "ease": "Linear", "from": {"rotation": 0}, "to": {"rotation": 360}}]},
      "come": {"steps": [{"target": "x", "at": 1, "for": 1, "ease": "Linear", "from": {"alpha": 0}, "to": {"alpha": 1, "visible": false}}]}}})");
  Widget& child = panel.Get("x");
  panel.GetTransition("come").Play([this] { heard.push_back("done"); });
  Run(0.5);
  // The step starts at 1, yet its starting alpha holds from the moment of Play. Its visibility
  // does not change until the step begins.
  EXPECT_EQ(child.Alpha(), 0);
  EXPECT_TRUE(child.IsVisible());
  Run(1);
  // At 1.5 the step is half done. A flag cannot be eased, so it has already taken its end value.
  EXPECT_NEAR(child.Alpha(), 0.5, 0.02);
  EXPECT_FALSE(child.IsVisible());
  Run(0.75);
  EXPECT_EQ(child.Alpha(), 1);
  EXPECT_THAT(heard, ElementsAre("done"));
  // After 2.25 seconds at a turn a second, 810 degrees are left as 90. The 7 degrees allowed are
  // about 0.02 seconds.
  EXPECT_NEAR(panel.Rotation(), 90, 7);
}

TEST_F(Layouts, GroupsAndListsLineUpWhatIsShown) {
  Panel& panel = Show(R"({"children": [
      {"name": "group", "kind": "group", "size": [1000, 100], "gap": 20, "children": [
        {"name": "a", "size": [100, 100]}, {"name": "b", "kind": "text", "fit": "grow", "size": [0, 100]}]},
      {"name": "grid", "kind": "list", "flow": "grid", "size": [250, 100], "gap": [10, 20], "padding": 5, "align": "center",
       "children": [{"size": [100, 50]}, {"size": [100, 50], "visible": false}, {"size": [100, 50]}, {"name": "last", "size": [100, 50]}]}]})");
  panel.Get("group.b").SetText("A longer text");
  EXPECT_GT(panel.Get("group.b").Width(), 200);
  // The row is centred, so the room left of a equals that right of b. With b 300 wide, a would
  // start at 290 and b end at 710.
  EXPECT_FLOAT_EQ(panel.Get("group.a").X(), 1000 - panel.Get("group.b").Box().End().x);
  panel.Get("group.b").SetVisible(false);
  EXPECT_EQ(panel.Get("group.a").X(), 450);
  // The hidden child takes no cell, so the last is alone in the second row: 5 + (240 - 100) / 2 =
  // 75 across, and 5 + 50 + 20 = 75 down.
  EXPECT_EQ(panel.Get("grid.last").Position(), Vec2(75, 75));
  // Two cells and a gap make 210 by 120, and the padding adds 5 on each side.
  EXPECT_EQ(panel.Get<List>("grid").ContentSize(), Vec2(220, 130));
}

TEST_F(Layouts, AProgressBarKeepsItsShareWhenResized) {
  auto& progress = Show<ProgressBar>(R"({"kind": "progress", "size": [220, 20], "value": 50,
      "children": [{"name": "bar", "rect": [10, 0, 200, 20], "pin": "width"}]})");
  progress.SetWidth(420);
  // The full bar grows with its parent from 200 to 400, and half of that is shown.
  EXPECT_EQ(progress.Get("bar").Width(), 200);
  // Values are held within the range, and one that is not a number counts as empty.
  for (const auto& [value, width] : {std::pair{-5.0, 0}, {250, 400}, {NAN, 0}}) {
    progress.SetValue(value);
    EXPECT_EQ(progress.Get("bar").Width(), width);
  }
}

TEST_F(Layouts, ALoaderFitsAClipWhichPlaysOnceAndRests) {
  WriteSquare("red", "#f00");
  WriteSquare("green", "#0f0");
  Write("package.json", R"({"items": {"lever": {"frames": ["red", "green", "green"], "fps": 10}}})");
  auto& loader = Show<Loader>(R"({"kind": "loader", "size": [400, 200], "url": "lever"})");
  // The square clip is scaled to the loader's height of 200 and centred in its width of 400.
  EXPECT_EQ(loader.Content()->Box(), (Rect{{100, 0}, {200, 200}}));
  // The end, 14, lies past the three frames, so playing stops at the last. At 10 frames a second
  // one round takes 0.3 seconds: 0.25 shows the third frame, green, and 0.45 the red one it rests
  // on.
  loader.Content()->As<Clip>()->Play(0, 14, 1, 0);
  Run(0.25);
  EXPECT_EQ(At({200, 100}), kGreen);
  Run(0.2);
  EXPECT_EQ(At({200, 100}), kRed);

  loader.SetIcon("ui://T/absent");
  // The old clip is gone although the new icon could not be made.
  EXPECT_EQ(loader.ChildCount(), 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("T/absent")));
}

TEST_F(Layouts, EveryItemOfTheGameBuilds) {
  for (const auto& folder : std::filesystem::directory_iterator(BuiltInAssetFolders().back() / "uibundles")) {
    const Package& package = *Catalogue::Get().FindPackage(folder.path().filename());
    // A set, since a recipe may share its name with a file, and each name is built once. Sounds
    // are left out because they make no widget.
    std::set<std::string> items;
    for (const std::string& file : package.files) items.insert(file.substr(0, file.rfind('.')));
    for (const auto& [name, recipe] : package.recipes) {
      if (recipe.sound.empty()) items.insert(name);
    }
    for (const std::string& item : items) {
      try {
        Packages::Create(package.name, item).Dispose();
      } catch (const std::runtime_error& failure) {
        // Only a bare file may be a pattern with blanks to fill in.
        const bool isPattern =
            std::string_view(failure.what()).find("needs a value") != std::string_view::npos;
        EXPECT_TRUE(isPattern && !package.recipes.contains(item)) << failure.what();
      }
    }
    Step();
  }
}

}  // namespace
}  // namespace plummet::ui
