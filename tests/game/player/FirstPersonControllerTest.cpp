#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "game/player/FirstPersonController.h"
#include "kits/fpsinput/FirstPersonInputState.h"
#include "tests/game/GameplayTest.h"

namespace {

using eng::KeyCode;
using eng::Vec3;
using test::TestLog;

constexpr int kGroundLayer = 9;
constexpr int kPlayerLayer = 10;

class FirstPersonControllerTest : public test::GameplayTest {
 protected:
  void SetUp() override {
    GameplayTest::SetUp();
    ground = Box("Ground", {0, -0.5f, 0}, {100, 1, 100})->gameObject();
    ground->layer = kGroundLayer;
    body = Object("Player", {0, 0, 0});
    body->layer = kPlayerLayer;
    controller = body->AddComponent<eng::CharacterController>();
    controller->SetCenter({0, 1, 0});  // the body's origin is at its feet
    body->AddComponent<kit::FirstPersonInputState>()->feedFromTouchInput = false;
    fpc = body->AddComponent<FirstPersonController>();
    fpc->GroundLayers = 1u << kGroundLayer;
    fpc->cameraTarget = Object("CameraRoot");
    fpc->cameraTarget->transform()->SetParent(body->transform(), false);
    fpc->PM = Object("PlayerManager")->AddComponent<Vesk::PlayerManager>();
  }
  void Hold(std::initializer_list<KeyCode> keys, bool down = true) {
    for (KeyCode k : keys) Input().SetKey(k, down);
  }
  float HorizontalSpeed() const {
    Vec3 v = controller->velocity();
    return glm::length(eng::Vec2(v.x, v.z));
  }

