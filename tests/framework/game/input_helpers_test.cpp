/*
 * Exercises the helpers between raw input or device figures and the game: canvas buttons,
 * draggable widgets, sprites fitted to the camera, input events, the second counter and the device
 * rating. The fixture wires the game framework and supplies a view and a red picture that the
 * tests share. Touches go through Press, Drag and Release, and frames must run afterwards before
 * animated results can be read.
 */
#include "framework/game/canvas/event_trigger.h"
#include "framework/game/canvas/ui_sys.h"
#include "framework/game/device/device_performance.h"
#include "framework/game/device/screen_fit.h"
#include "framework/game/input/input_sys.h"
#include "framework/game/input/screen_drag.h"
#include "framework/game/utilities/second_counter.h"
#include "framework/game/wiring.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"
#include "platform/storage/preferences.h"
#include "platform/ui/stage.h"
#include "support/engine_test.h"

namespace plummet {
namespace {

// Records the order of its calls, so that a test can tell a view being built from one being opened
// again.
struct MenuView : IView {
  std::string calls;
  void Init() override { calls += "init "; }
  void RefreshData(const IData*) override { calls += "refresh "; }
  void Show() override {
    IView::Show();
    calls += "show ";
  }
};

class Helpers : public EngineTest {
 protected:
  void OnStarted() override {
    WireGameFramework();
    // Must be known under the name that Menu.json uses for its component.
    Templates::Register<MenuView>("MenuView");
    WriteAsset("red.svg",
               R"(<svg width="200" height="100"><rect width="200" height="100" fill="red"/></svg>)");
  }

  static ui::Panel& Draggable(const std::string& key) {
    auto& bubble = ui::Stage::Root().Add(ui::Make<ui::Panel>());
    bubble.SetSize({200, 200});
    bubble.SetPosition({100, 100});
    bubble.opaque = true;
    ScreenDragTools::GetBuilder().SaveKey(key).Drag(bubble);
    return bubble;
  }

  void Carry(Vec2 from, Vec2 to) {
    Press(from);
    Drag(to);
    Release();
    // Gives the widget or button time to finish the movement that follows the release.
    Run(1);
  }
};

TEST_F(Helpers, ACanvasButtonIsDrawnShrinksUnderTheFingerAndClicks) {
  WriteAsset(
      "UI/Menu.json",
      R"({"components": {"MenuView": {}}, "children": [{"name": "go", "layer": 5, "position": [250, 0, 0],
    "components": {"CanvasTarget": {"size": [200, 100]}, "ButtonScale": {}, "SpriteRenderer": {"sprite": "red", "pixelsPerUnit": 1}}}]})");
  UISys views;
  views._InitSys();
  views.OpenView("Menu");
  MenuView& menu = views.GetView<MenuView>("Menu");
  SceneObject& button = menu.Object().Child("go");
  std::string heard;
  ButtonClickHelper::AddClickEvent(button, button, [&](auto&, auto) { heard += "click "; });
  EventTriggerListener::Get(button).onDragEnd.Connect(button, [&](auto&, auto) { heard += "dragged "; });
  Step();

  const Vec2 onButton{450, 480};
  EXPECT_EQ(engine->Screenshot().At(onButton), (Pixel{255, 0, 0, 255}));
  Press(onButton);
  Run(0.3);
  EXPECT_EQ(button.LocalScale(), Vec3(0.8f));
  Release();
  // A press that turns into a drag must not count as a click, and the button has to return to full
  // size even though the finger is lifted elsewhere.
  Carry(onButton, {100, 100});
  EXPECT_EQ(button.LocalScale(), Vec3(1));
  views.CloseView("Menu");
  // The closed view must not hear this tap, or a second click would show in the text below.
  TapAt(onButton);
  EXPECT_EQ(heard, "click dragged ");
  views.OpenView("Menu");
  // Opening the view again only refreshes it; Init and Show are not repeated.
  EXPECT_EQ(menu.calls, "init refresh show refresh ");
}

