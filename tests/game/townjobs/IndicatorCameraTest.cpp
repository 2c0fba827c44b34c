/*
 * Checks that IndicatorCamera hands the player's camera to the off-screen indicator, and gives
 * null when there is no game manager. The helper puts an indicator under a canvas and plugs the
 * function in as its camera provider. The indicator takes the camera in one frame and draws from
 * the next, so the tests step frame by frame.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "game/townjobs/IndicatorCamera.h"
#include "kits/indicator/OffscreenIndicator.h"
#include "tests/game/townjobs/TownJobsTest.h"

namespace {

class IndicatorCameraTest : public test::TownJobsTest {
 protected:
  kit::OffscreenIndicator* Indicator() {
    eng::SceneObject* canvas = Object("Canvas");
    canvas->AddComponent<eng::Canvas>();
    eng::SceneObject* o = Object("Indicator");
    o->transform()->SetParent(canvas->transform(), false);
    auto* indicator = o->AddComponent<kit::OffscreenIndicator>();
    indicator->cameraProvider = IndicatorCamera;
    return indicator;
  }
};

TEST_F(IndicatorCameraTest, TheIndicatorTakesThePlayerCameraAndDrawsFromTheNextFrameOn) {
  playerCamera->transform()->SetPositionAndRotation({0, 0, 0}, eng::IdentityQuat());
  Object("Target", {0, 0, 10})->AddComponent<kit::OffscreenMarker>();
  kit::OffscreenIndicator* indicator = Indicator();
  Step();
  EXPECT_EQ(indicator->camera.Get(), playerCamera);
  EXPECT_TRUE(indicator->Pointers().empty()) << "the frame that takes the camera draws nothing";
  Step();
  EXPECT_EQ(indicator->Pointers().size(), 1u);
  // Kept while the player camera is off (the box repair, barber mode).
  playerCamera->SetEnabled(false);
  // A disabled camera is still a valid one: the indicator must neither drop it nor lose its
  // pointer.
  Step();
  EXPECT_EQ(indicator->camera.Get(), playerCamera);
  EXPECT_EQ(indicator->Pointers().size(), 1u);
}

TEST_F(IndicatorCameraTest, WithoutAGameManagerThereIsNoCamera) {
  // With the shared instance cleared, the function has to check it before reaching for a player or
  // a camera.
  Vesk::GameManager::instance = nullptr;
  EXPECT_EQ(IndicatorCamera(), nullptr);
}

}  // namespace
