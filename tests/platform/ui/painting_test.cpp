#include <fmt/core.h>

#include <chrono>
#include <thread>

#include "platform/render/display.h"
#include "platform/render/material.h"
#include "platform/scene/templates.h"
#include "platform/ui/packages/catalogue.h"
#include "platform/ui/paint/brush.h"
#include "platform/ui/paint/drawing.h"
#include "platform/ui/paint/painter.h"
#include "platform/ui/ui_test.h"
#include "platform/ui/widgets/model_view.h"
#include "platform/ui/widgets/picture.h"
#include "platform/ui/widgets/text.h"

namespace plummet::ui {
namespace {

using Painting = UiTest;

// The box around all pixels of a colour, in units.
Rect Extent(const Image& image, Pixel color) {
  Vec2 least(1e6f), most(-1e6f);
  for (int y = 0; y < image.size.y; ++y) {
    for (int x = 0; x < image.size.x; ++x) {
      if (image.At({x, y}) != color) continue;
      least = glm::min(least, Vec2(x, y));
      most = glm::max(most, Vec2(x + 1, y + 1));
    }
  }
  return most.x < 0 ? Rect{} : Rect{least * 2.0f, (most - least) * 2.0f};
}

TEST_F(Painting, APictureIsSharpAtAnySizeAndSlicesKeepTheirCorners) {
  const std::string frame =
      R"(<rect width="100" height="100" fill="#f00"/><rect x="20" y="20" width="60" height="60" fill="#0f0"/>)";
  WriteSvg("plain", frame);
  WriteSvg("sliced", frame, R"(data-slice="30 30 30 30")");
  Panel& panel = Show(R"({"children": [{"item": "plain", "rect": [0, 0, 1000, 1000]},
                                       {"item": "sliced", "rect": [100, 100, 800, 600], "visible": false}]})");
  EXPECT_EQ(Extent(engine->Screenshot(), kGreen), (Rect{{200, 200}, {600, 600}}));
  panel.ChildAt(0).SetVisible(false);
  panel.ChildAt(1).SetVisible(true);
  EXPECT_EQ(Extent(engine->Screenshot(), kGreen), (Rect{{120, 120}, {760, 560}}));
  EXPECT_EQ(At({500, 400}), kGreen);
}

TEST_F(Painting, FillsUncoverAPicture) {
  WriteSquare("red", "#f00");
  auto& picture = Show<Picture>(R"({"item": "red", "size": [400, 400], "amount": 0.25})");
  const std::pair<Fill, Rect> cases[] = {{Fill::Right, {{0, 0}, {100, 400}}},
                                         {Fill::Left, {{300, 0}, {100, 400}}},
                                         {Fill::Down, {{0, 0}, {400, 100}}},
                                         {Fill::Up, {{0, 300}, {400, 100}}},
                                         {Fill::Clockwise, {{200, 0}, {200, 200}}}};
  for (const auto& [fill, uncovered] : cases) {
    picture.fill = fill;
    EXPECT_EQ(Extent(engine->Screenshot(), kRed), uncovered);
  }
  picture.SetFillAmount(0.9f);
  EXPECT_EQ(At({10, 100}), kRed);
  EXPECT_EQ(At({150, 20}), kNothing);
}

TEST_F(Painting, TintAlphaGrayFlipShapesAndClipping) {
  WriteSvg("half", R"(<rect width="50" height="100" fill="#fff"/>)");
  Show(R"({"children": [
      {"item": "half", "tint": "#00f", "flip": "x"},
      {"at": [200, 0], "alpha": 0.5, "children": [{"item": "half", "alpha": 0.5}]},
      {"at": [400, 0], "grayed": true, "children": [{"item": "half", "tint": "#0f0"}]},
      {"kind": "shape", "rect": [0, 200, 400, 400], "radius": 100, "color": "#f00", "line": 20, "lineColor": "#0f0"},
      {"kind": "shape", "rect": [500, 200, 400, 200], "ellipse": true, "color": "#f00"},
      {"rect": [0, 800, 100, 100], "clip": true, "children": [{"kind": "shape", "size": [400, 400], "color": "#00f"}]}]})");
  const std::pair<Vec2, Pixel> cases[] = {
      {{25, 50}, kNothing},  {{75, 50}, kBlue},    {{225, 50}, {64, 64, 64}}, {{425, 50}, {150, 150, 150}},
      {{10, 210}, kNothing}, {{200, 210}, kGreen}, {{200, 400}, kRed},        {{520, 220}, kNothing},
      {{510, 300}, kRed},    {{90, 890}, kBlue},   {{110, 890}, kNothing},    {{90, 910}, kNothing}};
  const Image shot = engine->Screenshot();
  for (const auto& [at, pixel] : cases)
    EXPECT_THAT(shot.At(at * 0.5f), LooksLike(pixel)) << at.x << ", " << at.y;
}

