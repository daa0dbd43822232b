#pragma once

#include "framework/app/dialogs/dialog_manager.h"
#include "screens/revive/count_up.h"

namespace plummet {

// The score of a lost attempt beside the best one. The only way on is to play the level again.
class SettleView : public SDialogX<SettleView> {
 public:
  static constexpr std::string_view kName = "SettleView";

 private:
  bool useContentAnimation() const override { return true; }
  void OnInit() override { SetContentWith(kName, kName, FixMode::Center); }
  void OnEnter() override;
  void InitTouchListener() override;

  void Restart();

  TextTools _ScoreTools;
  TextTools _BestTools;
};

}  // namespace plummet
