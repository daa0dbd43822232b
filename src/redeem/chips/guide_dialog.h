#pragma once

#include "framework/app/dialogs/dialog_manager.h"

namespace plummet {

// The skin guide's one step: it dims all but the HUD's skin button, and waits for a tap on it.
class SkinChipGuideDialog : public SDialogX<SkinChipGuideDialog> {
 public:
  static constexpr std::string_view kName = "SkinChipGuideDialog";

  void ClickTargetBtn();

 private:
  bool useContentAnimation() const override { return true; }
  float modalLayerAlpha() const override { return 0; }
  void OnInit() override;
  void OnEnter() override;
  void OnUpdate() override;
  void PointAt(ui::Widget& button);

  bool isPointing_ = false;
};

}  // namespace plummet