TEST_F(Painting, AHoleIsCutInTheShapeOfItsPictureWithoutSeams) {
  WriteSvg("disc", R"(<circle cx="50" cy="50" r="40" fill="#fff"/>)");
  Panel& panel = Show(R"({"children": [{"kind": "shape", "size": [1080, 1920], "color": "#f00"},
      {"name": "mask", "hole": "gap", "children": [{"kind": "shape", "size": [1080, 1920], "color": "#0008"},
                                                   {"name": "gap", "item": "disc", "rect": [301, 301, 403, 301]}]}]})");
  const Image shot = engine->Screenshot();
  const Pixel dim = shot.At({0, 0});
  EXPECT_THAT(dim, LooksLike(Pixel{119, 0, 0}));
  EXPECT_EQ(shot.At({250, 225}), kRed);
  for (int x = 0; x < 540; ++x) ASSERT_THAT(shot.At({x, 156}), LooksLike(dim)) << x;
  for (int y = 0; y < 960; ++y) ASSERT_THAT(shot.At({156, y}), LooksLike(dim)) << y;
  panel.Get("mask.gap").SetVisible(false);
  EXPECT_EQ(At({500, 450}), dim);
}

TEST_F(Painting, AMaterialGivesAGradientThatFollowsItsColours) {
  auto& picture = Show<Picture>(R"({"kind": "picture", "size": [1080, 1920]})");
  picture.SetMaterial(std::make_shared<Material>());
  picture.GetMaterial()->color = {1, 0, 0, 1};
  picture.GetMaterial()->SetColor("_DepthColor", {0, 0, 1, 1});
  EXPECT_THAT(At({500, 0}), LooksLike(kRed));
  EXPECT_THAT(At({500, 960}), LooksLike(Pixel{128, 0, 128}));
  EXPECT_THAT(At({500, 1918}), LooksLike(kBlue));
}

TEST_F(Painting, TextHasAnOutlineAndAShadowAndShrinksIntoItsBox) {
  auto& text = Show<Text>(
      R"({"kind": "text", "rect": [100, 100, 600, 300], "text": "HH", "fontSize": 200, "color": "#f00",
                              "outline": 12, "outlineColor": "#0f0", "shadow": 10})");
  Image shot = engine->Screenshot();
  const Rect letters = Extent(shot, kRed), outline = Extent(shot, kGreen);
  EXPECT_LT(glm::distance(letters.Center(), Vec2(400, 250)), 4);
  EXPECT_NEAR(letters.position.y - outline.position.y, 12, 2);
  EXPECT_NEAR(outline.End().y - letters.End().y, 22, 2);

  text.SetText("Hello 你好 مرحبا");
  const Rect shrunk = Extent(engine->Screenshot(), kGreen);
  EXPECT_GE(shrunk.position.x, 100);
  EXPECT_LE(shrunk.End().x, 700);
  EXPECT_GT(shrunk.size.x, 540);
}

