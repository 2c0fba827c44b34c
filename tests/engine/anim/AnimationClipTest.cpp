/*
 * Builds small clips by hand and checks what sampling a track and turning elapsed time into clip
 * time give back.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "tests/support/WorldTest.h"

namespace {

using AnimationClipTest = test::LoggedTest;

TEST_F(AnimationClipTest, InterpolatesBetweenKeysAndHoldsTheEnds) {
  eng::AnimationClip clip("swing", 1.0f);
  clip.AddPositionKey("Arm", 1.0f, {2, 0, 0});
  clip.AddPositionKey("Arm", 0.0f, {0, 0, 0});  // out of order on purpose: keys are sorted
  clip.AddRotationKey("Arm", 0.0f, eng::IdentityQuat());
  clip.AddRotationKey("Arm", 1.0f, eng::Euler(0, 90, 0));
  // This track has an empty name and a single key, and Arm gets no scale keys, so both cases can
  // be checked below.
  clip.AddScaleKey("", 0.5f, {2, 2, 2});
  const int arm = clip.FindTrack("Arm");
  ASSERT_GE(arm, 0);
  EXPECT_EQ(clip.FindTrack("Leg"), -1);

  struct Case {
    float t;
    float x;
    float degrees;
  };
  // Times -1 and 3 lie outside the keys and hold the end values; 0.25 is a quarter of the way, so
  // x is 0.5 and the turn 22.5 degrees.
  for (Case c : {Case{-1, 0, 0}, Case{0.25f, 0.5f, 22.5f}, Case{0.5f, 1, 45}, Case{1, 2, 90}, Case{3, 2, 90}}) {
    eng::LocalPose pose;
    pose.scale = {7, 7, 7};
    clip.Sample(arm, c.t, pose);
    EXPECT_NEAR(pose.position.x, c.x, 1e-5f) << c.t;
    EXPECT_NEAR(eng::Angle(eng::IdentityQuat(), pose.rotation), c.degrees, 1e-2f) << c.t;
    EXPECT_EQ(pose.scale, eng::Vec3(7, 7, 7)) << "a property without keys is left alone";
  }
  eng::LocalPose root;
  clip.Sample(clip.FindTrack(""), 0.9f, root);
  EXPECT_EQ(root.scale, eng::Vec3(2, 2, 2));
}

TEST_F(AnimationClipTest, ClipTimeWrapsWhenLoopingAndClampsOtherwise) {
  eng::AnimationClip looping("walk", 0.8f, true);
  eng::AnimationClip once("stroke", 0.8f, false);
  struct Case {
    float elapsed;
    float looped;
    float clamped;
  };
  // With a length of 0.8, looping takes 2.5 to 2.5 - 3 * 0.8 = 0.1.
  for (Case c : {Case{0.2f, 0.2f, 0.2f}, Case{1.0f, 0.2f, 0.8f}, Case{2.5f, 0.1f, 0.8f}}) {
    EXPECT_NEAR(looping.ClipTime(c.elapsed), c.looped, 1e-5f) << c.elapsed;
    EXPECT_NEAR(once.ClipTime(c.elapsed), c.clamped, 1e-5f) << c.elapsed;
  }
}

}  // namespace
