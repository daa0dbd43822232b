/*
 * Checks the skin shop by comparing the model previewed in the shop with the name of the ball in
 * play. A tap on an entry only previews it; the use button makes the choice, which must reach the
 * ball and outlast a restart.
 */
#include "activity_test.h"
#include "game/ball/ball.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/panel.h"
#include "platform/ui/widgets/model_view.h"

namespace plummet {
namespace {

class ShopTest : public ActivityTest {
 protected:
  void OpenShop() {
    Tap("MainView/_shop");
    Run(1);
  }
  // The id is a position among the entries shown, and at() throws if there are too few, so the
  // shop must be open.
  static ui::Panel& Entry(int id) { return *FindAllShown("ShopView/ShopItem").at(id)->As<ui::Panel>(); }
  void TapEntry(int id) { TapAt(CenterOf(Entry(id))); }
  static std::string Previewed() { return Shown("_hodler").As<ui::ModelView>()->Model()->name; }
  static std::string InPlay() { return GameMgr::Get().PlayerMgr.Ball()->Object().name; }
};

TEST_F(ShopTest, AnUnlockedSkinIsTakenIntoPlayAndKept) {
  LaunchAt(7);
  OpenShop();
  EXPECT_EQ(Previewed(), InPlay());
  // Two unlocked skins are still unseen. Looking at entry 2 and then entry 1 clears both marks,
  // and with them the one on the shop button.
  EXPECT_EQ(FindAllShown("ShopItem/_dot").size(), 2);

  TapEntry(2);
  const std::string chosen = Previewed();
  EXPECT_NE(chosen, InPlay());
  Tap("ShopView/_using");
  EXPECT_EQ(Entry(2).GetController("c2").Page(), "yes");
  EXPECT_EQ(Entry(0).GetController("c2").Page(), "no");
  Tap("ShopView/_roback");
  EXPECT_EQ(InPlay(), chosen);

  QuitAndRestart();
  EXPECT_EQ(InPlay(), chosen);
  OpenShop();
  EXPECT_FALSE(Entry(2).Get("_dot").IsShown());
  TapEntry(1);
  // Leaves without pressing the use button, so the previewed skin must not reach the ball.
  Tap("ShopView/_roback");
  EXPECT_EQ(InPlay(), chosen);
  EXPECT_FALSE(FindShown("_shop/_dot"));
}

TEST_F(ShopTest, AUsedSkinOutlastsAKill) {
  LaunchAt(7);
  OpenShop();
  TapEntry(2);
  const std::string chosen = Previewed();
  Tap("ShopView/_using");
  Tap("ShopView/_roback");
  KillAndRestart();
  EXPECT_EQ(InPlay(), chosen);
}

TEST_F(ShopTest, ALockedSkinIsShownButCannotBeUsed) {
  LaunchAt(7);
  OpenShop();
  TapEntry(4);
  EXPECT_EQ(TextAt("新通用提示"), "Not unlocked yet");
  EXPECT_EQ(TextAt("_select/count"), "15");
  EXPECT_FALSE(FindShown("ShopView/_using"));

  const Vec2 start = CenterOf(Entry(4));
  Press(start);
  // Moves in ten small steps, 150 units in all, so that the list scrolls and the later entries
  // come into reach.
  for (int step = 1; step <= 10; ++step) Drag(start - Vec2(0, step * 15));
  Release();
  Run(3);
  TapEntry(11);
  EXPECT_EQ(TextAt("_select/count"), "150");
}

TEST_F(ShopTest, TheLockTipLeavesTheUnlockLevelInSight) {
  LaunchAt(7);
  OpenShop();
  for (const Int2 window : kWindows) {
    engine->Resize(window);
    TapEntry(4);
    Run(0.6);
    const Rect tip = Shown("新通用提示/band").ScreenBox();
    const Rect pill = Shown("ShopView/_select").ScreenBox();
    // The tip may be above or below the pill, as long as the two do not overlap vertically.
    EXPECT_TRUE(tip.End().y <= pill.position.y || pill.End().y <= tip.position.y)
        << window.x << " x " << window.y;
    // Lets the tip go before the next window size is tried.
    Run(2);
  }
}

}  // namespace
}  // namespace plummet
