/*
 * Checks where an OffscreenIndicator puts its pointers: an icon over a marker that is in view, an
 * arrow on the margin towards one that is not. The fixture holds the camera, the indicator and two
 * sprites; the tests place markers, run a frame so that the indicator updates, then compare its
 * Pointers() with the widgets under its transform. The later tests cover each marker's own look
 * and switches, reuse of widgets, and taking the camera from a provider.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "kits/indicator/OffscreenIndicator.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using eng::Vec2;
using eng::Vec3;
using kit::OffscreenIndicator;
using kit::OffscreenMarker;

/// A camera at the origin looking along +Z (fov 60, 1280 x 720) and an indicator
/// with a 40-unit margin on a canvas of scale 1. At distance 10 one world unit is
/// 360 / (10 tan 30) = 62.35 pixels.
class OffscreenIndicatorTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    camera = world->CreateObject("PlayerCamera")->AddComponent<eng::Camera>();
    indicator = world->CreateObject("Indicator")->AddComponent<OffscreenIndicator>();
    indicator->transform()->SetParent(canvas->transform(), false);
    indicator->camera = camera;
    // Two separate sprite objects, so comparing the pointers tells an arrow from an icon.
    indicator->arrowSprite = std::make_shared<eng::Sprite>();
    indicator->defaultIcon = std::make_shared<eng::Sprite>();
  }
  OffscreenMarker* MakeMarker(const char* name, Vec3 position) {
    auto* o = world->CreateObject(name);
    o->transform()->SetPosition(position);
    return o->AddComponent<OffscreenMarker>();
  }
  /// Active widgets under the indicator.
  int ShownWidgets() const {
    int n = 0;
    eng::Transform* t = indicator->transform();
    // Adds activeSelf as 0 or 1, so a hidden widget that is still a child does not count.
    for (int i = 0; i < t->childCount(); ++i) n += t->GetChild(i)->gameObject()->activeSelf();
    return n;
  }
  eng::Camera* camera = nullptr;
  OffscreenIndicator* indicator = nullptr;
};

TEST_F(OffscreenIndicatorTest, IconsOverVisibleTargetsAndArrowsOnTheEdgeTowardsTheOthers) {
  // The margin leaves 600 x 320 pixels either way from the centre (640, 360). A target off screen
  // is drawn in along its direction until it meets that box: {20, 20, 10} lies 1247 pixels right
  // and up, is scaled by 320 / 1247 and lands at (640 + 320, 360 + 320) = (960, 680), at 45
  // degrees. The angle counts from the right, anticlockwise; it is compared only for targets off
  // screen.
  struct Case {
    const char* what;
    Vec3 target;
    bool onScreen;
    Vec2 screen;
    float angle;
  } cases[] = {
      {"ahead", {0, 0, 10}, true, {640, 360}, 0},
      {"ahead, up right", {4, 2, 10}, true, {640 + 4 * 62.354f, 360 + 2 * 62.354f}, 0},
      {"far right", {100, 0, 10}, false, {1240, 360}, 0},
      {"above", {0, 20, 10}, false, {640, 680}, 90},
      {"up right, diagonal in pixels", {20, 20, 10}, false, {960, 680}, 45},
      {"behind, below: mirrored, points down", {0, -5, -10}, false, {640, 40}, -90},
      {"behind, right", {5, 0, -10}, false, {1240, 360}, 0},
      {"straight behind", {0, 0, -10}, false, {640, 40}, -90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* marker = MakeMarker(c.what, c.target);
    world->RunFrames(1);
    // Exactly one pointer is expected, which is why each pass destroys its marker at the end.
    ASSERT_EQ(indicator->Pointers().size(), 1u);
    const kit::IndicatorPointer& p = indicator->Pointers()[0];
    EXPECT_EQ(p.onScreen, c.onScreen);
    EXPECT_NEAR(p.screen.x, c.screen.x, 0.05f);
    EXPECT_NEAR(p.screen.y, c.screen.y, 0.05f);
    if (!c.onScreen) {
      EXPECT_NEAR(p.angle, c.angle, 1e-3f);
    }

    eng::SceneObject* widget = p.widget.Get();
    ASSERT_NE(widget, nullptr);
    eng::ScreenRect r = eng::UiRect::ScreenRectOf(*widget);
    EXPECT_NEAR(r.center().x, c.screen.x, 0.05f);
    EXPECT_NEAR(r.center().y, c.screen.y, 0.05f);
    EXPECT_NEAR(r.size().x, 40, 1e-3f);
    auto* image = widget->GetComponent<eng::Image>();
    EXPECT_EQ(image->sprite, c.onScreen ? indicator->defaultIcon : indicator->arrowSprite);
    EXPECT_FALSE(image->raycastTarget) << "pointers never take a press";
    // Euler angles are expected from 0 up to 360, so -90 is compared as 270, while 90 becomes 450
    // and wraps back to 90. An icon stays upright.
    EXPECT_NEAR(widget->transform()->localEulerAngles().z, c.onScreen ? 0 : std::fmod(c.angle + 360, 360), 1e-2f);
    world->Destroy(marker->gameObject());
  }
}

TEST_F(OffscreenIndicatorTest, MarkersLookAndSwitchesChooseWhatShows) {
  auto* marker = MakeMarker("Hydrant", {0, 0, 10});
  marker->icon = std::make_shared<eng::Sprite>();
  marker->color = eng::Colors::Red;
  world->RunFrames(1);
  auto* image = indicator->Pointers().at(0).widget->GetComponent<eng::Image>();
  EXPECT_EQ(image->sprite, marker->icon);
  EXPECT_EQ(image->color, eng::Colors::Red);

  marker->showIcon = false;
  world->RunFrames(1);
  EXPECT_EQ(ShownWidgets(), 0) << "no icon on screen";
  // Behind the camera the marker is off screen, so showArrow now decides and the cleared showIcon
  // no longer matters.
  marker->transform()->SetPosition({0, 0, -10});
  world->RunFrames(1);
  EXPECT_EQ(ShownWidgets(), 1) << "the arrow still shows";
  marker->showArrow = false;
  world->RunFrames(1);
  EXPECT_EQ(ShownWidgets(), 0);
}

TEST_F(OffscreenIndicatorTest, WidgetsFollowMarkersAddedSwitchedAndDestroyedAtRunTime) {
  auto* hydrant = MakeMarker("Hydrant", {0, 0, 10});
  auto* box = world->CreateObject("Box");
  // At distance 10, 50 units are about 3118 pixels, far past the half width of 640: once marked,
  // the box gets an arrow.
  box->transform()->SetPosition({50, 0, 10});
  world->RunFrames(1);
  EXPECT_EQ(ShownWidgets(), 1);

  auto* added = box->AddComponent<OffscreenMarker>();
  world->RunFrames(1);
  ASSERT_EQ(ShownWidgets(), 2);
  EXPECT_FALSE(indicator->Pointers()[1].onScreen);
  EXPECT_EQ(indicator->Pointers()[1].widget->GetComponent<eng::Image>()->color, eng::Colors::White)
      << "default look";

  struct Step {
    const char* what;
    std::function<void()> act;
    int shown;
  } steps[] = {
      {"marker disabled", [&] { hydrant->SetEnabled(false); }, 1},
      {"marker enabled again", [&] { hydrant->SetEnabled(true); }, 2},
      {"object deactivated", [&] { box->SetActive(false); }, 1},
      {"object active again", [&] { box->SetActive(true); }, 2},
      {"marker destroyed", [&] { world->Destroy(added); }, 1},
      {"marked object destroyed", [&] { world->Destroy(hydrant->gameObject()); }, 0},
  };
  // The steps build on one another, so each count holds only in this order. Every action is
  // followed by a frame, as the indicator updates its widgets when a frame runs.
  for (const Step& s : steps) {
    s.act();
    world->RunFrames(1);
    EXPECT_EQ(ShownWidgets(), s.shown) << s.what;
    EXPECT_EQ(int(indicator->Pointers().size()), s.shown) << s.what;
  }
  // Both markers are gone by now, yet the two widgets remain as hidden children. No more than two
  // were ever needed at once, so switching a marker off and on must reuse one instead of making a
  // third.
  EXPECT_EQ(indicator->transform()->childCount(), 2) << "widgets are pooled";
}

TEST_F(OffscreenIndicatorTest, TakesTheProvidersCameraAtTheFirstLateStepThatHasOneAndKeepsIt) {
  indicator->camera = nullptr;
  eng::Camera* provided = nullptr;
  int asked = 0;
  // Counts the calls: one in each frame without a camera, so two after two frames. The third call
  // hands over the camera and is the last.
  indicator->cameraProvider = [&] {
    ++asked;
    return provided;
  };
  MakeMarker("Hydrant", {0, 0, 10});
  world->RunFrames(2);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(ShownWidgets(), 0) << "no camera yet";

  provided = camera;
  world->RunFrames(1);
  EXPECT_EQ(indicator->camera.Get(), camera);
  EXPECT_EQ(ShownWidgets(), 0) << "the step that takes the camera draws nothing";
  world->RunFrames(1);
  EXPECT_EQ(ShownWidgets(), 1);

  // Were the indicator to drop a disabled camera, it would ask again, get null and show nothing;
  // both the widget count and the call count would tell.
  camera->SetEnabled(false);
  provided = nullptr;
  world->RunFrames(1);
  EXPECT_EQ(ShownWidgets(), 1) << "a disabled camera still serves";
  EXPECT_EQ(asked, 3) << "not asked again";
}

}  // namespace
