/*
 * Checks what rays, sphere overlaps and box overlaps find among colliders of several shapes, and
 * how triggers, layers, disabling, scale and mesh changes alter the answer. Most tests place
 * objects along +z and use RayZ, which returns the name of the nearest hit or an empty string.
 * Transform changes need a Step before queries see them, whereas changes on the collider itself
 * are visible at once. The last two tests start from a world without physics.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace {

using eng::Layers;
using eng::Physics;
using eng::QueryTriggers;
using eng::Vec3;

/// A closed unit cube, faces wound so their cross-product normals point outwards.
eng::MeshPtr CubeMesh() {
  auto mesh = std::make_shared<eng::Mesh>();
  // The bits of the index choose the corner: bit 0 for x, bit 1 for y, bit 2 for z. Index 5 is
  // binary 101, giving (0.5, -0.5, 0.5).
  for (int i = 0; i < 8; ++i)
    mesh->vertices.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
  // Each face takes two triangles, and the winding matters to the ray tests. The first, 0-2-1, has
  // edges +y and +x, whose cross product is -z, outwards for the face at z = -0.5.
  mesh->SetTriangles(
      {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4, 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5}, 0);
  return mesh;
}

class QueryTest : public test::PhysicsTest {};

TEST_F(QueryTest, RayHitsTriggersUnlessAskedNotAndSkipsDisabledColliders) {
  Box("trigger", {0, 0, 3}, {1, 1, 1}, true);
  auto* off = Box("off", {0, 0, 5});
  Box("wall", {0, 0, 7});
  off->SetEnabled(false);

  EXPECT_EQ(RayZ({0, 0, 0}), "trigger");
  EXPECT_EQ(RayZ({0, 0, 0}, Layers::kAll, QueryTriggers::Ignore), "wall");
  off->SetEnabled(true);
  EXPECT_EQ(RayZ({0, 0, 0}, Layers::kAll, QueryTriggers::Ignore), "off");
  std::string all;
  // The front faces at 2.5, 4.5 and 6.5 all lie within the length of 10. Comparing the joined
  // names also fixes the order, nearest first.
  for (const auto& hit : Physics::RaycastAll({{0, 0, 0}, {0, 0, 1}}, 10)) all += hit.collider->name() + " ";
  EXPECT_EQ(all, "trigger off wall ");
}

TEST_F(QueryTest, HitReportsPointNormalDistanceAndTheBodysTransform) {
  auto* car = Object("car", {0, 0, 10});
  car->AddComponent<eng::Rigidbody>()->SetKinematic(true);
  auto* door = Object("door", {0, 0, 10});
  // The door carries the collider and its parent the body, so the hit must name the door as
  // collider but the car as transform and rigidbody.
  door->transform()->SetParent(car->transform());
  door->AddComponent<eng::BoxCollider>()->SetSize({2, 2, 2});

  eng::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({{0, 0.5f, 0}, {0, 0, 1}}, hit, 20));
  // The door is 2 deep around z = 10, so its front face is at 9.
  EXPECT_NEAR(hit.distance, 9, 1e-4);
  EXPECT_NEAR(hit.point.z, 9, 1e-4);
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-4);
  EXPECT_NEAR(hit.normal.z, -1, 1e-4);
  EXPECT_EQ(hit.collider->name(), "door");
  EXPECT_EQ(hit.transform(), car->transform());
  EXPECT_EQ(hit.rigidbody(), car->GetComponent<eng::Rigidbody>());
  // A length of 8.5 falls short of the face at 9. The same hit object is reused to show that a
  // miss clears the collider left by the earlier success.
  EXPECT_FALSE(Physics::Raycast({{0, 0.5f, 0}, {0, 0, 1}}, hit, 8.5f));
  EXPECT_FALSE(hit.collider);
}

TEST_F(QueryTest, RayNeverReportsAColliderItStartsInside) {
  struct Case {
    const char* shape;
    std::function<void(eng::SceneObject*)> add;
  };
  const Case cases[] = {
      {"box", [](eng::SceneObject* o) { o->AddComponent<eng::BoxCollider>(); }},
      {"sphere", [](eng::SceneObject* o) { o->AddComponent<eng::SphereCollider>(); }},
      {"capsule",
       [](eng::SceneObject* o) { o->AddComponent<eng::CapsuleCollider>()->SetDirection(eng::CapsuleDirection::Z); }},
      {"convex mesh", [](eng::SceneObject* o) { o->AddComponent<eng::MeshCollider>(CubeMesh(), true); }},
      {"triangle mesh", [](eng::SceneObject* o) { o->AddComponent<eng::MeshCollider>(CubeMesh(), false); }},
  };
  Box("wall", {0, 0, 5});
  for (const Case& c : cases) {
    auto* o = Object("shell", {0, 0, 0});
    c.add(o);
    EXPECT_EQ(RayZ({0, 0, 0}), "wall") << c.shape << " from its centre";
    // The central ray runs through the diagonal shared by the two triangles of the cube's +z face;
    // this one crosses the inside of a triangle.
    EXPECT_EQ(RayZ({0.1f, 0.1f, 0.2f}), "wall") << c.shape << " off centre";
    // Confirms the shape is really there, since the two checks above would also pass with no
    // collider at all.
    EXPECT_EQ(RayZ({0, 0, -3}), "shell") << c.shape << " from outside";
    world->Destroy(o);
  }
}

TEST_F(QueryTest, LayerMasksSelectWhatQueriesSee) {
  const int hair = 9;
  Box("skin", {0, 0, 3}, {1, 1, 1}, false, hair);
  Box("ignored", {0, 0, 5}, {1, 1, 1}, false, Layers::kIgnoreRaycast);
  Box("floor", {0, 0, 7});

  EXPECT_EQ(RayZ({0, 0, 0}, 1u << hair), "skin");
  // With the hair bit removed the ray passes the skin, and the default mask already leaves out the
  // ignore-raycast layer, so the floor is next.
  EXPECT_EQ(RayZ({0, 0, 0}, Layers::kDefaultRaycastMask & ~(1u << hair)), "floor");
  EXPECT_EQ(RayZ({0, 0, 0}, 1u << Layers::kIgnoreRaycast), "ignored");

  // The skin box ends at z = 3.5, which is 0.4 from the centre: a radius of 0.5 reaches it and 0.3
  // does not.
  EXPECT_TRUE(Physics::CheckSphere({0, 0, 3.9f}, 0.5f, 1u << hair));
  EXPECT_FALSE(Physics::CheckSphere({0, 0, 3.9f}, 0.3f, 1u << hair));
  EXPECT_FALSE(Physics::CheckSphere({0, 0, 3.9f}, 0.5f, 1u << Layers::kDefault));
  // The skin and the ignored box are each 0.5 away and the floor is 2.5 away. Two results mean
  // that, unlike a ray, an overlap with no mask given includes the ignore-raycast layer.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 4}, 1.2f).size(), 2u);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 4}, 1.2f, ~(1u << hair)).size(), 1u);
}

TEST_F(QueryTest, OverlapsSkipTriggersWhenAskedAndTurnTheBox) {
  Box("a", {0, 0, 0});
  Box("zone", {3, 0, 0}, {1, 1, 1}, true);
  auto names = [](const std::vector<eng::Collider*>& cs) {
    std::string s;
    for (auto* c : cs) s += c->name() + " ";
    return s;
  };
  // The second argument holds half extents: 2 around x = 1.5 covers -0.5 to 3.5 and reaches both
  // boxes. Read as a full size it would only cover 0.5 to 2.5.
  EXPECT_EQ(names(Physics::OverlapBox({1.5f, 0, 0}, {2, 0.1f, 0.1f})), "a zone ");
  EXPECT_EQ(names(Physics::OverlapBox({1.5f, 0, 0}, {2, 0.1f, 0.1f}, eng::IdentityQuat(), Layers::kAll,
                                      QueryTriggers::Ignore)),
            "a ");
  // The same thin slab turned a quarter about z stands upright between the two boxes.
  EXPECT_EQ(names(Physics::OverlapBox({1.5f, 0, 0}, {2, 0.01f, 2}, eng::Euler(0, 0, 90))), "");
  EXPECT_TRUE(Physics::CheckSphere({3, 0.6f, 0}, 0.2f));
  EXPECT_FALSE(Physics::CheckSphere({3, 0.6f, 0}, 0.2f, Layers::kAll, QueryTriggers::Ignore));
}

TEST_F(QueryTest, MovedCollidersAreSeenAfterTheNextStep) {
  auto* box = Box("box", {0, 0, 3});
  box->transform()->SetPosition({5, 0, 3});
  // The transform has moved but no step has run, so the query still finds the old place.
  EXPECT_EQ(RayZ({0, 0, 0}), "box");
  Step();
  EXPECT_EQ(RayZ({0, 0, 0}), "");
  EXPECT_EQ(RayZ({5, 0, 0}), "box");
  box->SetSize({20, 1, 1});  // configuration changes apply at once
  // Centred on x = 5 and 20 wide, the box now starts at x = -5, so a ray at -4 meets it without
  // another step.
  EXPECT_EQ(RayZ({-4, 0, 0}), "box");
  EXPECT_NEAR(box->bounds().extents.x, 10, 1e-4);
}

TEST_F(QueryTest, ScaleFollowsTheObjectAndZeroTakesNoPart) {
  auto* box = Box("box", {0, 0, 3});
  box->transform()->SetLocalScale({4, 1, 1});
  Step();
  // Scaled by 4 the box reaches x = 2; unscaled it would end at 0.5 and the ray would miss.
  EXPECT_EQ(RayZ({1.5f, 0, 0}), "box");
  // One zero axis is enough to take the collider out of rays and overlaps, and its bounds then
  // report zero extents on all axes.
  box->transform()->SetLocalScale({4, 0, 1});
  Step();
  EXPECT_EQ(RayZ({0, 0, 0}), "");
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 3}, 1).empty());
  EXPECT_EQ(box->bounds().extents, Vec3(0));
  box->transform()->SetLocalScale({1, 1, 1});
  Step();
  EXPECT_EQ(RayZ({0, 0, 0}), "box");
}

TEST_F(QueryTest, MeshColliderRefusesAnEmptyMeshAndIgnoresAMissingOne) {
  auto* o = Object("piece", {0, 0, 3});
  // A collider with no mesh yet is a normal state and logs nothing; assigning a mesh without
  // geometry is what brings the warning.
  auto* mc = o->AddComponent<eng::MeshCollider>();
  EXPECT_EQ(test::TestLog::CountPrefix(eng::LogLevel::Warning, "MeshCollider"), 0);
  mc->SetSharedMesh(std::make_shared<eng::Mesh>());
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning, "MeshCollider::BuildShape: the mesh is empty, piece"));
  EXPECT_EQ(RayZ({0, 0, 0}), "");
  mc->SetSharedMesh(CubeMesh());
  EXPECT_EQ(RayZ({0, 0, 0}), "piece");
}

TEST_F(QueryTest, ConvexMeshColliderWithoutAVolumeTakesNoPart) {
  // Three points (a cut's sliver) make no hull; the collider stays out until it gets a real one.
  auto* o = Object("sliver", {0, 0, 3});
  auto flat = std::make_shared<eng::Mesh>();
  flat->vertices = {{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}};
  flat->SetTriangles({0, 1, 2}, 0);
  auto* mc = o->AddComponent<eng::MeshCollider>(flat, true);
  EXPECT_EQ(RayZ({0, 0, 0}), "");
  // The sphere is centred on the triangle itself, so it would touch any flat shape that had been
  // registered.
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 3}, 0.5f).empty());
  mc->SetSharedMesh(CubeMesh());
  EXPECT_EQ(RayZ({0, 0, 0}), "sliver");
}

TEST_F(QueryTest, CopiesOfCollidersTakePartOnTheirOwn) {
  auto* box = Box("box", {0, 0, 3});
  box->SetTrigger(true);
  eng::CloneOptions at;
  at.position = Vec3(4, 0, 3);
  eng::Clone(*box->gameObject(), at);
  // With the original gone, a hit at x = 4 can only come from the copy's own shape, which must
  // also have kept the trigger setting.
  world->Destroy(box->gameObject());
  eng::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({{4, 0, 0}, {0, 0, 1}}, hit, 10));
  EXPECT_TRUE(hit.collider->isTrigger());
  EXPECT_EQ(RayZ({0, 0, 0}), "");
}

class NoPhysicsTest : public test::WorldTest {};

TEST_F(NoPhysicsTest, QueriesWithoutAPhysicsWorldLogAndFindNothing) {
  world->CreateObject("box")->AddComponent<eng::BoxCollider>();
  test::TestLog::ExpectError("Physics::Raycast: no physics world");
  eng::RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({{0, 0, -3}, {0, 0, 1}}, hit, 10));
}

TEST_F(NoPhysicsTest, CollidersMadeBeforeThePhysicsWorldAreTakenIn) {
  world->CreateObject("box")->AddComponent<eng::BoxCollider>();
  // The collider already exists when the system is added, so the system has to pick it up itself;
  // the query follows without a step.
  world->AddSystem<eng::PhysicsWorld>();
  eng::RaycastHit hit;
  EXPECT_TRUE(Physics::Raycast({{0, 0, -3}, {0, 0, 1}}, hit, 10));
}

}  // namespace
