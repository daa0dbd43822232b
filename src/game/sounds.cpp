/*
 * Loads the clips by resource path into the shared fields from which they are played. The fields
 * hold no clip until _InitMgr has run.
 */
#include "game/sounds.h"

namespace plummet {

void ResourceMgr::_InitMgr() {
  Jump = AudioClip::Load("Audio/003_jump");
  BGM = AudioClip::Load("Audio/BGM");
  Broken = AudioClip::Load("Audio/004_broken");
  Fail = AudioClip::Load("Audio/005_fail");
  OpenBox = AudioClip::Load("Audio/006_open_box");
  Buff = AudioClip::Load("Audio/008_buff");
  Win = AudioClip::Load("Audio/009_win");
  Number = AudioClip::Load("Audio/010_number");
  CountDown = AudioClip::Load("Audio/014_Countdown");
  Wheel = AudioClip::Load("Audio/011_wheel_e");
  AwardPass = AudioClip::Load("Audio/018_pss");
}

}  // namespace plummet