TEST_F(Painting, OnlyRichTextIsMarkupAndVariablesOnlyWhenAsked) {
  WriteSquare("green", "#0f0");
  auto& text =
      Show<Text>(R"({"kind": "text", "size": [1000, 200], "text": "[color=#f00]{who=I}[/color] {x} won"})");
  EXPECT_EQ(text.ShownText(), "[color=#f00]I[/color] {x} won");
  text.SetRich(true);
  const std::string picture = "<img src='ui://T/green' width='60' height='60'/>";
  text.SetVariable("who", picture + "\\");
  EXPECT_EQ(text.ShownText(), picture + "\\ {x} won");
  EXPECT_EQ(Extent(engine->Screenshot(), kGreen), Rect{});
  text.SetMarkupVariable("who", picture);
  EXPECT_EQ(Extent(engine->Screenshot(), kGreen).size, Vec2(60));
}

TEST_F(Painting, SpritesSurviveTheAtlasStartingOver) {
  WriteSquare("green", "#0f0");
  Panel& panel = Show(
      R"({"children": [{"item": "green"}, {"name": "n", "kind": "text", "rect": [0, 200, 1080, 400], "fontSize": 300}]})");
  const auto showing = [&](int number) {
    panel.Get("n").SetText(std::to_string(number));
    engine->Draw();
  };
  showing(88888);
  const Image before = engine->Screenshot();
  for (int number = 88000; number < 88150; ++number) showing(number);
  showing(88888);
  EXPECT_TRUE(engine->Screenshot().pixels == before.pixels);
}

TEST_F(Painting, ManyNewTextsAllComeInTheirFirstFrameWhileAShownOneNeverBlinks) {
  constexpr int kRows = 100;
  std::string rows;
  for (int row = 0; row < kRows; ++row) {
    rows += fmt::format(R"({{"kind": "text", "rect": [0, {}, 1080, 16], "fontSize": 14, "color": "#f00",
                            "text": "row {}", "visible": false}}, )",
                        160 + 16 * row, row);
  }
  // Last, after all that is new, and large, so that its making is long.
  Panel& panel =
      Show(R"({"children": [)" + rows + R"({"name": "counter", "kind": "text", "rect": [0, 0, 1080, 150],
                                                       "fontSize": 140, "color": "#0f0", "text": "0"}]})");
  // How many rows show their text in a frame of play.
  const auto played = [&] {
    engine->Draw();
    const Image frame = Display::Get().ReadPixels();
    EXPECT_NE(Extent(frame, kGreen), Rect{}) << "the counter blinked";
    int shown = 0;
    for (int row = 0; row < kRows; ++row) {
      const auto first = frame.pixels.begin() + (80 + 8 * row) * frame.size.x;
      shown += std::any_of(first, first + 8 * frame.size.x,
                           [](Pixel pixel) { return pixel.r > 150 && pixel.g < 90; });
    }
    return shown;
  };
  // The counter is shown whole by then.
  engine->Screenshot();
  played();
  for (int row = 0; row < kRows; ++row) panel.ChildAt(row).SetVisible(true);
  for (int frame = 0; frame < 5; ++frame) {
    panel.Get("counter").SetText(std::to_string(frame * 1111111));
    EXPECT_EQ(played(), kRows) << "frame " << frame;
  }
}

// Big enough that making it takes a while.
std::string Speckled(const std::string& color) {
  std::string dots;
  for (int i = 0; i < 3000; ++i) {
    dots += fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="{}" opacity="0.9"/>)", i * 37 % 1080,
                        i * 53 % 1920, 20 + i % 30, color);
  }
  return R"(<svg width="1080" height="1920" viewBox="0 0 1080 1920"><rect width="1080" height="1920" fill=")" +
         color + R"("/>)" + dots + "</svg>";
}

TEST_F(Painting, APictureIsInTheFirstFrameThatShowsItAndAReplacedOneStaysUntilItsSuccessorIsReady) {
  Write("red.svg", Speckled("#f00"));
  Write("blue.svg", Speckled("#00f"));
  // Past the launch's first frames, which wait for nothing.
  Step(10);
  Picture& picture = Show(R"({"children": [{"name": "p", "item": "red"}]})").Get<Picture>("p");
  engine->Draw();
  EXPECT_EQ(Display::Get().ReadPixels().At({135, 240}), kRed);

  picture.SetIcon("ui://T/blue");
  std::vector<Pixel> shown;
  for (int frame = 0; frame < 600 && (shown.empty() || shown.back() != kBlue); ++frame) {
    engine->Draw();
    shown.push_back(Display::Get().ReadPixels().At({135, 240}));
  }
  EXPECT_THAT(shown, testing::Each(testing::AnyOf(kRed, kBlue)));
  EXPECT_EQ(shown.back(), kBlue);
}

