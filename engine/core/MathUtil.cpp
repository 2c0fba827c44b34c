/*
 * Implements the vector, rotation and scalar helpers on top of glm, taking and returning angles in
 * degrees. Rotations are built from AngleAxis or from a matrix of axes, and EulerAngles undoes
 * what Euler composes. The functions keep no state, and degenerate input such as a zero direction
 * gets a fixed result instead of a division by zero.
 */
#include "engine/core/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kDeg = 3.14159265358979323846f / 180.0f;
float WrapDegrees(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360, which must become 0.
  if (a >= 360.0f) a -= 360.0f;
  return a;
}
}  // namespace

Vec3 Normalize(Vec3 v) {
  float len = glm::length(v);
  return len > 1e-5f ? v / len : Vec3(0);
}

Vec2 Normalize(Vec2 v) {
  float len = glm::length(v);
  return len > 1e-5f ? v / len : Vec2(0);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = Normalize(forward);
  if (f == Vec3(0)) return IdentityQuat();
  // In these axes up cross forward gives right: Y cross Z is X.
  Vec3 r = glm::cross(up, f);
  if (glm::length(r) <= 1e-6f) {
    // Forward is parallel to up: any right axis perpendicular to forward will do.
    r = glm::cross(std::abs(f.x) < 0.9f ? Vectors::Right : Vectors::Forward, f);
    r = glm::cross(r, f);
  }
  r = glm::normalize(r);
  Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

Quat Slerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  // A quaternion and its negative are the same rotation; flipping b on a negative dot picks the
  // shorter arc.
  if (glm::dot(a, b) < 0) b = -b;
  return glm::normalize(glm::slerp(a, b, t));
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * kDeg, Normalize(axis)); }

Quat Euler(float x, float y, float z) {
  // The rightmost factor acts first, hence Z, then X, then Y.
  return AngleAxis(y, Vectors::Up) * AngleAxis(x, Vectors::Right) * AngleAxis(z, Vectors::Forward);
}

Vec3 EulerAngles(Quat q) {
  // Inverse of R = Ry * Rx * Rz: m[2][1] of the row-major matrix is -sin(x).
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm is column-major: m[col][row].
  float sx = -m[2][1];
  sx = Clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  // Near 90 degrees of pitch cos(x) approaches 0, so both arguments of these atan2 calls vanish
  // and the angles become noise.
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold all of the turn into y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {WrapDegrees(x / kDeg), WrapDegrees(y / kDeg), WrapDegrees(z / kDeg)};
}

float Angle(Quat a, Quat b) {
  float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  // Snaps rotations less than about 0.16 degrees apart to 0, where acos is too coarse in float.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f / kDeg;
}

float RoundHalfEven(float v) { return std::nearbyint(v); }
// If lo exceeds hi, lo wins.
float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
  // Returning the target itself prevents overshoot: from 3 to 10 in steps of 4 gives 7, then 10.
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
  Vec3 d = target - current;
  float len = glm::length(d);
  if (len <= maxDelta || len == 0) return target;
  return current + d / len * maxDelta;
}

float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }

}  // namespace eng
