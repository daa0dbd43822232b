#pragma once

#include "framework/app/dialogs/dialog_manager.h"
#include "screens/wheel/wheel_disc.h"

namespace plummet {

// The prize wheel. There is no way back from it until the free spins are used.
class SpinActivityView : public SDialogX<SpinActivityView> {
 public:
  static constexpr std::string_view kName = "SpinActivityView";

  // Has the pictures and letters that the wheel fills in as it opens prepared ahead.
  static void Preload();
  // Brings up the counts of spins and the time to midnight, which the layout keeps hidden.
  void ShowCounts();

 private:
  void OnInit() override;
  void OnEnter() override;
  void InitTouchListener() override;

  void OnStartClicked();
  Routine Spin();
  void OnSpinEnd();
  void ShowWayOn();

  SpinItem disc_;
};

}  // namespace plummet