// A text that moves into sight, one whose scale comes to rest and a picture whose successor the worker makes
// over frames are each placed in the pass before the scene. Placed among the frame's drawing, each would make
// the graphics driver finish that drawing first.
TEST_F(Painting, AFrameDrawsOnlyWhatItsPassHasPlaced) {
  Write("red.svg", Speckled("#f00"));
  Write("blue.svg", Speckled("#00f"));
  Step(10);
  Panel& panel = Show(R"({"children": [
      {"rect": [0, 0, 1080, 400], "clip": true, "children": [
          {"name": "rolling", "kind": "text", "rect": [0, -90, 400, 80], "text": "X 2", "fontSize": 60}]},
      {"name": "zoomed", "at": [0, 500], "scale": [2, 2], "children": [
          {"kind": "text", "size": [400, 80], "text": "Zoomed", "fontSize": 60}]},
      {"name": "picture", "item": "red", "rect": [0, 1000, 500, 500]}]})");
  engine->Draw();
  Widget& picture = panel.Get("picture");
  picture.SetIcon("ui://T/blue");
  const auto successor = Catalogue::Get().DrawingOf(picture.GetIcon());
  Painter& painter = Painter::Get();
  for (int frame = 0; frame < 60 || !successor->SpriteFor(picture.Size(), 0.5f, false); ++frame) {
    ASSERT_LT(frame, 100'000) << "the successor never came";
    panel.Get("rolling").SetY(-90.0f + 4.0f * static_cast<float>(std::min(frame, 40)));
    if (frame == 5) panel.Get("zoomed").SetScale(Vec2(1));
    engine->Frame();
    Stage::DrawBackdrop(Stage::Purpose::Play);
    const int64_t placed = painter.Placements();
    Stage::Draw(Stage::Purpose::Play);
    ASSERT_EQ(painter.Placements(), placed) << "frame " << frame;
  }
  engine->Draw();
  EXPECT_EQ(Display::Get().ReadPixels().At({125, 625}), kBlue);
}

// Remembers the density that it was last painted at.
struct DensityProbe : Widget {
  std::string_view Kind() const override { return "probe"; }
  void Paint(const Brush& brush) override { density = brush.density; }
  float density = 0;
};

TEST_F(Painting, PicturesAreMadeForTheScaleAtRestWhileATransitionHoldsItsStart) {
  Write("shown.json", R"({"children": [{"name": "x"}], "transitions": {"burst": {"auto": true, "steps": [
      {"target": "x", "at": 0.5, "for": 0.5, "from": {"scale": [2, 0.5]}, "to": {"scale": [1, 1]}}]}}})");
  auto& panel = Packages::Create<Panel>("T/shown");
  const auto& probe = panel.Get<Panel>("x").Add(Make<DensityProbe>());
  Stage::Root().Add(panel);
  // A unit is half a pixel, at rest and all through the transition.
  for (int frame = 0; frame < 80; ++frame) {
    engine->Draw();
    ASSERT_FLOAT_EQ(probe.density, 0.5f) << "frame " << frame;
    Step();
  }
  EXPECT_EQ(panel.Get("x").Scale(), Vec2(1));
}

// Screens of twenty pictures of 250 x 250 pixels, made already: the sheet has room for 25 such.
class SheetPainting : public Painting {
 protected:
  void SetUp() override {
    Painting::SetUp();
    for (const int first : {0, 20}) {
      std::string children;
      for (int i = first; i < first + 20; ++i) {
        WriteSquare(fmt::format("s{}", i), fmt::format("#{:02x}0000", i * 5));
        children += fmt::format(R"({}{{"item": "s{}", "size": [500, 500]}})", children.empty() ? "" : ",", i);
      }
      Write(fmt::format("screen{}.json", first), R"({"children": [)" + children + "]}");
    }
  }

  Panel& ShowScreen(int first) {
    auto& screen = Packages::Create<Panel>(fmt::format("T/screen{}", first));
    for (Widget* picture : screen.Children()) SpriteOf(*picture);
    return Stage::Root().Add(screen);
  }

  static std::shared_ptr<Sprite> SpriteOf(const Widget& picture) {
    return Catalogue::Get().DrawingOf(picture.GetIcon())->SpriteFor(picture.Size(), 0.5f, true);
  }
};

