#include "screens/hud/main_view.h"

#include "framework/app/root/player.h"
#include "framework/game/systems/sys_manager.h"
#include "framework/game/views/view_sys.h"
#include "game/game_manager.h"
#include "platform/scene/templates.h"
#include "platform/ui/widgets/model_view.h"
#include "redeem/redeem_helper.h"
#include "screens/kelvo_sdk.h"
#include "screens/wheel/wheel_presenter.h"
#include "services/config/core_data_presenter.h"
#include "services/counters/reward_refresh_config.h"
#include "services/language/language_manager.h"

namespace plummet {

MainView& MainView::Get() { return *Handle(SysManager::GetSys<UIViewSys>().GetView<MainView>()); }

void MainView::_Init() {
  _TopSliderTools.emplace(Child<ui::Panel>("_topslider"));
  _SliderTools.emplace(Child<ui::Panel>("_slider"), [this] { ShowPowerWarnTips(); });
  sideButtons_.emplace(*ViewComponent);
  XRedeemHelper::instance().Init(Child("_rdeem"), Child("_rdeempos"), Child("_skins"), Child("_skinpos"));
  InitCounters();
  InitButtons();
  Child("_spin").SetVisible(SpinActivityPrecenter::Instance().IsOpenSpin());
  SpinActivityPrecenter::Instance().InitBtn(Child<ui::Panel>("_spin"));
  CoreDataPresenter::Instance().listener.OnAbUpdate(ViewComponent, [this] {
    // It comes and goes with the other side buttons.
    Child("_spin").SetVisible(Child("_shop").IsVisible() && SpinActivityPrecenter::Instance().IsOpenSpin());
  });
  SPlayer::listener().OnUpdate(ViewComponent, [this] { FadeUnderDialogs(); });
  InitEffect();
  CheckShowPlayTips();
  LanguageMgr::AddObserver(ViewComponent);
}

void MainView::InitCounters() {
  Child("_card").SetText(std::to_string(KelvoSdk::Card()));
  m_RewardRefreshAnimation.emplace(std::make_unique<RewardRefreshConfig>(
      Child("_gold.title"), Child("_dimond.title"), Child("_card.title"), Child("_goldpos"),
      Child("_diamindpos"), Child("_cardpos")));
}

void MainView::InitEffect() {
  auto& view = Child<ui::ModelView>("_effect");
  _Effect = Templates::Instantiate("Game/Effect/Suduxian");
  view.SetModel(_Effect.Get());
  _Effect->SetLocalPosition({view.Width() / 2, -view.Height() / 2, 0});
  HideEffect();
}

void MainView::_RefreshData(const IData* data) {
  if (data) RefreshData(data->As<MainData>());
}

void MainView::RefreshData(const MainData& data) {
  RefreshDot();
  _SliderTools->Refresh(data.fireprcent);
  _TopSliderTools->RefreshSlider(
      GameMgr::Get().DataMgr.GameData().level,
      static_cast<float>(data.brokencount) / static_cast<float>(data.blockallcount));
  RefreshGoal(data.brokencount);
}

void MainView::RefreshGoal(int count) { Child("_goalcount").SetText(std::to_string(count)); }

void MainView::RefreshDot() { Child("_shop._dot").SetVisible(GameMgr::Get().DataMgr.ShopIsNewGoods()); }

void MainView::ShowEffect() { _Effect->SetActive(true); }

void MainView::HideEffect() { _Effect->SetActive(false); }

void MainView::ResetSlider() {
  _SliderTools->ResetSlider();
  HidePowerTips();
}

void MainView::ShowTips(std::string_view page) {
  auto& tips = Child<ui::Panel>("_tipsNode");
  tips.SetVisible(true);
  tips.GetController("c1").Select(page);
  tips.GetTransition("come").Play();
}

}  // namespace plummet
