/*
 * Checks how rigid bodies fall, rest, switch between kinematic and dynamic, follow moves from code
 * and gather the colliders of child objects. The fixture lays a floor whose top is at y = 0, so a
 * unit crate at rest has its centre at 0.5. Moves and transform writes are made between steps, and
 * their physical effect is read after the next Step.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace {

using eng::Rigidbody;
using eng::Vec3;

class RigidbodyTest : public test::PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
  }
  Rigidbody* Crate(Vec3 position, int layer = 0) {
    auto* box = Box("crate", position, {1, 1, 1}, false, layer);
    return box->gameObject()->AddComponent<Rigidbody>();
  }
  static float Y(const eng::Component* c) { return c->transform()->position().y; }
};

TEST_F(RigidbodyTest, DynamicBodyFallsAndRestsOnTheFloor) {
  auto* crate = Crate({0, 3, 0});
  Step();
  EXPECT_LT(Y(crate), 3);
  Step(150);
  EXPECT_NEAR(Y(crate), 0.5f, 0.05f);
  EXPECT_NEAR(glm::length(crate->velocity()), 0, 0.05f);
}

TEST_F(RigidbodyTest, LayerMatrixDecidesWhetherBodiesCollide) {
  const int ghost = 10;
  eng::Physics::IgnoreLayerCollision(ghost, eng::Layers::kDefault);
  // Set as (ghost, default) and read back as (default, ghost), since a pair has no order.
  EXPECT_TRUE(eng::Physics::GetIgnoreLayerCollision(eng::Layers::kDefault, ghost));
  auto* solid = Crate({0, 2, 0});
  auto* ghostly = Crate({3, 2, 0}, ghost);
  Step(100);
  EXPECT_NEAR(Y(solid), 0.5f, 0.05f);
  // The floor's underside is at y = -1, so the ghost crate has gone right through while the solid
  // one rests on top.
  EXPECT_LT(Y(ghostly), -1);
}

TEST_F(RigidbodyTest, KinematicSwitchStopsAndReleasesTheBody) {
  auto* crate = Crate({0, 5, 0});
  crate->SetKinematic(true);
  Step(20);
  EXPECT_EQ(Y(crate), 5);
  crate->SetKinematic(false);
  Step(20);
  float released = Y(crate);
  EXPECT_LT(released, 4.5f);
  crate->SetKinematic(true);
  // Checked before any step: the switch itself must clear the falling speed.
  EXPECT_EQ(crate->velocity(), Vec3(0));
  Step(20);
  EXPECT_EQ(Y(crate), released);
  crate->SetKinematic(false);
  // With gravity off, leftover speed is the only thing that could move the crate, so an unchanged
  // height shows the old fall was not resumed.
  crate->SetUseGravity(false);
  Step(20);
  EXPECT_EQ(Y(crate), released);
}

TEST_F(RigidbodyTest, MovePositionTakesEffectInTheStep) {
  auto* crate = Crate({0, 2, 0});
  crate->SetKinematic(true);
  crate->MovePosition({1, 2, 0});
  crate->MoveRotation(eng::Euler(0, 90, 0));
  // The request is only held until the step; the transform must not change yet.
  EXPECT_EQ(crate->transform()->position(), Vec3(0, 2, 0));
  Step();
  EXPECT_NEAR(crate->transform()->position().x, 1, 1e-5);
  EXPECT_NEAR(eng::Angle(crate->transform()->rotation(), eng::Euler(0, 90, 0)), 0, 0.01f);
  // Velocity comes from the distance covered in the step, 1 m over one fixed time step.
  EXPECT_NEAR(crate->velocity().x, 1 / world->settings().fixedDeltaTime, 1e-2);
  EXPECT_EQ(RayZ({1, 2, -5}), "crate");  // its collider went along
}

TEST_F(RigidbodyTest, ATransformPoseWrittenByCodeIsAdopted) {
  auto* crate = Crate({0, 0.5f, 0});
  Step(10);
  crate->transform()->SetPosition({4, 3, 0});
  Step();
  EXPECT_NEAR(crate->transform()->position().x, 4, 1e-4);
  // The body carries on from the written pose and falls a little within the same step, so it ends
  // just under 3.
  EXPECT_GT(Y(crate), 2.9f);
  EXPECT_LT(Y(crate), 3);
}

TEST_F(RigidbodyTest, ChildCollidersJoinTheBodyAndLeaveWithIt) {
  auto* root = Object("cart", {0, 3, 0});
  auto* wheel = Object("wheel", {0, 2, 0});
  wheel->transform()->SetParent(root->transform());
  auto* collider = wheel->AddComponent<eng::BoxCollider>();
  // Added after the child's collider, so the body has to collect colliders already present below
  // it.
  auto* body = root->AddComponent<Rigidbody>();
  body->SetFreezeRotation(true);
  EXPECT_EQ(collider->attachedRigidbody(), body);
  Step(150);
  // The wheel hangs 1 m below the root and is the only shape, so it rests at 0.5 and the root at
  // 1.5. Frozen rotation keeps the cart from toppling.
  EXPECT_NEAR(Y(collider), 0.5f, 0.05f);
  EXPECT_NEAR(Y(body), 1.5f, 0.05f);

  // Removes the component and not the object, so the child's collider stays behind and must drop
  // its link at once.
  world->Destroy(body);
  EXPECT_EQ(collider->attachedRigidbody(), nullptr);
  root->transform()->SetPosition({0, 6, 0});
  Step(20);
  EXPECT_NEAR(Y(collider), 5, 1e-4);  // static now: it stays where it was put
}

}  // namespace
