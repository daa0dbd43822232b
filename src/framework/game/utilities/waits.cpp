/*
 * Runs a callback after a delay. The Wait routines do the sleeping, and Waits starts one on the
 * framework's host object, so SysManager::InitSys must have run first.
 */
#include "framework/game/systems/sys_manager.h"
#include "framework/game/utilities/game_utilities.h"

namespace plummet {

RoutineHandle GameUtlis::Waits(float time, std::function<void()> callback) {
  return SysManager::ObjectBase().StartCortinue(Wait(time, std::move(callback)));
}

RoutineHandle GameUtlis::Waits(Owner owner, float time, std::function<void()> callback) {
  return Waits(time, std::move(callback)).BindTo(owner);
}

Routine GameUtlis::Wait(float time, std::function<void()> callback) {
  co_await Seconds(time);
  // Calling an empty std::function would throw.
  if (callback) callback();
}

Routine GameUtlis::Wait(float time, Vec3 point, Int2 pair, std::function<void(Vec3, Int2)> callback) {
  co_await Seconds(time);
  if (callback) callback(point, pair);
}

}  // namespace plummet