// Otherwise the first ones come back between the draws of the frame, and the driver finishes each draw first.
TEST_F(SheetPainting, WhenTheSheetStartsOverAsAScreenOpensAllOfItIsOnTheNewOneBeforeAnythingIsDrawn) {
  Step(10);
  ShowScreen(0);
  engine->Draw();
  Stage::Root().ChildAt(0).Dispose();
  Panel& opened = ShowScreen(20);
  const int sheets = Painter::Get().SheetEdition();
  Stage::DrawBackdrop(Stage::Purpose::Play);
  ASSERT_EQ(Painter::Get().SheetEdition(), sheets + 1);
  for (Widget* picture : opened.Children()) EXPECT_TRUE(Painter::Get().Holds(*SpriteOf(*picture)));
  Painter::Get().Finish();
}

// The same holds for what a frame shows anew in any other way.
TEST_F(SheetPainting, WhatFadesInIsReplacedOrIsWaitedForIsOnTheSheetBeforeAnythingIsDrawn) {
  Step(10);
  const auto placedBeforeDrawing = [](const std::vector<Widget*>& pictures) {
    Stage::DrawBackdrop(Stage::Purpose::Play);
    for (Widget* picture : pictures)
      EXPECT_TRUE(Painter::Get().Holds(*SpriteOf(*picture))) << picture->GetIcon();
    Painter::Get().Finish();
  };

  auto& faded = Packages::Create<Panel>("T/screen0");
  faded.SetAlpha(0);
  for (Widget* picture : faded.Children()) SpriteOf(*picture);
  Stage::Root().Add(faded);
  placedBeforeDrawing(faded.Children());

  engine->Draw();
  std::vector<Widget*> replaced;
  for (int i = 0; i < 3; ++i) {
    Widget& picture = faded.ChildAt(i);
    picture.SetIcon(fmt::format("ui://T/s{}", 20 + i));
    SpriteOf(picture);
    replaced.push_back(&picture);
  }
  placedBeforeDrawing(replaced);

  engine->Draw();
  faded.Dispose();
  // Made by none so far, so the frame waits for them.
  placedBeforeDrawing(Stage::Root().Add(Packages::Create<Panel>("T/screen20")).Children());
}

// Has the warmer warm a panel of that many texts, which code fills, and counts how often it is built.
void WarmRows(int rows, int& built) {
  Packages::Warm([rows, &built]() -> Widget& {
    ++built;
    auto& panel = Make<Panel>();
    for (int row = 0; row < rows; ++row) {
      auto& text = panel.Add(Make<Text>());
      text.SetSize({400, 40});
      text.SetText(fmt::format("row {}", row));
    }
    return panel;
  });
}

TEST_F(Painting, WarmingShowsNothingAndKeepsNoWidgets) {
  Packages::Warm("General");
  const int before = Stage::CountWidgets();
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    engine->Draw();
    ASSERT_EQ(Stage::CountWidgets(), before);
  }
  EXPECT_EQ(Extent(engine->Screenshot(), kNothing).size, Vec2(1080, 1920));
}

TEST_F(Painting, WarmingWhatCodeFillsBuildsItForEachStepAndKeepsNoneOfIt) {
  int built = 0;
  WarmRows(7, built);
  Packages::Warm([]() -> Widget& { throw std::runtime_error("cannot be built alone"); });
  const int before = Stage::CountWidgets();
  for (int frame = 0; frame < 10; ++frame) {
    Step();
    engine->Draw();
    ASSERT_EQ(Stage::CountWidgets(), before);
  }
  // A few texts a step, and then it is done with.
  EXPECT_EQ(built, 3);
  EXPECT_EQ(Extent(engine->Screenshot(), kNothing).size, Vec2(1080, 1920));
}

// Most components are done with in a small part of a frame, and need not wait for the next.
TEST_F(Painting, WarmingGoesOnToTheNextComponentInTheSameStep) {
  int built = 0;
  for (int component = 0; component < 20; ++component) {
    Packages::Warm([&built]() -> Widget& {
      ++built;
      return Make<Panel>();
    });
  }
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    engine->Draw();
  }
  EXPECT_EQ(built, 20);
}

