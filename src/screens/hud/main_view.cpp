/*
 * Builds the HUD one part at a time and then writes the game's figures into it. _Init sends each
 * part through SetUpPart, which catches an exception, so the optionals and handles behind the
 * parts may stay empty for the HUD's whole life. The refresh and show methods therefore test those
 * members before use. The children of a failed part are noted in closedChildren_, which SetVisible
 * consults, so later changes of state do not bring them back.
 */
#include "screens/hud/main_view.h"

#include <fmt/core.h>

#include "framework/app/dialogs/dialog_manager.h"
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
  SetUpPart("level bar", {"_topslider"}, [this] { _TopSliderTools.emplace(Child<ui::Panel>("_topslider")); });
  SetUpPart("fire gauge", {"_slider"},
            [this] { _SliderTools.emplace(Child<ui::Panel>("_slider"), [this] { ShowPowerWarnTips(); }); });
  // No children are named here, so after a failure the buttons stay visible and just do not slide.
  SetUpPart("side buttons", {}, [this] { sideButtons_.emplace(*ViewComponent); });
  // The only part with a shut step: Init may throw with some of its work done, and Shut then runs.
  SetUpPart(
      "redeem area", {"_rdeem", "_skins"},
      [this] {
        XRedeemHelper::instance().Init(Child("_rdeem"), Child("_rdeempos"), Child("_skins"),
                                       Child("_skinpos"));
      },
      [] { XRedeemHelper::instance().Shut(); });
  SetUpPart("counters", {"_gold", "_dimond", "_card"}, [this] { InitCounters(); });
  SetUpPart("buttons", {}, [this] { InitButtons(); });
  SetUpPart("wheel", {"_spin"}, [this] {
    Child("_spin").SetVisible(SpinActivityPrecenter::Instance().IsOpenSpin());
    SpinActivityPrecenter::Instance().InitBtn(Child<ui::Panel>("_spin"));
  });
  // The shop button stands in for the state of the HUD. While an award level has it hidden, an
  // update of the switches must not bring the wheel's button back.
  CoreDataPresenter::Instance().listener.OnAbUpdate(ViewComponent, [this] {
    // It comes and goes with the other side buttons.
    SetVisible({"_spin"}, Child("_shop").IsVisible() && SpinActivityPrecenter::Instance().IsOpenSpin());
  });
  SPlayer::listener().OnUpdate(ViewComponent, [this] { FadeUnderDialogs(); });
  SetUpPart("speed lines", {"_effect"}, [this] { InitEffect(); });
  // This covers a game that opens at level 2; StartView asks again on the return from an award
  // level.
  SetUpPart("play tips", {}, [this] { CheckShowPlayTips(); });
  LanguageMgr::AddObserver(ViewComponent);
}

// Whatever a part brings from outside, the rest of the HUD opens.
void MainView::SetUpPart(std::string_view part, std::initializer_list<const char*> children,
                         const std::function<void()>& setUp, const std::function<void()>& shut) {
  try {
    const SDialogManager::OpenerAnswers answers;
    setUp();
    // A part that succeeds leaves here, so what follows the catch is for failures alone.
    return;
  } catch (const std::exception& failure) {
    LogError(fmt::format("The HUD opens without its {}: {}", part, failure.what()));
  }
  for (const char* name : children) {
    // The name is recorded before the lookup, so it counts as closed even if the view has no such
    // child.
    closedChildren_.insert(name);
    if (auto* child = ViewComponent->Find(name)) {
      child->SetVisible(false);
      child->touchable = false;
    }
  }
  // The shut step runs guarded, since it works on a part that is half set up and may fail as well.
  if (shut) Guarded(shut);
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
  // Half the view's width and minus half its height: a view of 800 by 600 puts the model at (400,
  // -300).
  _Effect->SetLocalPosition({view.Width() / 2, -view.Height() / 2, 0});
  HideEffect();
}

void MainView::_RefreshData(const IData* data) {
  if (data) RefreshData(data->As<MainData>());
}

void MainView::RefreshData(const MainData& data) {
  RefreshDot();
  if (_SliderTools) _SliderTools->Refresh(data.fireprcent);
  if (_TopSliderTools) {
    // The casts keep the fraction: 30 broken blocks of 120 give 0.25, where integer division would
    // give 0.
    _TopSliderTools->RefreshSlider(
        GameMgr::Get().DataMgr.GameData().level,
        static_cast<float>(data.brokencount) / static_cast<float>(data.blockallcount));
  }
  RefreshGoal(data.brokencount);
}

void MainView::RefreshGoal(int count) { Child("_goalcount").SetText(std::to_string(count)); }

void MainView::RefreshDot() { Child("_shop._dot").SetVisible(GameMgr::Get().DataMgr.ShopIsNewGoods()); }

void MainView::ShowEffect() {
  // _Effect is empty if the speed lines failed to set up, and the call then does nothing.
  if (_Effect) _Effect->SetActive(true);
}

void MainView::HideEffect() {
  if (_Effect) _Effect->SetActive(false);
}

void MainView::ShowSlider() {
  if (_SliderTools) _SliderTools->Show();
}

void MainView::Power(bool on) {
  if (_SliderTools) _SliderTools->PowerFull = on;
}

// ShowTips sets no timer, so a tip stays up until it is hidden; a reset gauge takes its tip down
// too.
void MainView::ResetSlider() {
  if (_SliderTools) _SliderTools->ResetSlider();
  HidePowerTips();
}

// Both power tips share one panel and differ by the controller's page, so a new tip replaces the
// one on show.
void MainView::ShowTips(std::string_view page) {
  auto& tips = Child<ui::Panel>("_tipsNode");
  tips.SetVisible(true);
  tips.GetController("c1").Select(page);
  tips.GetTransition("come").Play();
}

}  // namespace plummet
