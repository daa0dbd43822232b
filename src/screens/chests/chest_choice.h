#pragma once

#include "framework/app/dialogs/dialog_manager.h"

namespace plummet {

// Stands over the chests of an award level, with a hint and the way on. It dims and blocks nothing, so that
// the chests can be picked.
class BounsView : public SDialogX<BounsView> {
 public:
  static constexpr std::string_view kName = "BounsView";

  // The continue button and the hint fade in and out.
  void ShowBtn();
  void HideBtn();

 private:
  bool useContentAnimation() const override { return true; }
  void ShowModelLayer() override {}
  void OnInit() override { SetContentWith(kName, kName, FixMode::Center); }
  void OnEnter() override;
  void OnUnmade() override;

  void ContinueHundler();
};

}  // namespace plummet
