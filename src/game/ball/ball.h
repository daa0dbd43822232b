#pragma once

#include <initializer_list>

#include "game/levels/level_config.h"
#include "game/placed.h"
#include "platform/tween/tween.h"

namespace plummet {

class BlockDebris;

enum class DirEnum { UP, DOWN, Stop };

// The ball, in whose physics step the whole game is played. Left alone it bounces on the top block. Held, it
// breaks its way down through white pieces, and dies of the fourth black hit in one hold. Breaks in a row
// fill the fire gauge, and while that burns it breaks black pieces too.
//
// Its object has the children "fire" and "ring", which show in power mode.
class Player : public Placed {
 public:
  bool TouchDown() const { return _TouchDown; }
  void TouchDown(bool down);
  bool IsPower() const { return _Power; }

  void Describe(Record& member) override;

  Color _TrirderColor;
  bool _IsUI = true;  // a copy on show, which is not squashed
  bool IsDie = false;

 private:
  // From a block's centre to the ball's, at rest on it.
  static constexpr float kRestHeight = 1;

  // ball.cpp
  void _Init() override;
  void _FixedUpdate() override;
  void OnTrigger(Collider& other) override;
  void BeginPlay();
  void BounceBall();
  void SearchJumpHeight();
  void UP();
  void ResetUp();
  void Launch();
  void SetHeight(float y);
  void Reshape(float secondsEach, std::initializer_list<Vec3> scales);
  void UpAnim() { Reshape(0.2f, {{0.9f, 1.2f, 0.9f}}); }
  void DownAni() { Reshape(0.2f, {{1.2f, 0.9f, 1.2f}}); }
  void PlayUpAnim();
  void MoveCamera(float y, float seconds, Ease ease = Ease::OutQuad);
  void FrameTopBlock(float seconds, Ease ease = Ease::OutQuad);

  // descent.cpp
  void Descend();
  void DownceBall(float seconds);
  void DowncePowrBall(float seconds);
  void DownceWhite(float seconds);
  void DownceBlack(BlockDebris& piece, float seconds);
  Tween SnapToTopBlock(float seconds);
  void DownMoveBall();
  void Strike(Collider& other);
  void CountBreak();
  void BreakTopBlock();

  // fire.cpp
  void AddPower();
  void SetPower(bool on);
  void EmptyGauge();
  Routine DrainPower();
  Routine DecayGauge();

  // endings.cpp
  void GameOver();
  void ShowAwardLevel();
  void Die();

  LevelConfig level_;  // as it was when the ball was made

  DirEnum _Dir = DirEnum::DOWN;
  float _Time = 0;  // physics steps since it last turned
  float _Speed = 0;

  bool _TouchDown = false;
  float _DownTime = 0;    // seconds of this hold
  bool _IsMove = false;   // a snap is under way
  bool _IsBlack = false;  // the dive has run into a black piece
  int _Count = 0;         // black hits in this hold
  int _BrokenCount = 0;   // breaks in a row
  bool _Power = false;

  bool _StartGame = false;
  bool _IsGameOver = false;  // the level is won

  Tween _Tween;  // the camera's
  Tween shape_;
};

}  // namespace plummet
