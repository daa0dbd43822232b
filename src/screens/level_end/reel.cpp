/*
 * Runs the reel from the pull of the lever to the drawn multiplier. StartSlot waits for the lever,
 * Turn fills the two cells and sets _IsSlot, and OnUpdate then moves them in each frame. A cell
 * that passes the bottom goes to ChangeItem, which rewrites it at the top, counts the passes and
 * decides when to brake or stop. Stop settles the cells and calls back last.
 */
#include "screens/level_end/reel.h"

#include <fmt/core.h>

#include "framework/app/root/player.h"
#include "framework/app/sound/audio_manager.h"
#include "framework/game/systems/audio_sys.h"
#include "framework/game/systems/sys_manager.h"
#include "framework/game/utilities/game_utilities.h"
#include "platform/ui/tweens.h"
#include "platform/ui/widgets/clip.h"
#include "screens/level_end/spin_sounds.h"

namespace plummet {
namespace {

constexpr float kLeverSeconds = 0.5f;
constexpr int kLastLeverFrame = 5;
constexpr float kBrakingPerCell = 0.1f;
// A long list would otherwise brake to a standstill short of its target.
constexpr float kLeastSpeed = 12;
constexpr float kOvershoot = 20;
constexpr float kSettleSeconds = 0.2f;

}  // namespace

SlotTools::SlotTools(ui::Panel& machine, const MultipleRewardData& data)
    : _component(machine),
      _up(machine.Get<ui::Panel>("slot.up")),
      _mid(machine.Get<ui::Panel>("slot.mid")),
      _uppos(_up->Y()),
      _midpos(_mid->Y()),
      _downpos(machine.Get("slot.down").Y()),
      multipliers_(data.muplelist),
      drawn_(data.index) {
  machine.Get<ui::Clip>("clip").playing = false;
  // Updates arrive from now on, but have no effect until Turn sets _IsSlot.
  SPlayer::listener().OnUpdate(this, [this] { OnUpdate(); });
}

void SlotTools::StartSlot() {
  _component->Get<ui::Clip>("clip").Play(0, kLastLeverFrame, 1, 0);
  GameUtlis::Waits(_component, kLeverSeconds, [this] { Turn(); });
}

void SlotTools::Turn() {
  Write(*_mid, 0);
  Write(*_up, ++_id);
  _IsSlot = true;
  SysManager::GetSys<AudioSys>().PlayAudio(SpinSounds::kStartName);
}

void SlotTools::OnUpdate() {
  if (!_IsSlot || !_component) return;
  _up->SetY(_up->Y() + _speed);
  _mid->SetY(_mid->Y() + _speed);
  if (_up->Y() > _downpos) ChangeItem(*_up, *_mid);
  // The first change may have stopped the reel, and a stopped reel must not be changed again.
  if (_IsSlot && _mid->Y() > _downpos) ChangeItem(*_mid, *_up);
  _speed = std::max(_speed - _slowspeed, kLeastSpeed);
}

void SlotTools::ChangeItem(ui::Panel& cell, ui::Panel& other) {
  if (_id >= multipliers_.size()) {
    _id = 0;
    ++_trun;
  }
  cell.SetY(_uppos);
  Write(cell, _id);
  // When the entry after the drawn one comes in at the top, the drawn one is in the other cell.
  // With four entries and index 2 drawn, that is index 3; with index 3 drawn, it wraps to 0.
  const bool followsDrawn = _id == (drawn_ + 1) % multipliers_.size();
  if (followsDrawn && _trun == 2) return Stop(cell, other);
  if (followsDrawn && _trun == 1) _cha = kBrakingPerCell;
  // The braking itself grows with each cell: 0.1 a frame after the first, 0.2 after the second,
  // and so on.
  _slowspeed += _cha;
  ++_id;
}

void SlotTools::Stop(ui::Panel& above, ui::Panel& drawn) {
  _IsSlot = false;
  Write(drawn, drawn_);  // the cells may have overtaken each other on the way
  // The drawn cell is pushed 20 too far and springs back to the middle in 0.2 seconds.
  drawn.SetY(drawn.Y() + kOvershoot);
  ui::TweenMoveY(above, _uppos, kSettleSeconds);
  ui::TweenMoveY(drawn, _midpos, kSettleSeconds);
  _component->GetTransition("jackpot").Play();
  SysManager::GetSys<AudioSys>().CloseAudio();
  SAudioManager::PlayUISound(SpinSounds::kStop);
  if (_callback) _callback();
}

void SlotTools::Write(ui::Panel& cell, size_t index) const {
  // The index wraps because Turn writes entry 1 even for a list of one. The list must not be
  // empty.
  cell.Get("text").SetText(fmt::format("X {}", multipliers_[index % multipliers_.size()]));
}

}  // namespace plummet
