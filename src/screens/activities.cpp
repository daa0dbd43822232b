/*
 * Connects the wheel, the race and the rating prompt to the interfaces through which the gameplay
 * and the redeem area reach them. Each adapter is stateless and forwards to a presenter or a view,
 * so the callers depend on the interface alone. WireActivities declares the presenters and then
 * plugs one adapter into each port.
 */
#include "screens/activities.h"

#include "framework/app/util/reflection.h"
#include "game/needs.h"
#include "redeem/needs.h"
#include "screens/race/race_presenter.h"
#include "screens/race/race_views.h"
#include "screens/rating/rating_dialog.h"
#include "screens/rating/rating_presenter.h"
#include "screens/wheel/wheel_presenter.h"

namespace plummet {
namespace {

// Asked for inside each adapter method, so constructing an adapter touches no presenter.
SpinActivityPrecenter& Wheel() { return SpinActivityPrecenter::Instance(); }
TimeLimitPrecenter& Race() { return TimeLimitPrecenter::Instance(); }

struct WheelForGame : WheelHooks {
  void InitConfig() override { Wheel().InitConfig(); }
  void AddTurnTask() override { Wheel().AddTurnTask(); }
};

struct WheelForGuide : GuidedWheel {
  bool IsOpenSpin() override { return Wheel().IsOpenSpin(); }
  Handle<ui::Widget> SpinBtn() override { return Wheel().SpinBtn; }
  Handle<ui::Widget> RebackBtn() override { return Wheel().RebackBtn; }
  // This and the two setters below only switch their flag on; the guide has no way here to switch
  // it off.
  void SetIsShowGurid() override { Wheel().IsShowGurid(true); }
  void SetShowSpingruid() override { Wheel().ShowSpingruid(true); }
  void SetIsNovice() override { Wheel().IsNovice = true; }
};

struct RaceForGame : RaceHooks {
  std::optional<double> RunningDiamondPercent() override {
    // Without a running race the answer is empty, which a caller can tell apart from a running
    // race at 0 percent.
    return Race().IsStart() ? std::optional(Race().GetDiamondPercent()) : std::nullopt;
  }
  void CloseHeadBar() override { CloseRaceView<TimeLimitTotalView>(); }
  void InitConfig() override { Race().InitConfig(); }
  void AddActivictyLevel() override { Race().AddActivictyLevel(); }
  void TriggerState() override { Race().TriggerState(); }
  void TriggerActivity() override { Race().TriggerActivity(); }
  void FinshAward() override { Race().FinshAward(); }
  void PauseActivicty() override { Race().PauseActivicty(); }
  void ReuseActivicty() override { Race().ReuseActivicty(); }
};

// A port of its own, so the redeem area can ask about the mode but cannot drive the race.
struct RaceForRedeem : RaceSwitch {
  bool IsPK() override { return Race().IsPK(); }
};

struct RatingForGame : RatingHooks {
  // Any code other than Ok counts as a refusal; the reason is dropped.
  bool IsAllowed() override { return EvaluatePresenter::Instance().AllowShowEvaluate() == ResultCode::Ok; }
  void OpenDialog() override { EvaluateDialog::OpenDialog(); }
};

}  // namespace

void WireActivities() {
  ReflectionUtils::Declare<SPresenter, EvaluatePresenter, SpinActivityPrecenter, TimeLimitPrecenter>();
  Port<WheelHooks>::Plug<WheelForGame>();
  Port<GuidedWheel>::Plug<WheelForGuide>();
  Port<RaceHooks>::Plug<RaceForGame>();
  Port<RaceSwitch>::Plug<RaceForRedeem>();
  Port<RatingHooks>::Plug<RatingForGame>();
}

}  // namespace plummet
