/*
 * Checks the shape of a shake path: the number of swings, their lengths, the angle between
 * neighbours and the return to zero.
 */
#include "engine/tween/ShakePath.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

float AngleBetween(eng::Vec3 a, eng::Vec3 b) {
  // Rounding can push the dot product just past 1, where acos gives NaN, hence the clamp.
  float c = glm::dot(eng::Normalize(a), eng::Normalize(b));
  return std::acos(eng::Clamp(c, -1, 1)) * 180.0f / 3.14159265f;
}

TEST(ShakePathTest, SwingsBackWithinTheRandomnessConeAndFadesToZero) {
  // Segments are duration times vibrato, so 0.75 * 10 = 7.5 becomes 8, with a minimum of 2.
  struct Case {
    float duration, strength;
    int vibrato;
    float randomness;
    bool fadeOut;
    size_t segments;
  };
  const Case cases[] = {
      {1, 1, 10, 90, true, 10},
      {0.75f, 1, 10, 90, true, 8},
      {2, 0.5f, 5, 0, false, 10},
      {0.1f, 1, 10, 30, true, 2},  // at least one swing and the way back
  };
  eng::Random::Seed(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    eng::ShakePath path(c.duration, c.strength, c.vibrato, c.randomness, c.fadeOut);
    const auto& points = path.Points();
    ASSERT_EQ(points.size(), c.segments);
    EXPECT_EQ(points.back(), eng::Vectors::Zero);
    EXPECT_EQ(path.At(0), eng::Vectors::Zero);
    EXPECT_EQ(path.At(1), eng::Vectors::Zero);
    float n = float(points.size());
    for (size_t k = 0; k + 1 < points.size(); ++k) {
      // With ten points the fade runs from 1 at k = 0 to 1 - 8/9 = 0.111 at k = 8.
      float amplitude = c.fadeOut ? 1 - float(k) / (n - 1) : 1;
      EXPECT_NEAR(glm::length(points[k]), c.strength * amplitude, 1e-5f);
      EXPECT_EQ(path.At(float(k + 1) / n), points[k]);
      if (k > 0) {
        // Each swing reverses the last one to within the randomness angle. The extra 0.05 degrees
        // absorbs acos magnifying rounding near 1.
        EXPECT_LE(AngleBetween(points[k], -points[k - 1]), c.randomness + 0.05f);
      }
    }
  }
}

}  // namespace
