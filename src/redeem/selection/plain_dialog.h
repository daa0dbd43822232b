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

  // The button "noThanks" fades in and takes touches only after the delay.
  void ShowNoThanks(float delay) {
    const Handle button = Child("noThanks");
    button->SetVisible(true);
    button->SetAlpha(0);
    button->touchable = false;
    const auto allow = [button] { button->touchable = true; };
    tw::RunTween(*button, tw::Sequence(tw::Callback(delay, allow), tw::AlphaTo(0.2f, 1)));
  }
};

}  // namespace plummet
