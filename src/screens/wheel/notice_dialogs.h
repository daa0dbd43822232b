#pragma once

#include "framework/app/dialogs/dialog_manager.h"

namespace plummet {

// A word on why the wheel cannot be spun, which either of its buttons closes.
class SpinNotice : public SDialog {
  void OnInit() override;
  void InitTouchListener() override;
};

// Tells how many levels are still to be won for a spin.
class SpinAddCountView : public SDialogX<SpinAddCountView, SpinNotice> {
 public:
  static constexpr std::string_view kName = "SpinAddCountView";

 private:
  void OnEnter() override;
};

// Tells that today's spins are used up.
class SpinOutCountView : public SDialogX<SpinOutCountView, SpinNotice> {
 public:
  static constexpr std::string_view kName = "SpinOutCountView";

  // Shows the time to midnight, or closes once that has passed.
  void ShowTimeLeft();
};

}  // namespace plummet
