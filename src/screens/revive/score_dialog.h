#pragma once

#include "screens/revive/count_up.h"
#include "screens/revive/death_dialog.h"

namespace plummet {

// The score of a lost attempt beside the best one. The only way on is to play the level again.
class SettleView : public SDialogX<SettleView, DeathDialog> {
 public:
  static constexpr std::string_view kName = "SettleView";

 private:
  void OnEnter() override;
  void InitTouchListener() override;
  void OnUnmade() override;

  void Restart();

  TextTools _ScoreTools;
  TextTools _BestTools;
};

}  // namespace plummet
