#pragma once

#include <functional>

#include "framework/app/dialogs/dialog_manager.h"

namespace plummet {

// Opens the privacy policy for the link "PP", and the terms of use for "TT".
void ClickText(ui::EventInfo& link);

// Asks for consent once more when the player has unticked the box on the loading screen.
class LoadingPrivacyDialog : public SDialogX<LoadingPrivacyDialog> {
 public:
  static constexpr std::string_view kName = "LoadingPrivacyDialog";

  std::function<void()> onCancelEnter;
  std::function<void()> onConfirmEnter;

 private:
  void OnInit() override;
  void InitTouchListener() override;
  void Answer(const std::function<void()>& callback);
};

}  // namespace plummet
