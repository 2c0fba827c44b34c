#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/frontend/MouseDragRotate.h"
#include "game/frontend/Testing.h"
#include "game/frontend/UnusedTesting.h"
#include "game/townjobs/ElectricPlugs.h"
#include "tests/game/GameplayTest.h"

namespace {

using test::TestLog;

/// A camera at the origin looking along +z at a plug 5 m away (screen centre), a plain box
/// to its left and a plug beyond 10 m to its right.
class TestingProbeTest : public test::GameplayTest {
 protected:
  void SetUp() override {
    GameplayTest::SetUp();
    camera = Object("ProbeCamera")->AddComponent<eng::Camera>();
    Box("Plug", {0, 0, 5})->gameObject()->AddComponent<ElectricPlugs>();
    Box("Crate", {-2, 0, 5});
    Box("FarPlug", {6, 0, 12})->gameObject()->AddComponent<ElectricPlugs>();
    probe = Object("Probe")->AddComponent<Testing>();
    probe->cam = camera;
    Step();
  }
  /// A press and release at the screen point of the world point, the press in a frame of the
  /// given length (0.1 s: five physics steps).
  void Tap(eng::Vec3 at, float pressFrame = 0.02f) {
    Input().SetPointerPosition(eng::Vec2(camera->WorldToScreenPoint(at)));
    Input().SetMouseButton(0, true);
    world->Frame(pressFrame);
    Step(2);
    Input().SetMouseButton(0, false);
    Step(2);
  }
  static int Hits(const char* name) { return TestLog::Count(eng::LogLevel::Info, std::string("Hit: ") + name); }

  eng::Camera* camera = nullptr;
  Testing* probe = nullptr;
};

TEST_F(TestingProbeTest, LogsEachNewPressOnAPlugOnceWhateverTheStepsInItsFrame) {
  Tap({0, 0, 5}, 0.1f);
  EXPECT_EQ(Hits("Plug"), 1);
  Tap({0, 0, 5});
  EXPECT_EQ(Hits("Plug"), 2);
  Tap({-2, 0, 5});
  Tap({6, 0, 12});
  EXPECT_EQ(Hits("Crate"), 0);
  EXPECT_EQ(Hits("FarPlug"), 0);
}

TEST_F(TestingProbeTest, MouseDragRotateTurnsOnlyWhenItsStepIsCalled) {
  auto* turned = Object("Turned");
  auto* drag = Object("Drag")->AddComponent<MouseDragRotate>();
  drag->rotateCamera = turned;
  Input().TouchDown(1, {100, 100});
  Step();
  drag->Update1();
  // The engine never runs the drag step: a move in a frame without the call turns nothing.
  Input().TouchMove(1, {300, 100});
  Step();
  EXPECT_EQ(turned->transform()->rotation(), eng::IdentityQuat());
  drag->Update1();
  EXPECT_NEAR(turned->transform()->eulerAngles().y, 20.0f, 1e-3f);
  Input().TouchUp(1);
  Step();
  drag->Update1();
  // A touch whose start the step did not see is no drag.
  Input().TouchDown(1, {0, 100});
  Step();
  Input().TouchMove(1, {500, 100});
  Step();
  drag->Update1();
  EXPECT_NEAR(turned->transform()->eulerAngles().y, 20.0f, 1e-3f);
}

TEST_F(TestingProbeTest, UnusedTestingTakesNoStep) {
  auto* idle = Object("Idle")->AddComponent<UnusedTesting>();
  Step();
  EXPECT_EQ(idle->StepMask(), 0u);
  EXPECT_TRUE(idle->HasStarted());
}

}  // namespace
