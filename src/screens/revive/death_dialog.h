#pragma once

#include "framework/app/dialogs/dialog_manager.h"

namespace plummet {

// A dialog that the ball's death opens. It is open and blocks touches at once, but comes into sight a moment
// later, so that the player sees the ball shatter.
class DeathDialog : public SDialog {
 private:
  bool useContentAnimation() const override { return true; }
  void OnInit() override { SetContentWith(name, name, FixMode::Center); }
  void DoShowAnimation() override;
};

}  // namespace plummet
