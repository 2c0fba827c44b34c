#pragma once
// Conversions between our math types and Bullet's. Both use ordinary
// right-multiplied rotation matrices, so values map one to one.
#include <btBulletDynamicsCommon.h>

#include "engine/core/MathUtil.h"

namespace eng {

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBt(Vec3 p, Quat q) { return btTransform(ToBt(q), ToBt(p)); }
inline Vec3 ToVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat ToQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

}  // namespace eng
