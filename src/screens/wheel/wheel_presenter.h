#pragma once

#include <vector>

#include "framework/app/root/presenter.h"
#include "screens/wheel/wheel_data.h"

namespace plummet {

namespace ui {
class Panel;
class Widget;
}  // namespace ui

// The rules of the daily prize wheel. A new player has two free spins with fixed prizes; further ones are
// earned by winning levels, up to a daily limit, and lapse at midnight.
class SpinActivityPrecenter : public Presenter<SpinActivityPrecenter> {
 public:
  static constexpr int kFreeSpins = 2;
  static constexpr int MaxAward = 50000;
  static constexpr int GetResurreCardPrecent = 20;

  void OnInit() override;
  // When the main scene starts.
  void InitConfig();
  bool IsOpenSpin() const;

  // Takes the HUD's button, and goes on with a guide that an earlier run left before the free spins.
  void InitBtn(ui::Panel& button);
  void ShowView();

  // A level was won.
  void AddTurnTask();
  // A spin for nothing, within the daily limit.
  void AddTurnCount();
  // Uses a spin, a free one first.
  void CostCount();
  // Counts a spin as completed.
  void TurnSpin() { ++Data().isturncount; }
  void CutDay();

  // Builds the sectors, with their amounts drawn afresh.
  const std::vector<SpinItemData>& GetSpinData();
  // The sectors as they were last built; before that, each prize in its place without an amount.
  std::vector<SpinItemData> LastSectors() const;
  // The chance of each position, and the draw among them.
  std::vector<int> SectorWeights() const;
  int GetSpinSettlementID();

  int TurnTask() const;
  int MaxTurnCount() const;
  // Levels still to win for the next spin.
  int TaskLevel() const { return TurnTask() - Data().tasklevel; }
  // Spins that today's limit still allows, and whether there are any.
  int GetTurnCount() const { return MaxTurnCount() - Data().isturncount; }
  bool FullCount() const { return GetTurnCount() > 0; }
  int GetSpinCount() const { return Data().getspincount; }
  bool IsCutDay() const;

  int FreeCount() const { return Data().freecount; }
  void FreeCount(int count) { Change().freecount = count; }
  int TurnCount() const { return Data().turncount; }
  void TurnCount(int count) { Change().turncount = count; }
  bool IsShowGurid() const { return Data().isgrid; }
  void IsShowGurid(bool shown) { Change().isgrid = shown; }
  bool ShowSpingruid() const { return Data().showspingruid; }
  void ShowSpingruid(bool shown) { Change().showspingruid = shown; }

  // For the redeem guide: the HUD's button, the dialog's back button, and whether it is leading through here.
  Handle<ui::Panel> SpinBtn;
  Handle<ui::Widget> RebackBtn;
  bool IsNovice = false;

 private:
  static SpinActivityData& Data();
  // The record, marked dirty.
  static SpinActivityData& Change();

  float AmountOf(SpinPrize type) const;
  void RefreshDot();
};

}  // namespace plummet
