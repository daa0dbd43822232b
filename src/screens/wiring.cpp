/*
 * Connects the game's ports to the screens that serve them. Game code calls GameHud and
 * ResultDialogs, and the two adapters here pass each call on to the main view or to a dialog, so
 * that the game need not include any screen. WireScreens plugs them in and has to run before those
 * ports are used.
 */
#include "screens/wiring.h"

#include <initializer_list>

#include "framework/game/systems/sys_manager.h"
#include "framework/game/views/view_sys.h"
#include "game/needs.h"
#include "platform/scene/templates.h"
#include "platform/ui/packages.h"
#include "screens/activities.h"
#include "screens/chests/chest_choice.h"
#include "screens/chests/chest_reward.h"
#include "screens/hud/main_view.h"
#include "screens/level_end/reel_dialog.h"
#include "screens/level_end/sprite_reel.h"
#include "screens/race/race_views.h"
#include "screens/revive/revive_offer.h"
#include "screens/revive/score_dialog.h"
#include "screens/wheel/wheel_dialog.h"

namespace plummet {
namespace {

// Holds no state of its own: each call looks up the current MainView. Open has to come first,
// since it is what opens the view that the other methods reach.
struct MainViewHud : GameHud {
  void Open(const MainData& data) override {
    SysManager::GetSys<UIViewSys>().OpenView<MainView>("MainView", MainView::kName, &data);
    // In the order in which a player meets them: the level's end, then what the HUD's buttons open. A screen
    // that fills some of itself as it opens is warmed so filled just ahead of its package, whose copy of it
    // shows only what the layout holds.
    const auto warm = [](std::initializer_list<const char*> packages) {
      // Warm takes either a package's name, as here, or a function that builds a filled widget, as
      // the wheel's Preload passes.
      for (const char* package : packages) ui::Packages::Warm(package);
    };
    warm({"GetAwardView", "SettleView", "GameOverView", "Background"});
    HybridView::Preload();
    warm({"HybridView", "ShopView"});
    // Fills the disc from the wheel's saved record, so that record has to be loaded by the time
    // the widget is built.
    SpinActivityView::Preload();
    warm({"SpinActivityView", "SetView", "GetCurryView", "BounsView"});
    TimeLimitView::Preload();
    warm({"TimeLimitView", "Evaluate", "BuyView"});
  }
  // A plain pointer out of the view's handle; callers do not own it.
  ui::Panel* ViewComponent() override { return MainView::Get().ViewComponent.Get(); }
  void ShowGauge() override { MainView::Get().ShowSlider(); }
  void SetPowerFull() override { MainView::Get().Power(true); }
  void RefreshData(const MainData& data) override { MainView::Get().RefreshData(data); }
  void RefreshGoal(int count) override { MainView::Get().RefreshGoal(count); }
  void StartUI() override { MainView::Get().StartUI(); }
  void EndUI() override { MainView::Get().EndUI(); }
  void StartView() override { MainView::Get().StartView(); }
  void HideView() override { MainView::Get().HideView(); }
  void ShowAward() override { MainView::Get().ShowAward(); }
  void CheckShowPlayTips() override { MainView::Get().CheckShowPlayTips(); }
  void ShowEffect() override { MainView::Get().ShowEffect(); }
  void HideEffect() override { MainView::Get().HideEffect(); }
  void ShowPowerTips() override { MainView::Get().ShowPowerTips(); }
  void ResetSlider() override { MainView::Get().ResetSlider(); }
};

// Opens and closes the dialogs at a level's end for the game, which knows them by purpose and not
// by class.
struct Results : ResultDialogs {
  void OpenReviveOffer() override { GameOverView::OpenDialog(); }
  void OpenScore() override { SettleView::OpenDialog(); }
  void OpenLevelReward(const MultipleRewardData& reward) override { GetAwardView::OpenDialog(reward); }
  void OpenChestChoice() override { BounsView::OpenDialog(); }
  void OpenChestReward(const HybridData& reward, std::function<void()> closed) override {
    // The callback is moved on to the dialog, so nothing here keeps it or calls it.
    HybridView::OpenDialog(reward, std::move(closed));
  }
  void HideChestContinue() override {
    // The choice may not be open, in which case there is no button to hide and the call does
    // nothing.
    if (auto* choice = SDialogManager::GetDialog<BounsView>()) choice->HideBtn();
  }
  void CloseChestChoice() override { SDialogManager::CloseDialog<BounsView>(); }
};

}  // namespace

void WireScreens() {
  // Registers SlotItem under the name by which templates refer to it, so the string must match the
  // one they use.
  Templates::Register<SlotItem>("SlotItem");
  Port<GameHud>::Plug<MainViewHud>();
  Port<ResultDialogs>::Plug<Results>();
  WireActivities();
}

}  // namespace plummet
