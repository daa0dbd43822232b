#pragma once

#include "framework/app/dialogs/dialog_manager.h"
#include "framework/app/tweens/tw.h"

namespace plummet {

// A dialog that appears without any animation, and takes touches half a second later.
class RedeemsUIDialog : public SDialog {
 protected:
  void DoShowAnimation() override {
    tw::RunTween(*this, tw::Callback(0.5f, [this] { OnShowAnimationFinish(); }));
  }
};

}  // namespace plummet
