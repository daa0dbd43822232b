#include "screens/wiring.h"

#include "framework/game/systems/sys_manager.h"
#include "framework/game/views/view_sys.h"
#include "game/needs.h"
#include "screens/hud/main_view.h"

namespace plummet {
namespace {

struct MainViewHud : GameHud {
  void Open(const MainData& data) override {
    SysManager::GetSys<UIViewSys>().OpenView<MainView>("MainView", MainView::kName, &data);
  }
  ui::Panel* ViewComponent() override { return MainView::Get().ViewComponent.Get(); }
  void ShowGauge() override { MainView::Get().SliderTools().Show(); }
  void SetPowerFull() override { MainView::Get().SliderTools().PowerFull = true; }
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

}  // namespace

void WireScreens() { Port<GameHud>::Plug<MainViewHud>(); }

}  // namespace plummet
