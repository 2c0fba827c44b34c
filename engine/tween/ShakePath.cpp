/*
 * Draws a shake's random corner points once in the constructor, so At only interpolates and gives
 * the same offset for the same progress.
 */
#include "engine/tween/ShakePath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace eng {

namespace {
Vec3 RandomDirection() {
  float z = Random::Range(-1.0f, 1.0f);
  float a = Random::Range(0.0f, 6.2831853f);
  float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

Vec3 TurnBack(Vec3 d, float randomness) {
  // The helper axis must not be nearly parallel to d, or the cross product would have no direction
  // to normalize.
  Vec3 side = Normalize(glm::cross(d, std::abs(d.x) < 0.9f ? Vectors::Right : Vectors::Up));
  Vec3 axis = AngleAxis(Random::Range(0.0f, 360.0f), d) * side;
  return Normalize(AngleAxis(Random::Range(-randomness, randomness), axis) * -d);
}
}  // namespace

ShakePath::ShakePath(float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  int n = std::max(2, int(std::lround(float(vibrato) * duration)));
  randomness = Clamp(randomness, 0.0f, 180.0f);
  points.reserve(size_t(n));
  Vec3 d = RandomDirection();
  for (int k = 0; k < n - 1; ++k) {
    if (k > 0) d = TurnBack(d, randomness);
    // With n = 5 the fading amplitudes are 1, 0.75, 0.5 and 0.25, before the final zero point.
    float amplitude = fadeOut ? 1.0f - float(k) / float(n - 1) : 1.0f;
    points.push_back(d * (strength * amplitude));
  }
  points.push_back(Vectors::Zero);
}

Vec3 ShakePath::At(float p) const {
  if (points.empty()) return Vectors::Zero;
  float x = Clamp01(p) * float(points.size());
  // At p = 1, x equals the point count; the cap keeps the last segment, with a Lerp weight of 1.
  size_t k = std::min(points.size() - 1, size_t(x));
  Vec3 from = k == 0 ? Vectors::Zero : points[k - 1];
  return Lerp(from, points[k], x - float(k));
}

}  // namespace eng
