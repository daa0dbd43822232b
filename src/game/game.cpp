/*
 * Passes the main scene's events on to the framework and to the game. The systems are loaded
 * first, because the start then asks GameSys to create the GameMgr. That handle serves the later
 * events: each frame updates the game, and a pause or a quit saves its data.
 */
#include "game/game.h"

#include "framework/app/root/player.h"
#include "framework/game/files/game_save_sys.h"
#include "framework/game/systems/event_sys.h"
#include "framework/game/systems/pool_sys.h"
#include "framework/game/views/view_sys.h"
#include "game/game_manager.h"
#include "game/needs.h"
#include "game/tower/background.h"
#include "game/track_config.h"
#include "services/sdk/sdk_track.h"

namespace plummet {

void Game::_Init() {
  SPlayer::instance().CheckInit();
  SysManager::InitSys();
  SysManager::LoadSys<UIViewSys>();
  SysManager::LoadSys<GameSys>();
  SysManager::LoadSys<PoolSys>();
  SysManager::LoadSys<EventSys>();
  SysManager::LoadSys<GameSaveSys>();
}

void Game::_OnStart() {
  SPlayer::OnEnterMainScene();
  Ask<WheelHooks>().InitConfig();
  Ask<RaceHooks>().InitConfig();
  _Game = SysManager::GetSys<GameSys>().CreatGame<GameMgr>();
  BGView::Ins().InitView();
  Ask<GameHud>().Open(_Game->DataMgr.MainData());
  SdkTrack::Track512Commit(TrackConfig::s_index);
}

void Game::_Update() {
  // The handle is empty until _OnStart has created the game.
  if (_Game) _Game->_UpdateGame();
}

void Game::_OnApplicationPause(bool ispause) {
  // Saves on the way back from a pause as well as on the way into it.
  if (_Game) _Game->DataMgr.SaveGameData();
  if (ispause) {
    Ask<RaceHooks>().PauseActivicty();
  } else {
    Ask<RaceHooks>().ReuseActivicty();
  }
}

void Game::_OnApplicationQuit() {
  if (_Game) _Game->DataMgr.SaveGameData();
}

}  // namespace plummet
