#pragma once

#include "framework/app/dialogs/dialog_manager.h"
#include "screens/wheel/wheel_data.h"

namespace plummet {

class SkinRewardGroup;

// Shows what a spin has won. Closing it uses the spin and credits the prize.
class SpinAwardView : public SDialogX<SpinAwardView> {
 public:
  static constexpr std::string_view kName = "SpinAwardView";

  void InitData(const SpinItemData& prize) { prize_ = prize; }

 private:
  void OnInit() override;
  void OnEnter() override;
  void OnClose() override;

  void ShowAmount(std::string_view page, std::string_view text);
  void ShowSkinChips();
  void Credit();

  SpinItemData prize_;
  Handle<SkinRewardGroup> chips_;
};

}  // namespace plummet
