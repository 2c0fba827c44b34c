#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/WorldTest.h"

namespace {

void ExpectNear(eng::Vec3 actual, eng::Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

/// A strand of three vertices on the renderer's Y axis: vertex 0 on bone 0,
/// vertex 2 on bone 1, vertex 1 half on each. Bone 1 sits 1 unit above bone 0.
class SkinnedMeshRendererTest : public test::WorldTest {
 protected:
  void Build(eng::Vec3 rendererScale) {
    auto* o = world->CreateObject("strand");
    o->transform()->SetPosition({2, 0, 0});
    o->transform()->SetLocalScale(rendererScale);
    renderer = o->AddComponent<eng::SkinnedMeshRenderer>();
    bone0 = world->CreateObject("bone0")->transform();
    bone1 = world->CreateObject("bone1")->transform();
    bone1->SetParent(bone0);
    bone0->SetPosition({2, 0, 0});
    bone1->SetPosition({2, 1, 0});

    auto mesh = std::make_shared<eng::Mesh>();
    mesh->vertices = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}};
    mesh->normals = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
    mesh->SetTriangles({0, 1, 2}, 0);
    eng::BoneWeight w0, w1, half;
    w0.weight = {1, 0, 0, 0};
    w1.boneIndex = {1, 0, 0, 0};
    w1.weight = {1, 0, 0, 0};
    half.boneIndex = {0, 1, 0, 0};
    half.weight = {0.5f, 0.5f, 0, 0};
    mesh->boneWeights = {w0, half, w1};
    // Bind pose: bone.WorldToLocal * renderer.LocalToWorld, taken in the rest pose.
    mesh->bindPoses = {bone0->WorldToLocal() * renderer->transform()->LocalToWorld(),
                       bone1->WorldToLocal() * renderer->transform()->LocalToWorld()};
    renderer->sharedMesh = mesh;
    renderer->bones = {eng::Ref<eng::Transform>(bone0), eng::Ref<eng::Transform>(bone1)};
  }
  eng::SkinnedMeshRenderer* renderer = nullptr;
  eng::Transform* bone0 = nullptr;
  eng::Transform* bone1 = nullptr;
};

TEST_F(SkinnedMeshRendererTest, BakeFollowsAMovedBoneAndBlendsWeights) {
  Build({1, 1, 1});
  eng::Mesh baked;
  renderer->BakeMesh(baked);
  ExpectNear(baked.vertices[2], {0, 2, 0});  // rest pose gives the mesh back

  bone1->SetLocalPosition({1, 1, 0});                            // tip bone moves 1 along +X
  bone1->SetLocalRotation(eng::AngleAxis(90, {0, 0, 1}));        // and turns the normal
  renderer->BakeMesh(baked);
  ExpectNear(baked.vertices[0], {0, 0, 0});
  // The tip bone now stands at (3, 1, 0) in the world and points the tip along -X.
  ExpectNear(baked.vertices[2], eng::Vec3(1, 1, 0) + eng::AngleAxis(90, {0, 0, 1}) * eng::Vec3(0, 1, 0));
  eng::Vec3 halfway = 0.5f * eng::Vec3(0, 1, 0) + 0.5f * eng::Vec3(1, 1, 0);
  ExpectNear(baked.vertices[1], halfway);
  ExpectNear(baked.normals[2], {0, 1, 0});
  EXPECT_EQ(baked.GetTriangles(0), (std::vector<uint32_t>{0, 1, 2}));
  EXPECT_TRUE(baked.boneWeights.empty());
}

TEST_F(SkinnedMeshRendererTest, BakeLeavesTheRenderersScaleOutAndFollowsItsPose) {
  Build({3, 3, 3});  // bound at scale 3: the strand stands 6 units tall in the world
  ExpectNear(renderer->SkinnedWorldVertices()[2], {2, 6, 0});
  renderer->transform()->SetRotation(eng::AngleAxis(90, {0, 0, 1}));  // bones stay put
  eng::Mesh baked;
  renderer->BakeMesh(baked);
  // The world shape seen from an unscaled frame at the renderer's position and rotation.
  ExpectNear(baked.vertices[0], {0, 0, 0});
  ExpectNear(baked.vertices[1], {3, 0, 0});
  ExpectNear(baked.vertices[2], {6, 0, 0});
  ExpectNear(baked.normals[0], {0, -1, 0});
}

TEST_F(SkinnedMeshRendererTest, MissingBoneDropsOutOfTheBlend) {
  Build({1, 1, 1});
  bone0->SetPosition({2, 0, 1});
  eng::Destroy(bone1->gameObject());
  eng::Mesh baked;
  renderer->BakeMesh(baked);
  ExpectNear(baked.vertices[1], {0, 1, 1});  // bone0 alone
  ExpectNear(baked.vertices[2], {0, 2, 0});  // no bone left: rigid with the renderer
}

}  // namespace
