#pragma once

#include "framework/game/systems/game_sys.h"
#include "platform/audio/audio_clip.h"

namespace plummet {

// The game's sound clips. One whose resource is missing is empty, and plays nothing.
class ResourceMgr : public IMgr {
 public:
  void _InitMgr() override;

  SharedClip Jump, BGM, Broken, Fail, OpenBox, Buff, Win, Number, CountDown, Wheel, AwardPass;
};

// A manager without work, which nothing creates.
class ResourseMgr : public IMgr {};

}  // namespace plummet
