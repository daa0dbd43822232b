#pragma once

#include "framework/game/systems/game_base.h"
#include "platform/tween/tween.h"

namespace plummet {

enum class DebrisEnum { Black, White };

// One piece of a ring. "White" ones, which have the level's colour, can be broken; black ones stop the ball.
class BlockDebris : public GameBase {
 public:
  plummet::DebrisEnum DebrisEnum() const { return _DebrisEnum; }
  void DebrisEnum(plummet::DebrisEnum kind);
  bool IsWhite() const { return _DebrisEnum == plummet::DebrisEnum::White; }

  // The pop with which a black piece answers a hit.
  void ChangeScale();

  bool _IsDestory = false;  // thrown out, and to be removed once nobody sees it

 private:
  void OnBecameInvisible() override;

  plummet::DebrisEnum _DebrisEnum = plummet::DebrisEnum::Black;
  Tween _Tweener;
};

}  // namespace plummet
