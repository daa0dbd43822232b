#pragma once

#include "platform/core/routine.h"
#include "screens/revive/death_dialog.h"

namespace plummet {

// The revive offer, for a card or else for a video: a short countdown, then the score screen.
class GameOverView : public SDialogX<GameOverView, DeathDialog> {
 public:
  static constexpr std::string_view kName = "GameOverView";

 private:
  void OnEnter() override;
  void InitTouchListener() override;
  void OnClose() override { countdown_.Stop(); }
  void OnUnmade() override { GiveUp(); }

  void RunCountdown();
  Routine Countdown();
  void ReviveByCard();
  void RequestVideo();
  void Revive();
  void Decline();
  void GiveUp();

  int _CountTime = 3;
  RoutineHandle countdown_;
};

}  // namespace plummet
