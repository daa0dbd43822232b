#pragma once

#include "framework/app/dialogs/dialog_manager.h"
#include "framework/game/utilities/game_utilities.h"

namespace plummet {

// A tip that closes at a click, or by itself.
class TipsView : public SDialogX<TipsView> {
 public:
  static constexpr std::string_view kName = "TipsView";

 private:
  static constexpr float kLifeTime = 2;

  bool useContentAnimation() const override { return true; }
  void OnInit() override { SetContentWith("MainView", "指引提示弹窗", FixMode::Center); }
  void OnEnter() override {
    OnClick(this, [this] { Close(); });
    GameUtlis::Waits(this, kLifeTime, [this] { Close(); });
  }
};

}  // namespace plummet
