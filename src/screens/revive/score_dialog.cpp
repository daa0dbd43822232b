/*
 * Counts the score and the best score up side by side, then restarts the level on a tap on the
 * button or on the layer behind the dialog.
 */
#include "screens/revive/score_dialog.h"

#include "game/game_manager.h"
#include "game/track_level.h"

namespace plummet {

void SettleView::OnEnter() {
  const GameData& progress = GameMgr::Get().DataMgr.GameData();
  _ScoreTools = TextTools(Child("_score"));
  _BestTools = TextTools(Child("_best"));
  _ScoreTools.Refresh(progress.currscore);
  _BestTools.Refresh(progress.maxscore);
}

void SettleView::InitTouchListener() {
  AddButtonClick("_restart", &SettleView::Restart);
  modalLayer()->OnClick(this, [this] { Restart(); });
}

void SettleView::OnUnmade() { GameMgr::Get().RestartLevel(); }

void SettleView::Restart() {
  // The button and the layer both lead here, so a second tap can follow the first. Once the dialog
  // has closed, it must not restart the level again.
  if (!isOpen()) return;
  Guarded([] { GameMgr::Get().RestartLevel(); });
  TrackLevel(TrackConfig::stage_show_close);
  // The counts would otherwise go on writing to the texts of a dialog that is closing.
  _ScoreTools.StopChangeCount();
  _BestTools.StopChangeCount();
  Close();
}

}  // namespace plummet
