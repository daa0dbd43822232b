/*
 * Moves the game from one attempt to the next. Every way ends the running attempt, settles the
 * progress, and lets BuildAttempt start the managers and reset the HUD. Where the level changes,
 * LevelMgr writes it into LevelConfig before the build.
 */
#include "game/game_manager.h"

#include <algorithm>

#include "framework/app/saves/data_manager.h"
#include "game/needs.h"
#include "game/tower/background.h"
#include "game/tower/block_patterns.h"

namespace plummet {

GameMgr* GameMgr::Find() { return SysManager::GetSys<GameSys>().GetGame<GameMgr>(); }

// The Handle is there for its check: dereferencing a bare null pointer would be undefined instead
// of throwing.
GameMgr& GameMgr::Get() { return *Handle<GameMgr>(Find()); }

void GameMgr::_InitGame() {
  // ConfigData::Fault looks up shapes and patterns in these tables when LevelMgr loads its
  // documents, so they come before the managers.
  BlockConfig::InitConfig();
  // Each may rely on those before it.
  const std::initializer_list<IMgr*> managers{&ResourceMgr, &DataMgr,   &LevelMgr, &AwardMgr,
                                              &SenenMgr,    &PlayerMgr, &EffectMgr};
  for (IMgr* manager : managers) manager->_InitMgr();
}

void GameMgr::_StartGame() {
  AwardMgr._StartMgr();
  DataMgr._StartMgr();
  SenenMgr._StartMgr();
  PlayerMgr._StartMgr();
}

void GameMgr::_EndGame() {
  SenenMgr._EndMgr();
  PlayerMgr._EndMgr();
}

void GameMgr::NextLevel() {
  Advance();
  // Asked after Advance, so the answer concerns the new level and not the one just won.
  if (DataMgr.IsAwardLevel()) Ask<GameHud>().ShowAward();
  Ask<GameHud>().CheckShowPlayTips();
}

void GameMgr::LeaveAwardLevel() {
  // Raised before Advance, so that the new count is there when the next level is chosen and saved.
  ++DataMgr.GameData().awardlevel;
  Advance();
  Ask<GameHud>().StartView();
}

void GameMgr::RestartLevel() {
  // SetLevelData is left out on purpose of keeping the attempt the same: it would draw new colours
  // and, past level 60, perhaps another tower.
  DataMgr.Restart();
  _EndGame();
  BuildAttempt();
  Ask<GameHud>().ResetSlider();
  Ask<RaceHooks>().TriggerActivity();
}

void GameMgr::JumpToLevel(int level) {
  _EndGame();
  GameData& progress = DataMgr.GameData();
  const int period = DataMgr::AwardLevel();
  progress.level = std::max(level, 1);
  // With a period of 5, level 12 gives 12 / 5 = 2. A period of 0 would divide by zero, so it gives
  // 0.
  progress.awardlevel = period == 0 ? 0 : progress.level / period;
  LevelMgr.SetLevelData();
  BuildAttempt();
}

void GameMgr::Advance() {
  _EndGame();
  DataMgr.SetNextLevel();
  LevelMgr.SetLevelData();
  BuildAttempt();
  // A kill must not keep the new level without the old one's reward, nor the reward without the level.
  SDataManager::SaveAllDataTogether();
}

void GameMgr::BuildAttempt() {
  _StartGame();
  BGView::Ins().RefreshView();
  GameHud& hud = Ask<GameHud>();
  hud.EndUI();
  hud.HideEffect();
  hud.RefreshData(DataMgr.MainData());
  GameIng = false;
}

}  // namespace plummet