TEST_F(Helpers, ADraggedWidgetSnapsToTheNearerSideAndStaysThereAfterARestart) {
  Handle<ui::Panel> bubble = Draggable("gift");
  Carry({100, 100}, {300, 950});
  // One pixel of the finger is two units here. The drag by 200, 850 would put the bubble at 500,
  // 1800; its centre is then in the right half, so x becomes 1080 - 200 - 10 = 870, and y is held
  // at 1920 - 200 = 1720.
  EXPECT_EQ(bubble->Position(), Vec2(870, 1720));
  KillAndRestart();
  bubble = Draggable("gift");
  EXPECT_EQ(bubble->Position(), Vec2(870, 1720));
  EXPECT_EQ(Preferences::GetFloat("ScreenDrag_ini_xgift"), 50);

  const auto stored = Preferences::All();
  // A blank key still lets the widget snap, here to 10 from the left, but nothing may be written
  // to the preferences.
  bubble = Draggable(" ");
  Carry({100, 100}, {200, 300});
  EXPECT_EQ(bubble->Position(), Vec2(10, 500));
  EXPECT_EQ(Preferences::All(), stored);
}

TEST_F(Helpers, TheCameraAndItsSpritesFitTheScreen) {
  using enum SpriteTools::EFillModel;
  engine->Resize({400, 1000});
  SceneObject& eye = SceneObject::Create("eye");
  eye.Add<Camera>().orthographic = true;
  eye.Add<ScreenAdaptationTools>();
  auto& tools = eye.Add<SpriteTools>();
  tools.TickType = SpriteTools::EUpdateType::UpdateOnViewportChanged;
  // Members are matched to child objects by name, so the children created below carry the same
  // names.
  tools.Members = {{"whole", ShowAll}, {"cover", Full}};
  for (const auto& member : tools.Members)
    SceneObject::Create(member.Value, &eye).Add<SpriteRenderer>().sprite = Texture::Load("red");
  const auto sizeOf = [&](const char* name) {
    return eye.Child(name).Get<SpriteRenderer>().WorldBounds().Size();
  };

  Step();
  // The view is 14.055 high and 0.4 times as wide, 5.622. The picture is twice as wide as high:
  // ShowAll is limited by the width here, while Full has to fill the height. On the wide screen
  // the two limits change places.
  EXPECT_NEAR(sizeOf("whole").x, 5.622, 1e-3);
  EXPECT_NEAR(sizeOf("cover").y, 14.055, 1e-3);
  engine->Resize({3000, 1000});
  Step();
  EXPECT_NEAR(sizeOf("whole").y, 14.055, 1e-3);
  EXPECT_NEAR(sizeOf("cover").x, 42.166, 1e-3);
}

TEST_F(Helpers, AClosedInputSystemDeliversNothing) {
  InputSys input;
  SceneObject& object = SceneObject::Create("pressed");
  int presses = 0;
  input.OnMouseDown(object, [&](SceneObject&) { ++presses; });
  input.Close();
  // A press during the closed time is dropped, not kept for later, while the handler itself
  // survives Close and hears the next one.
  input._OnMouseDown(object);
  input.Open();
  input._OnMouseDown(object);
  EXPECT_EQ(presses, 1);
}

TEST_F(Helpers, TheSecondCounterKeepsItsPaceWhenStartedTwice) {
  Timer::Ins().StartTimer();
  Timer::Ins().StartTimer();
  Run(3.5);
  // Two counters running at once would have reached 6.
  EXPECT_EQ(Timer::Ins().time, 3);
}

TEST(DevicePerformance, FollowsTheWeakestFigure) {
  using enum DevicePerformanceUtil::DevicePerformanceLevel;
  // The rows mostly change one figure of the High device. The second and fourth have two limits
  // each, and a figure exactly on a limit still belongs to the better level: 6000 and 2000, 8000
  // and 4000. A 4 in the third place leads straight to Low.
  const std::pair<DeviceFigures, decltype(Low)> cases[] = {
      {{1, 6000, 5, 8000}, High}, {{0x8086, 6000, 5, 8000}, Low}, {{1, 6000, 4, 8000}, Low},
      {{1, 6000, 5, 7999}, Mid},  {{1, 5999, 5, 8000}, Mid},      {{1, 2000, 5, 4000}, Mid},
      {{1, 1999, 5, 8000}, Low},  {{1, 6000, 5, 3999}, Low}};
  for (const auto& [device, level] : cases)
    EXPECT_EQ(DevicePerformanceUtil::GetDevicePerformanceLevel(device), level);
}

}  // namespace
}  // namespace plummet
