/*
 * Opens, reopens and closes views through the view system and checks what is left on the stage and
 * in the list of open names. The views write down their hooks as they run. Handles show when a
 * view is really gone, which can be later than its closing.
 */
#include "framework/game/views/view_sys.h"
#include "platform/automation/ui_queries.h"
#include "platform/ui/stage.h"
#include "platform/ui/tweens.h"
#include "support/engine_test.h"

namespace plummet {
namespace {

using testing::ElementsAre;

struct Hud : IFView {
  static constexpr std::string_view kName = "hud";
  void _Show() override { calls += "show "; }
  void _Init() override { calls += "init "; }
  void _RefreshData(const IData* data) override { calls += data ? "data " : "null "; }

  std::string calls;
};

struct Fading : Hud {
  // The base _Close waits for the tween to complete, so the view and its component live on for 0.4
  // s after CloseView.
  void _Close() override {
    ui::TweenFade(*ViewComponent, 0, 0.4f).OnComplete(Bound(this, [this] { IFView::_Close(); }));
  }
};

class Views : public EngineTest {
 protected:
  void OnStarted() override {
    WriteAsset("uibundles/Test/hud.json", R"({"size": [10, 10]})");
    SysManager::LoadSys<UIViewSys>();
  }

  static UIViewSys& views() { return SysManager::GetSys<UIViewSys>(); }
};

TEST_F(Views, AReopenedViewKeepsItsComponentAndItsDimming) {
  const IData data;
  views().OpenView<Hud>("Test", "hud", &data, true);
  views().OpenView<Hud>("Test", "hud", nullptr, true);
  Run(0.3);
  const Handle<Hud> hud = views().GetView<Hud>();
  // Both openings show the view and refresh its data, but _Init runs just once, between the two
  // steps of the first opening.
  EXPECT_EQ(hud->calls, "show init data show null ");
  EXPECT_EQ(hud->ViewComponent->Size(), ui::Stage::Root().Size());
  EXPECT_THAT(ui::Stage::Root().Children(),
              ElementsAre(&Shown("DialogModalLayer"), hud->ViewComponent.Get()));
  EXPECT_FLOAT_EQ(Shown("DialogModalLayer").Alpha(), 0.7f);

  views().CloseView<Hud>();
  views().CloseView<Hud>();
  EXPECT_FALSE(hud);
  EXPECT_EQ(ui::Stage::Root().ChildCount(), 0);
}

TEST_F(Views, AClosedViewLivesThroughItsAnimationBesideANewOne) {
  views().OpenView<Fading>("Test", "hud", nullptr, true);
  const Handle<Fading> closed = views().GetView<Fading>();
  views().CloseView<Fading>();
  // The name is free at once, though the fade has barely begun. The next OpenView therefore makes
  // a second view; the first is still there at 0.3 s and gone at 0.5 s.
  EXPECT_THAT(views().OpenNames(), ElementsAre());
  views().OpenView<Fading>("Test", "hud");
  Run(0.3);
  EXPECT_TRUE(closed);
  Run(0.2);
  EXPECT_FALSE(closed);
  EXPECT_THAT(views().OpenNames(), ElementsAre("hud"));
  EXPECT_EQ(ui::Stage::Root().ChildCount(), 1);
}

TEST_F(Views, OneThatFailsToOpenLeavesNothingBehind) {
  struct Broken : IFView {
    void _Init() override { Child("missing"); }
  };
  // The view asks for dimming too, so an empty stage proves that both the component and the layer
  // behind it were taken away when _Init threw.
  EXPECT_THROW(views().OpenView<Broken>("Test", "hud", nullptr, true), std::exception);
  EXPECT_THAT(views().OpenNames(), ElementsAre());
  EXPECT_EQ(ui::Stage::Root().ChildCount(), 0);
}

}  // namespace
}  // namespace plummet
