/*
 * Checks the math helpers mainly by what they do to vectors, within a small tolerance, and the
 * random ranges by repeated draws from a fixed seed.
 */
#include <gtest/gtest.h>

#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"

namespace {

void ExpectNear(eng::Vec3 a, eng::Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, NormalizeReturnsZeroAtOrBelowTheThreshold) {
  EXPECT_EQ(eng::Normalize(eng::Vec3(1e-5f, 0, 0)), eng::Vec3(0));
  ExpectNear(eng::Normalize(eng::Vec3(0, 3, 4)), {0, 0.6f, 0.8f});
}

TEST(MathTest, LookRotationTurnsForwardAndIsIdentityForZero) {
  EXPECT_EQ(eng::LookRotation(eng::Vec3(0)), eng::IdentityQuat());
  ExpectNear(eng::LookRotation({1, 0, 0}) * eng::Vec3(0, 0, 1), {1, 0, 0});
  // +Y is parallel to the usual up direction, which leaves the roll undefined; forward must still
  // come out right.
  ExpectNear(eng::LookRotation({0, 1, 0}) * eng::Vec3(0, 0, 1), {0, 1, 0});
}

TEST(MathTest, EulerAppliesZThenXThenY) {
  // X then Y: a vector along +Y tipped 90 about X points to +Z, then 90 about Y to +X.
  ExpectNear(eng::Euler(90, 90, 0) * eng::Vec3(0, 1, 0), {1, 0, 0});
  // Z first: +X turned 90 about Z is +Y, then X by 90 takes +Y to +Z.
  ExpectNear(eng::Euler(90, 0, 90) * eng::Vec3(1, 0, 0), {0, 0, 1});
  struct Case {
    eng::Vec3 in;
  } cases[] = {{{10, 20, 30}}, {{350, 45, 5}}, {{0, 270, 0}}, {{80, 0, 190}}};
  for (auto& c : cases) {
    // The angles may come back as a different triple for the same rotation, so the test compares a
    // rotated vector rather than the angles.
    eng::Vec3 back = eng::EulerAngles(eng::Euler(c.in));
    ExpectNear(eng::Euler(back) * eng::Vec3(0.3f, 0.5f, 0.8f), eng::Euler(c.in) * eng::Vec3(0.3f, 0.5f, 0.8f));
  }
}

TEST(MathTest, RoundHalfEvenAndClampedSlerp) {
  // Ties go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
  EXPECT_EQ(eng::RoundHalfEven(2.5f), 2.0f);
  EXPECT_EQ(eng::RoundHalfEven(3.5f), 4.0f);
  EXPECT_EQ(eng::RoundHalfEven(-0.5f), 0.0f);
  auto a = eng::Euler(0, 0, 0), b = eng::Euler(0, 90, 0);
  // A factor of 2 is clamped to 1 and ends at 90 degrees instead of running on to 180.
  EXPECT_NEAR(eng::Angle(eng::Slerp(a, b, 2.0f), b), 0, 1e-2f);
  EXPECT_NEAR(eng::Angle(eng::Slerp(a, b, 0.5f), eng::Euler(0, 45, 0)), 0, 1e-2f);
  // Shortest path: -b is the same rotation.
  EXPECT_NEAR(eng::Angle(eng::Slerp(a, -b, 0.5f), eng::Euler(0, 45, 0)), 0, 1e-2f);
}

TEST(RandomTest, RangesAndSeeding) {
  eng::Random::Seed(7);
  int first = eng::Random::Range(0, 1000);
  eng::Random::Seed(7);
  EXPECT_EQ(eng::Random::Range(0, 1000), first);
  bool sawMin = false, sawMax = false;
  for (int i = 0; i < 2000; ++i) {
    int v = eng::Random::Range(4, 10);
    ASSERT_GE(v, 4);
    // Integer ranges leave out the upper bound, so 9 is the largest value here; the float range
    // below may touch both ends.
    ASSERT_LT(v, 10);
    sawMin |= v == 4;
    sawMax |= v == 9;
    float f = eng::Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawMin && sawMax);
  // An empty range gives its lower bound.
  EXPECT_EQ(eng::Random::Range(5, 5), 5);
}

}  // namespace
