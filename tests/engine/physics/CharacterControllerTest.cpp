/*
 * Drives a character controller over boxes and checks where it ends up, what it touched and what
 * velocity it reports. A small component calls Move once per frame with a fixed displacement and
 * keeps the returned flags, while each Step runs one frame of one physics step. Expected positions
 * therefore follow from speed times 0.02 times the number of steps, less whatever the obstacles
 * take away.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace {

using eng::CharacterController;
using eng::CollisionFlags;
using eng::HasFlag;
using eng::Vec3;

/// Moves its controller by a fixed delta every frame, as game movement code does.
class Walker : public eng::Component {
 public:
  Vec3 perFrame{0, 0, 0};
  CollisionFlags flags = CollisionFlags::None;
  void OnFrame() override { flags = gameObject()->GetComponent<CharacterController>()->Move(perFrame); }
};

class CharacterControllerTest : public test::PhysicsTest {
 protected:
  // Has to match the world's fixed time step: Player turns a speed into a per-frame displacement
  // with it, and the velocity checks expect the same speed back. For example, -3 becomes -0.06 per
  // frame and is reported as -3.
  static constexpr float kDt = 0.02f;
  void SetUp() override {
    PhysicsTest::SetUp();
    Box("floor", {0, -0.5f, 0}, {40, 1, 40});
  }
  /// A 2 m tall, 0.5 m radius controller whose capsule bottom is at the given height.
  Walker* Player(Vec3 feet, Vec3 velocity) {
    // The object's origin is the capsule's middle, 1 m above its bottom; Feet subtracts the same
    // metre.
    auto* o = Object("player", feet + Vec3(0, 1, 0));
    o->AddComponent<CharacterController>();
    auto* w = o->AddComponent<Walker>();
    w->perFrame = velocity * kDt;
    return w;
  }
  static CharacterController* Controller(Walker* w) { return w->gameObject()->GetComponent<CharacterController>(); }
  static Vec3 Feet(Walker* w) { return w->transform()->position() - Vec3(0, 1, 0); }
};

TEST_F(CharacterControllerTest, FallsThenStandsOnTheGroundWithTheVelocityItReallyMoved) {
  auto* w = Player({0, 0.5f, 0}, {0, -3, 0});
  Step();
  EXPECT_NEAR(Controller(w)->velocity().y, -3, 1e-3);
  EXPECT_FALSE(Controller(w)->isGrounded());
  // At 0.06 per frame the 0.5 m drop takes about nine frames, so 30 leave time to settle.
  Step(30);
  CharacterController* cc = Controller(w);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_TRUE(HasFlag(w->flags, CollisionFlags::Below));
  EXPECT_GE(Feet(w).y, 0);
  EXPECT_LE(Feet(w).y, cc->skinWidth + 1e-3f);
  // The walker still asks for -3 every frame; velocity reports the displacement achieved, which is
  // none.
  EXPECT_NEAR(glm::length(cc->velocity()), 0, 1e-3);
}

TEST_F(CharacterControllerTest, SlidesAlongAWall) {
  Box("wall", {2.5f, 1, 0}, {1, 4, 40});
  auto* w = Player({0, 0, 0}, {3, -2, 3});
  Step(50);
  CharacterController* cc = Controller(w);
  EXPECT_TRUE(HasFlag(w->flags, CollisionFlags::Sides));
  EXPECT_TRUE(cc->isGrounded());
  // The wall's near face is at x = 2 and the radius is 0.5, so the centre cannot pass 1.5. The
  // lower bound leaves room for the skin gap.
  EXPECT_LE(w->transform()->position().x, 1.5f);
  EXPECT_GT(w->transform()->position().x, 1.3f);
  EXPECT_NEAR(w->transform()->position().z, 3, 0.1f);  // the blocked part is lost, the rest kept
  EXPECT_NEAR(cc->velocity().x, 0, 1e-3);
  EXPECT_NEAR(cc->velocity().z, 3, 1e-2);
}

TEST_F(CharacterControllerTest, StepsUpLedgesLowerThanItsStepOffset) {
  struct Case {
    float height;
    bool climbs;
  };
  // The ledge covers x from 2 to 4. Unhindered, 75 steps of 0.04 reach x = 3, on top of it; a
  // blocked capsule stops with its centre short of 1.5.
  for (Case c : {Case{0.2f, true}, Case{0.6f, false}}) {
    auto* ledge = Box("ledge", {3, c.height / 2, 0}, {2, c.height, 4});
    auto* w = Player({0, 0, 0}, {2, -2, 0});
    Step(75);
    if (c.climbs) {
      EXPECT_GT(w->transform()->position().x, 2.5f) << c.height;
      EXPECT_NEAR(Feet(w).y, c.height, 0.1f) << c.height;
      EXPECT_TRUE(Controller(w)->isGrounded()) << c.height;
    } else {
      EXPECT_LT(w->transform()->position().x, 1.5f) << c.height;
      EXPECT_NEAR(Feet(w).y, 0, 0.1f) << c.height;
    }
    // Both objects go before the next case, which builds its own ledge and player in the same
    // places.
    world->Destroy(ledge->gameObject());
    world->Destroy(w->gameObject());
  }
}

TEST_F(CharacterControllerTest, WallsOnLayersItIgnoresDoNotStopIt) {
  const int glass = 11;
  eng::Physics::IgnoreLayerCollision(glass, eng::Layers::kDefault);
  Box("pane", {2, 1, 0}, {0.2f, 4, 4}, false, glass);
  auto* w = Player({0, 0, 0}, {4, -2, 0});
  Step(50);
  // Free travel is 50 steps of 0.08, or 4 m. The pane's near face at x = 1.9 would otherwise hold
  // the centre below 1.4.
  EXPECT_GT(w->transform()->position().x, 3.5f);
}

TEST_F(CharacterControllerTest, MovedByOtherCodeItStartsFromThereWithoutSweeping) {
  Box("wall", {2.5f, 1, 0}, {1, 4, 40});
  auto* w = Player({0, 0, 0}, {0, -1, 0});
  Step(5);
  // The wall stands between the old and new positions. A sweep from x = 0 would stop near 1.5, and
  // counting the jump as movement would give a velocity of 6 / 0.02 = 300.
  w->transform()->SetPosition({6, 1.05f, 0});
  Step();
  EXPECT_NEAR(w->transform()->position().x, 6, 1e-4);
  EXPECT_NEAR(Controller(w)->velocity().x, 0, 1e-4);
}

TEST_F(CharacterControllerTest, PlacedIntoTheGroundItIsPushedOut) {
  // Starts 0.3 m deep with no requested movement, so only the controller's own overlap recovery
  // can raise it.
  auto* w = Player({0, -0.3f, 0}, {0, 0, 0});
  Step();
  EXPECT_GE(Feet(w).y, -1e-3f);
  EXPECT_LT(Feet(w).y, 0.1f);
}

TEST_F(CharacterControllerTest, VelocityIsZeroWhenTheFrameTookNoTime) {
  auto* w = Player({0, 0, 0}, {0, 0, 0});
  w->perFrame = {0.1f, 0, 0};
  // Move takes a displacement, not a speed, so the 0.1 still applies with time stopped. Velocity
  // would divide by a zero frame time and must come out as exactly zero instead.
  eng::Time::SetTimeScale(0);
  Step();
  EXPECT_NEAR(w->transform()->position().x, 0.1f, 1e-4);
  EXPECT_EQ(Controller(w)->velocity(), Vec3(0));
}

TEST_F(CharacterControllerTest, ClimbsSlopesUpToItsSlopeLimit) {
  for (float degrees : {30.0f, 60.0f}) {
    // A long plank tilted about z, rising towards +x from x = 2.
    auto* ramp =
        Box("ramp", {2 + 5 * std::cos(glm::radians(degrees)), 5 * std::sin(glm::radians(degrees)), 0}, {10, 0.2f, 4});
    ramp->transform()->SetRotation(eng::Euler(0, 0, degrees));
    auto* w = Player({0, 0, 0}, {2, -2, 0});
    Step(100);
    bool climbed = Feet(w).y > 1;
    EXPECT_EQ(climbed, degrees < Controller(w)->slopeLimit) << degrees;
    world->Destroy(ramp->gameObject());
    world->Destroy(w->gameObject());
  }
}

}  // namespace
