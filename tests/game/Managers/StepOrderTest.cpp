#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "game/player/FirstPersonController.h"
#include "kits/fpsinput/FirstPersonInputState.h"
#include "kits/vcam/VirtualCamera.h"
#include "tests/game/GameplayTest.h"

namespace {

using test::TestLog;

/// Runs in the late step between the first-person look and the far clip: notes the
/// pitch the look has set this frame and spoils the far clip the manager sets after it.
class LateProbe : public eng::Component {
 public:
  static constexpr int kStepOrder = (FirstPersonController::kStepOrder + Vesk::GameManager::kStepOrder) / 2;
  eng::Ref<eng::Transform> cameraTarget;
  eng::Ref<kit::VirtualCamera> virtualCamera;
  eng::Quat seenPitch = eng::IdentityQuat();
  void OnLateFrame() override {
    seenPitch = cameraTarget->localRotation();
    virtualCamera->lens.farClipPlane = -1;
  }
};

using StepOrderTest = test::GameplayTest;

TEST_F(StepOrderTest, LookTurnsBeforeTheFarClipIsSet) {
  // Created in the opposite order, so only the step order can put the look first.
  TestLog::ExpectError("GameManager::OnPhysicsStep: missing scene reference, UI");
  auto* gm = Object("GameManager")->AddComponent<Vesk::GameManager>();
  gm->virtualCamera = Object("VirtualCamera")->AddComponent<kit::VirtualCamera>();
  gm->shaverSet = Object("Shaver");
  auto* probe = Object("Probe")->AddComponent<LateProbe>();
  auto* body = Object("Player", {0, 20, 0});
  body->AddComponent<eng::CharacterController>();
  body->AddComponent<kit::FirstPersonInputState>();
  auto* fpc = body->AddComponent<FirstPersonController>();
  fpc->cameraTarget = Object("CameraRoot");
  fpc->PM = Object("PlayerManager")->AddComponent<Vesk::PlayerManager>();
  probe->cameraTarget = fpc->cameraTarget->transform();
  probe->virtualCamera = gm->virtualCamera;

  Input().AddMouseMotion({0, 100});
  Step();
  EXPECT_LT(eng::Angle(probe->seenPitch, eng::Euler(-7, 0, 0)), 1e-2f);
  EXPECT_EQ(gm->virtualCamera->lens.farClipPlane, 150);
}

}  // namespace