  eng::SceneObject* ground = nullptr;
  eng::SceneObject* body = nullptr;
  eng::CharacterController* controller = nullptr;
  FirstPersonController* fpc = nullptr;
};

TEST_F(FirstPersonControllerTest, GroundedBodyIsPressedDownAtMinusTwoBeforeGravity) {
  // The ground still counts for the ground check but no longer stops the body, so
  // the asked-for move shows: (-2 - 15 dt) dt downwards from the second frame on.
  eng::Physics::IgnoreLayerCollision(kGroundLayer, kPlayerLayer);
  Step();
  EXPECT_NEAR(controller->velocity().y, -15 * 0.02f, 1e-4f);  // rising from rest: no press yet
  for (int i = 0; i < 4; ++i) {
    Step();
    EXPECT_TRUE(fpc->Grounded);
    EXPECT_NEAR(controller->velocity().y, -2 - 15 * 0.02f, 1e-4f);
  }
}

TEST_F(FirstPersonControllerTest, BodyInTheAirFallsFasterEveryFrame) {
  body->transform()->SetPosition({0, 20, 0});
  Step();
  EXPECT_FALSE(fpc->Grounded);
  for (int frame = 2; frame <= 5; ++frame) {
    Step();
    EXPECT_NEAR(controller->velocity().y, -15 * 0.02f * float(frame), 1e-3f) << frame;
  }
}

TEST_F(FirstPersonControllerTest, HeldJumpWaitsATenthOfASecondOnTheGroundBeforeEachJump) {
  Hold({KeyCode::Space});
  std::vector<int> jumps, landings;
  bool wasGrounded = true;
  float rising = 0;
  for (int frame = 1; frame <= 150; ++frame) {
    Step();
    float vy = controller->velocity().y;
    if (vy > 1 && rising <= 1) {
      jumps.push_back(frame);
      EXPECT_NEAR(vy, 6.0f - 15 * 0.02f, 1e-3f);
    }
    rising = vy;
    if (fpc->Grounded && !wasGrounded) landings.push_back(frame);
    wasGrounded = fpc->Grounded;
  }
  ASSERT_GE(jumps.size(), 2u);
  ASSERT_GE(landings.size(), 1u);
  EXPECT_GE(jumps[0], 6);  // 0.1 s on the ground from the start
  EXPECT_LE(jumps[0], 7);
  EXPECT_GE(jumps[1] - landings[0], 5);
  EXPECT_LE(jumps[1] - landings[0], 7);
}

TEST_F(FirstPersonControllerTest, SpeedEasesTowardsTheTargetAndSnapsToIt) {
  Hold({KeyCode::W});
  float expected[] = {0.8f, 1.44f, 1.952f};
  for (float speed : expected) {
    Step();
    EXPECT_NEAR(HorizontalSpeed(), speed, 2e-3f);
  }
  Step(40);
  EXPECT_NEAR(HorizontalSpeed(), 4.0f, 2e-3f);
  EXPECT_NEAR(body->transform()->position().x, 0.0f, 1e-4f);  // straight ahead
}

TEST_F(FirstPersonControllerTest, TargetSpeedByHeldKeys) {
  struct Case {
    std::initializer_list<KeyCode> keys;
    float speed;
  } cases[] = {
      {{KeyCode::W}, 4},
      {{KeyCode::W, KeyCode::LeftShift}, 6},
      {{KeyCode::W, KeyCode::D}, 4},  // diagonal is not faster
      {{KeyCode::LeftShift}, 0},      // sprint alone does not move
      {{}, 0},
  };
  for (auto& c : cases) {
    Hold(c.keys);
    Step(60);
    EXPECT_NEAR(HorizontalSpeed(), c.speed, 2e-3f) << c.keys.size();
    Hold(c.keys, false);
    Step(60);
  }
}

TEST_F(FirstPersonControllerTest, LookPitchesTheCameraTargetWithinItsClampsAndTurnsTheBody) {
  auto pitchOf = [&] { return fpc->cameraTarget->transform()->localRotation(); };
  // 100 pixels of motion are 10 units of axis in the frame, a rate of 10 per sixtieth of a
  // second: 10 × (1/60) × 35 = 5.83 degrees, whatever the frame time.
  Input().AddMouseMotion({100, 100});
  Step();
  EXPECT_LT(eng::Angle(pitchOf(), eng::Euler(-35.0f / 6, 0, 0)), 1e-2f);
  EXPECT_LT(eng::Angle(body->transform()->rotation(), eng::Euler(0, 35.0f / 6, 0)), 1e-2f);
  struct Case {
    float motionY;
    float pitch;
  } cases[] = {{100000, -90}, {-100000, 90}};
  for (auto& c : cases) {
    Input().AddMouseMotion({0, c.motionY});
    Step();
    EXPECT_LT(eng::Angle(pitchOf(), eng::Euler(c.pitch, 0, 0)), 1e-2f) << c.pitch;
  }
}

TEST_F(FirstPersonControllerTest, OneDragTurnsTheSameAngleAtAnyFrameRate) {
  // 120 pixels across, 60 down, over half a second, at 20 and at 200 frames per second;
  // and at 2 frames per second, where the clock takes at most a third of a second a frame.
  // Each drag adds to the last: 12 and 6 units of axis, 12 × (1/60) × 35 = 7 degrees of yaw, 3.5 of pitch.
  float drags = 0;
  for (int fps : {20, 200, 2}) {
    SCOPED_TRACE(fps);
    const int frames = std::max(1, fps / 2);
    for (int i = 0; i < frames; ++i) {
      Input().AddMouseMotion(eng::Vec2(120, -60) / float(frames));
      world->Frame(1.0f / float(fps));
    }
    drags += 1;
    EXPECT_LT(eng::Angle(body->transform()->rotation(), eng::Euler(0, 7 * drags, 0)), 1e-2f);
    EXPECT_LT(eng::Angle(fpc->cameraTarget->transform()->localRotation(), eng::Euler(3.5f * drags, 0, 0)), 1e-2f);
  }
}

TEST_F(FirstPersonControllerTest, NoLookInBarberModeOrWithoutThePlayerManager) {
  auto* pm = fpc->PM.Get();
  pm->beingBarber = true;
  Input().AddMouseMotion({100, 100});
  Step();
  eng::Destroy(pm);
  Input().AddMouseMotion({100, 100});
  Step();
  EXPECT_LT(eng::Angle(fpc->cameraTarget->transform()->localRotation(), eng::IdentityQuat()), 1e-4f);
  EXPECT_LT(eng::Angle(body->transform()->rotation(), eng::IdentityQuat()), 1e-4f);
}

TEST_F(FirstPersonControllerTest, MissingControllerIsReportedOnceAndTheMovementSkipped) {
  auto* other = Object("Bare");
  other->AddComponent<kit::FirstPersonInputState>();
  other->AddComponent<FirstPersonController>();
  TestLog::ExpectError("FirstPersonController::OnFrame: missing scene reference, CharacterController");
  Step(3);
  EXPECT_EQ(TestLog::Count(eng::LogLevel::Error,
                           "FirstPersonController::OnFrame: missing scene reference, CharacterController"),
            1);
}

}  // namespace