// A step makes a few texts whichever components they are in, so that going on costs no more than before.
TEST_F(Painting, AStepsTextsAreCountedAcrossComponents) {
  const auto frames = [&](int count) {
    for (int frame = 0; frame < count; ++frame) {
      Step();
      engine->Draw();
    }
  };
  // Texts laid out before are quick to make again, so the step does not run out of time first.
  int before = 0;
  WarmRows(2, before);
  frames(2);
  int first = 0, second = 0, third = 0;
  WarmRows(2, first);
  WarmRows(2, second);
  Packages::Warm([&third]() -> Widget& {
    ++third;
    return Make<Panel>();
  });
  frames(1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(third, 0) << "the second component's texts were all made in the first step";
  frames(5);
  EXPECT_EQ(third, 1);
}

// Placing a picture too large for the sheet costs as much as a screenful of small ones, so one made ahead is
// placed before its screen opens, and not in a frame that opens another.
TEST_F(Painting, ALargePictureMadeAheadIsPlacedBeforeItsScreenOpens) {
  WriteSquare("red", "#f00");
  WriteSquare("blue", "#00f");
  Write("ahead.json", R"({"children": [{"item": "red", "size": [1000, 1000]}]})");
  Write("other.json", R"({"children": [{"item": "blue", "size": [100, 100]}]})");
  Step(10);
  Painter& painter = Painter::Get();
  const auto frame = [&] {
    Step();
    engine->Draw();
  };
  Packages::Warm([]() -> Widget& { return Packages::Create<Panel>("T/ahead"); });
  frame();
  const auto start = std::chrono::steady_clock::now();
  while (PictureWorker::Get().Waiting() > 0 ||
         std::chrono::steady_clock::now() - start < std::chrono::milliseconds(300))
    std::this_thread::yield();

  // It comes from the worker as another screen opens, which places only its own.
  const int64_t first = painter.Placements();
  Widget& other = Stage::Root().Add(Packages::Create<Panel>("T/other"));
  frame();
  EXPECT_EQ(painter.Placements(), first + 1);
  for (int wait = 0; painter.Placements() == first + 1; ++wait) {
    ASSERT_LT(wait, 100) << "it was never placed";
    frame();
  }
  EXPECT_EQ(painter.Placements(), first + 2);
  // Its texture is charged to what is made ahead, as its pixels were.
  constexpr int64_t kTexture = 4 * 500 * 500;
  EXPECT_FALSE(PictureWorker::Get().ReserveAhead(PictureWorker::kAheadBytes - kTexture + 4));

  other.Dispose();
  Stage::Root().Add(Packages::Create<Panel>("T/ahead"));
  frame();
  EXPECT_EQ(painter.Placements(), first + 2);
  EXPECT_EQ(At({500, 500}), kRed);
}

// Warming on top of a screen's opening animation would slow its frames, so it waits for the animation; but an
// opening that asks for it, as the HUD's does, does not hold it back.
TEST_F(Painting, WarmingWaitsWhileAScreenOpens) {
  int built = 0;
  WarmRows(30, built);
  const auto frame = [&] {
    Step();
    engine->Draw();
  };
  Stage::Root().Add(Make<Panel>());
  frame();
  EXPECT_EQ(built, 0);
  frame();
  EXPECT_EQ(built, 1);

  Stage::Root().Add(Make<Panel>());
  int held = 0;
  for (const int before = built; built == before; ++held) {
    ASSERT_LT(held, 60) << "the warming never went on";
    frame();
  }
  EXPECT_GE(held, 20);
}

TEST_F(Painting, AModelIsDrawnAmongTheWidgetsAndClippedWithThem) {
  WriteAsset(
      "Cube.json",
      R"({"components": {"MeshRenderer": {"mesh": {"shape": "box"}, "material": {"shader": "unlit", "color": "#f00"}}}})");
  Panel& panel = Show(R"({"rect": [200, 200, 400, 300], "clip": true, "children": [
      {"kind": "shape", "size": [400, 300], "color": "#00f"}, {"name": "view", "kind": "model", "rect": [0, 100, 400, 400]},
      {"kind": "shape", "size": [150, 300], "color": "#0f0"}]})");
  const Handle<SceneObject> cube = Templates::Instantiate("Cube");
  panel.Get<ModelView>("view").SetModel(cube.Get());
  cube->SetLocalPosition({200, -200, 0});
  cube->SetLocalScale(Vec3(200));
  EXPECT_EQ(Extent(engine->Screenshot(), kRed), (Rect{{350, 400}, {150, 100}}));
  panel.Dispose();
  EXPECT_FALSE(cube);
}

}  // namespace
}  // namespace plummet::ui
