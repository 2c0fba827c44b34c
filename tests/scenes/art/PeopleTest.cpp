/*
 * Generates bodies, a short hair layer and a single hair clump, and checks their geometry against
 * measurable limits. Bodies are tested for skinning data, height and bind poses, with and without
 * a skirt. Hair is measured against the region function Cap or against HeadSurface, so these tests
 * hold whatever the exact vertex layout is.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "scenes/art/Hair.h"
#include "scenes/art/People.h"
#include "tests/scenes/art/MeshChecks.h"

namespace {

using namespace scenes::art;

TEST(PeopleTest, ABodyIsOneSkinnedMeshStandingOnTheGroundAtAPersonsHeight) {
  BodyLook look{.skin = {0.9f, 0.7f, 0.6f, 1}, .shirt = {0.2f, 0.4f, 0.8f, 1}, .trousers = {0.3f, 0.3f, 0.3f, 1},
                .shoes = {0.4f, 0.2f, 0.1f, 1}, .hair = {0.2f, 0.1f, 0.05f, 1}};
  for (bool skirt : {false, true}) {
    look.skirt = skirt;
    const eng::MeshPtr body = BodyMesh(look);
    arttest::ExpectWellFormed(*body);
    ASSERT_EQ(body->boneWeights.size(), body->vertices.size());
    ASSERT_EQ(body->colors.size(), body->vertices.size());
    EXPECT_EQ(body->bindPoses.size(), size_t(kBoneCount));
    for (const eng::BoneWeight& w : body->boneWeights) {
      // The whole weight sits in the first slot, so a vertex moves rigidly with one bone, and its
      // index must pick one of the bind poses counted above.
      EXPECT_EQ(w.weight[0], 1);
      EXPECT_GE(w.boneIndex[0], 0);
      EXPECT_LT(w.boneIndex[0], kBoneCount);
    }
    EXPECT_NEAR(body->BoundsMin().y, 0, 0.01f) << "the soles on the ground";
    EXPECT_GT(body->BoundsMax().y, 1.65f);
    EXPECT_LT(body->BoundsMax().y, 1.85f);
    // At rest every bind pose takes its bone's joint to the origin: the bone's space.
    for (int b = 0; b < kBoneCount; ++b) {
      const eng::Vec3 joint = JointAtRest(Bone(b));
      EXPECT_NEAR(glm::length(eng::Vec3(body->bindPoses[size_t(b)] * eng::Vec4(joint, 1))), 0, 1e-5f);
    }
  }
}

/// A cap of the head whose edge (the hairline) is a level circle 60 degrees from the crown.
float Cap(eng::Vec3 p) { return 60 - glm::degrees(std::acos(std::clamp(glm::normalize(p).y, -1.0f, 1.0f))); }

TEST(PeopleTest, TheShortHairLayerEndsSmoothlyAtTheRegionsEdge) {
  // Cap is positive inside the region, zero on the hairline and negative outside: the crown gives
  // 60 - 0 = 60, and a direction with y = 0.5 gives 60 - 60 = 0.
  const eng::MeshPtr shell = HairShell(Cap, 0.003f, {0.3f, 0.2f, 0.1f, 1}, 1);
  ASSERT_FALSE(shell->Empty());
  EXPECT_EQ(arttest::FacesAgainstNormals(*shell), 0);
  // Cap never exceeds 60, so starting at 90 lets the first vertex replace it.
  float lowest = 90;
  for (const eng::Vec3& v : shell->vertices) lowest = std::min(lowest, Cap(v));
  // On the edge, not a grid cell's width inside it (3.75 degrees of the 48 round the head).
  EXPECT_NEAR(lowest, 0, 0.5f);
  for (const eng::Vec3& v : shell->vertices) EXPECT_GE(Cap(v), -0.5f);
}

TEST(PeopleTest, AClumpGrowsFromTheHeadsSurfaceAndLiesAlongIt) {
  HairLay lay{.flow = HairFlow::Back, .length = 0.08f, .thickness = 0.006f, .lift = 0.006f};
  const eng::Vec3 root{0, 0.8f, 0.6f};
  const eng::MeshPtr clump = HairClump(root, lay, {0.3f, 0.2f, 0.1f, 1}, 7);
  ASSERT_FALSE(clump->Empty());
  ASSERT_EQ(clump->colors.size(), clump->vertices.size());
  const float skin = glm::length(HeadSurface(root));
  float nearest = 1, farthest = 0;
  for (const eng::Vec3& v : clump->vertices) {
    // Height over the skin, measured from the head's origin: negative means the vertex lies inside
    // the head.
    const float off = glm::length(v) - glm::length(HeadSurface(v));
    nearest = std::min(nearest, off);
    farthest = std::max(farthest, off);
  }
  EXPECT_LT(nearest, 0) << "the roots are in the skin";
  // The limit is 0.006 + 2 x 0.006 = 0.018, far below the clump's length of 0.08, so hair sticking
  // straight out would fail.
  EXPECT_LT(farthest, lay.lift + 2 * lay.thickness) << "combed along the head, not standing off it";
  EXPECT_GT(skin, 0.09f);
}

}  // namespace
