/*
 * Keeps the counts of the daily wheel in one saved record and moves them as levels are won, spins
 * are used and days change. InitConfig grants the first run's spins and then has CutDay run on
 * every player update. Methods that change what can be spun end in RefreshDot, which keeps the HUD
 * button's dot in step.
 */
#include "screens/wheel/wheel_presenter.h"

#include "framework/app/saves/data_manager.h"
#include "platform/storage/preferences.h"
#include "redeem/guide/guide_dialog.h"
#include "redeem/guide/guide_ids.h"
#include "screens/wheel/wheel_dialog.h"
#include "screens/wheel/wheel_utilities.h"
#include "services/config/core_data_presenter.h"

namespace plummet {
namespace {

constexpr char kFirstRunKey[] = "FrsitSpin";

SDataOption<SpinActivityData>& Option() { return SDataManager::GetOption<SpinActivityData>(); }

}  // namespace

SpinActivityData& SpinActivityPrecenter::Data() { return Option().data; }

SpinActivityData& SpinActivityPrecenter::Change() {
  // Marked before the caller writes through the reference, so the reference should be used at once
  // and not kept.
  Option().SetDirty();
  return Data();
}

void SpinActivityPrecenter::OnInit() { Option(); }

void SpinActivityPrecenter::InitConfig() {
  SpinActivityData& data = Change();
  if (!Preferences::Has(kFirstRunKey)) {
    Preferences::Set(kFirstRunKey, kFirstRunKey);
    // Free spins count as spins to be had and as spins granted today, so they take up part of the
    // daily limit.
    data.freecount = data.turncount = data.getspincount = kFreeSpins;
    data.day = SpinUtlis::GetDay();
    // The mark must not reach the store without the spins that it stands for.
    Option().SaveNow();
  }
  // Checked on updates so that a midnight passed during play is noticed, and once below for days
  // passed while the game was closed.
  SPlayer::listener().OnUpdate(this, [this] { CutDay(); });
  CutDay();
}

bool SpinActivityPrecenter::IsOpenSpin() const {
  const GameAbData& switches = CoreDataPresenter::GameAbData();
  return switches.openMoney() && switches.daily_spin == 1 &&
         !CoreDataPresenter::GameCoreConfig().spindiamondStepConfig.empty();
}

int SpinActivityPrecenter::TurnTask() const {
  return CoreDataPresenter::GameCoreConfig().miscelConfig.spin_task;
}

int SpinActivityPrecenter::MaxTurnCount() const {
  return CoreDataPresenter::GameCoreConfig().miscelConfig.spin_max;
}

void SpinActivityPrecenter::InitBtn(ui::Panel& button) {
  SpinBtn = button;
  RefreshDot();
  if (!IsOpenSpin() || FreeCount() <= 0 || !IsShowGurid()) return;
  // Lets the wheel's OnSpinEnd go on with the guide after the last free spin.
  if (ShowSpingruid()) IsNovice = true;
  RedeemGuideDialog::OpenDialog(ShowSpingruid() ? XRedeemGuideId::gidV3_3006 : XRedeemGuideId::gid1001);
}

void SpinActivityPrecenter::ShowView() { SpinActivityView::OpenDialog(); }

void SpinActivityPrecenter::AddTurnTask() {
  SpinActivityData& data = Change();
  // Progress stops at the full task. Once the daily grants are used up it stays there, with
  // TaskLevel at 0, until CutDay clears it.
  if (data.tasklevel < TurnTask()) ++data.tasklevel;
  if (data.tasklevel < TurnTask() || data.getspincount >= MaxTurnCount()) return;
  data.tasklevel = 0;
  AddTurnCount();
}

void SpinActivityPrecenter::AddTurnCount() {
  if (GetSpinCount() >= MaxTurnCount()) return;
  ++Data().turncount;
  ++Data().getspincount;
  RefreshDot();
}

void SpinActivityPrecenter::CostCount() {
  SpinActivityData& data = Change();
  // A free spin is also part of turncount, so both go down: 2 and 2 become 1 and 1.
  if (data.freecount > 0 || data.turncount > 0) --data.turncount;
  if (data.freecount > 0) --data.freecount;
  RefreshDot();
}

bool SpinActivityPrecenter::IsCutDay() const { return Data().day != SpinUtlis::GetDay(); }

void SpinActivityPrecenter::CutDay() {
  if (!IsCutDay()) return;
  SpinActivityData& data = Change();
  data.day = SpinUtlis::GetDay();
  // Unused free spins survive the change of day and earned ones do not: with 1 free and 3 in all,
  // both counts become 1.
  data.turncount = data.getspincount = data.freecount;
  data.tasklevel = data.isturncount = 0;
  RefreshDot();
}

void SpinActivityPrecenter::RefreshDot() {
  // The handle is empty until InitBtn, and CutDay can get here before that.
  if (SpinBtn) SpinBtn->Get("_dot").SetVisible(TurnCount() > 0);
}

}  // namespace plummet
