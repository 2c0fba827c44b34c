#pragma once
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

// Y up, X right, Z forward, left-handed; angles in degrees; Euler angles are
// applied Z, then X, then Y. Rotation matrices are the usual ones, so glm's
// products work unchanged; only the renderer flips Z for GL.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Vectors {
inline constexpr Vec3 Zero{0, 0, 0};
inline constexpr Vec3 One{1, 1, 1};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Vectors

inline Quat IdentityQuat() { return Quat(1, 0, 0, 0); }

/// Unit vector, or zero when the length is 1e-5 or less.
Vec3 Normalize(Vec3 v);
Vec2 Normalize(Vec2 v);
/// Rotation that turns +Z to forward and +Y towards up; identity for a zero forward.
Quat LookRotation(Vec3 forward, Vec3 up = Vectors::Up);
/// Shortest-path spherical interpolation with t clamped to [0, 1].
Quat Slerp(Quat a, Quat b, float t);
/// Rotation from Euler angles in degrees (Z, then X, then Y).
Quat Euler(float x, float y, float z);
inline Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
/// Euler angles in degrees, each in [0, 360).
Vec3 EulerAngles(Quat q);
Quat AngleAxis(float degrees, Vec3 axis);
/// Angle in degrees between two rotations.
float Angle(Quat a, Quat b);
/// Rounds to the nearest integer, halves to the even neighbour.
float RoundHalfEven(float v);
float Clamp(float v, float lo, float hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
float Distance(Vec3 a, Vec3 b);

}  // namespace eng
