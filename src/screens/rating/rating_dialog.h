#pragma once

#include "framework/app/dialogs/dialog_manager.h"

namespace plummet {

// Asks for one to five stars. Five lead on to the store and fewer to an e-mail. A race that is due waits
// until it has closed.
class EvaluateDialog : public SDialogX<EvaluateDialog> {
 public:
  static constexpr std::string_view kName = "EvaluateDialog";

 private:
  void OnInit() override;
  void OnEnter() override;
  void InitTouchListener() override;
  void OnClose() override;

  void Choose(int stars);
  void LightStars();
  ui::Widget& StarIcon(int star) const;

  int m_enterType = 0;  // how often the prompt has been shown, this time included
  int m_starCount = 0;  // 0 until the choice
};

}  // namespace plummet
