#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/core/numbers/math.h"

// Between our vectors and the physics library's, for the .cpp files of this folder only.
namespace plummet {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace plummet
