/*
 * Checks that the real camera takes over the pose and lens of the virtual camera in charge, and
 * which one is in charge when several exist. The fixture puts a Camera and a CameraBrain on one
 * object. The tests change virtual cameras, run a frame and then read the real camera, so a change
 * has to arrive within that single frame.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "kits/vcam/CameraBrain.h"
#include "kits/vcam/VirtualCamera.h"
#include "tests/support/WorldTest.h"

namespace {

using eng::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

/// Plays the game's part: turns the followed target and sets the far clip in an ordinary late step.
class LateDriver final : public eng::Component {
 public:
  eng::Ref<eng::Transform> target;
  eng::Ref<kit::VirtualCamera> vcam;
  float pitch = 0;
  float farClip = 150;
  // Both references are used unchecked, so a test sets them before it runs a frame. Because the
  // writes happen in the late step, the brain has to read the target and lens after it to show
  // this frame's values.
  void OnLateFrame() override {
    target->SetLocalEulerAngles({pitch, 0, 0});
    vcam->lens.farClipPlane = farClip;
  }
};

class VirtualCameraTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    auto* cameraObject = world->CreateObject("Main Camera");
    camera = cameraObject->AddComponent<eng::Camera>();
    cameraObject->AddComponent<kit::CameraBrain>();
  }
  // With no follow target the tests place the virtual camera through its own transform.
  kit::VirtualCamera* MakeVirtualCamera(const char* name, int priority, eng::Transform* follow = nullptr) {
    auto* o = world->CreateObject(name);
    auto* v = o->AddComponent<kit::VirtualCamera>();
    v->priority = priority;
    v->follow = follow;
    return v;
  }
  eng::Camera* camera = nullptr;
};

TEST_F(VirtualCameraTest, RealCameraTakesTheTargetPoseAndLensSetInTheSameFramesLateSteps) {
  auto* body = world->CreateObject("Player");
  body->transform()->SetPosition({2, 0, 5});
  body->transform()->SetEulerAngles({0, 90, 0});
  auto* target = world->CreateObject("CameraTarget");
  target->transform()->SetParent(body->transform(), false);
  target->transform()->SetLocalPosition({0, 1.6f, 0});
  auto* vcam = MakeVirtualCamera("PlayerFollowCamera", 10, target->transform());
  // The offset turns with the target: the expected position below is the target's position plus
  // its rotation applied to (0, 0, -1).
  vcam->followOffset = {0, 0, -1};
  vcam->lens.fieldOfView = 50;
  vcam->lens.nearClipPlane = 0.1f;
  auto* driver = world->CreateObject("Game")->AddComponent<LateDriver>();
  driver->target = target->transform();
  driver->vcam = vcam;

  driver->pitch = 30;
  driver->farClip = 25;
  world->RunFrames(1);
  // Read after the frame, so it includes the pitch of 30 set by the driver. A camera that copied
  // the pose before the late step would be 30 degrees off, far beyond the tolerance of 0.01.
  eng::Quat expected = target->transform()->rotation();
  EXPECT_LT(eng::Angle(camera->transform()->rotation(), expected), 1e-2f) << "this frame's pitch";
  ExpectNear(camera->transform()->position(), target->transform()->position() + expected * Vec3(0, 0, -1));
  EXPECT_FLOAT_EQ(camera->farClipPlane, 25);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 50);
  EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.1f);

  // A second frame with a moved body and another far clip shows that pose and lens are copied
  // again, not just when the virtual camera takes over.
  body->transform()->SetPosition({-4, 0, 1});
  driver->farClip = 150;
  world->RunFrames(1);
  ExpectNear(camera->transform()->position(),
             target->transform()->position() + target->transform()->rotation() * Vec3(0, 0, -1));
  EXPECT_FLOAT_EQ(camera->farClipPlane, 150);
}

TEST_F(VirtualCameraTest, HighestPriorityTakesTheViewAndTiesGoToTheLastEnabled) {
  auto* gameplay = MakeVirtualCamera("Gameplay", 10);
  gameplay->transform()->SetPosition({1, 0, 0});
  auto* barber = MakeVirtualCamera("Barber", 20);
  barber->transform()->SetPosition({2, 0, 0});
  barber->gameObject()->SetActive(false);
  auto* other = MakeVirtualCamera("Other", 10);
  other->transform()->SetPosition({3, 0, 0});
  // Barber is inactive and Other disabled, so Gameplay starts as the sole candidate. The distinct
  // x positions 1, 2 and 3 tell which camera has the view.
  other->SetEnabled(false);

  // Runs one frame before reading, so each expectation also requires the switch to be complete
  // after that frame.
  auto cameraX = [&] {
    world->RunFrames(1);
    return camera->transform()->position().x;
  };
  EXPECT_FLOAT_EQ(cameraX(), 1);
  barber->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(cameraX(), 2) << "higher priority switched on";
  other->SetEnabled(true);
  EXPECT_FLOAT_EQ(cameraX(), 2) << "lower priority enabled later";
  barber->gameObject()->SetActive(false);
  // Gameplay and Other both have priority 10; Other was enabled later and wins.
  EXPECT_FLOAT_EQ(cameraX(), 3) << "tie: the most recently enabled";
  other->SetEnabled(false);
  EXPECT_FLOAT_EQ(cameraX(), 1);
  eng::Destroy(gameplay);
  world->RunFrames(1);
  // Barber is still inactive and Other disabled, so destroying Gameplay leaves no live virtual
  // camera.
  EXPECT_EQ(kit::VirtualCamera::Live(), nullptr);
  EXPECT_FLOAT_EQ(cameraX(), 1) << "no virtual camera: the real camera stays";
}

}  // namespace
