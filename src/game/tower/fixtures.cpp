/*
 * Adds Speed to the object's turn about Y at each update, and registers the light for Ins when it
 * starts.
 */
#include "game/tower/fixtures.h"

#include "platform/core/scope.h"

namespace plummet {

void RotateTools::_Update() { Object().SetEuler(Object().Euler() + Vec3(0, Speed, 0)); }

Light& Light::Ins() { return *Single<Handle<Light>>(); }

void Light::OnStart() { Single<Handle<Light>>() = this; }

}  // namespace plummet
