#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/meshcutter/BackgroundColorChange.h"
#include "tests/game/GameplayTest.h"

namespace {

class BackgroundColorChangeTest : public test::GameplayTest {
 protected:
  void SetUp() override {
    GameplayTest::SetUp();
    camera = Object("Camera")->AddComponent<eng::Camera>();
    cycler = Object("Cycler")->AddComponent<BackgroundColorChange>();
    cycler->camera = camera;
    // Red at 0 to blue at 1: the red channel reads the position back.
    cycler->gradient.SetKeys({{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}}, {{1, 0}});
  }
  eng::Camera* camera = nullptr;
  BackgroundColorChange* cycler = nullptr;
};

TEST_F(BackgroundColorChangeTest, StepsOneHundredthAFrameAndAppliesEveryPeriod) {
  // Period 0: applied every frame, at the position reached in that frame.
  Step();
  EXPECT_NEAR(cycler->currentColorValue, 0.01f, 1e-6f);
  EXPECT_NEAR(camera->backgroundColor.r, 0.99f, 1e-5f);
  Step(99);
  EXPECT_NEAR(cycler->currentColorValue, 1.0f, 1e-4f);
  // The 101st step passes 1 and falls back to 0 after the colour is applied (clamped to the end).
  Step();
  EXPECT_EQ(cycler->currentColorValue, 0);
  EXPECT_NEAR(camera->backgroundColor.b, 1, 1e-5f);

  // A period of 0.05 s at 0.02 s frames: applied on every third frame, the surplus dropped.
  cycler->timeUntilChange = 0.05f;
  cycler->currentTime = 0;
  camera->backgroundColor = eng::Colors::Black;
  Step(2);
  EXPECT_EQ(camera->backgroundColor, eng::Colors::Black);
  Step();
  EXPECT_NEAR(camera->backgroundColor.r, 1 - 0.03f, 1e-4f);
  EXPECT_EQ(cycler->currentTime, 0);
}

}  // namespace
