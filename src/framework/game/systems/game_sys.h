#pragma once

#include "framework/game/systems/sys_manager.h"

namespace plummet {

// The game as the framework sees it.
class IGame : public Tracked {
 public:
  virtual void _InitGame() {}
  virtual void _StartGame() {}
  virtual void _EndGame() {}
  virtual void _UpdateGame() {}
};

// One of the game's managers.
class IMgr : public Tracked {
 public:
  virtual void _InitMgr() {}
  virtual void _StartMgr() {}
  virtual void _EndMgr() {}
  virtual void _UpdateMgr() {}
};

// What turns the tower, which a higher layer knows. Without an answer the game root stands still.
class GameRootSpin {
 public:
  virtual ~GameRootSpin() = default;
  virtual void AddTo(SceneObject& gameRoot) = 0;
};

// Holds the one game, and the scene object under which its levels are built.
class GameSys : public ISys {
 public:
  void _InitSys() override;

  // Makes the game if there is none; initialises and starts it in any case.
  template <class T>
  T& CreatGame() {
    if (!game_) game_ = std::make_unique<T>();
    game_->_InitGame();
    game_->_StartGame();
    return dynamic_cast<T&>(*game_);
  }

  // Null unless there is a game and it is a T.
  template <class T>
  T* GetGame() const {
    return dynamic_cast<T*>(game_.get());
  }

  virtual void UpdateGame();

  Handle<SceneObject> GameRoot;

 private:
  std::unique_ptr<IGame> game_;
};

}  // namespace plummet
