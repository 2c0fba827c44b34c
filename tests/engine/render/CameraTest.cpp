/*
 * Checks how a camera maps points between world, screen and viewport space, and how the main
 * camera and the depth-sorted camera list are chosen. Cameras are made in the fixture's world by
 * one helper that sets the object's pose before adding the component. Expected pixels and rays are
 * worked out by hand from an 800 x 600 screen, a default field of view of 60 degrees and a near
 * plane at 0.3.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/WorldTest.h"

namespace {

constexpr float kEps = 1e-3f;

void ExpectNear(eng::Vec3 actual, eng::Vec3 expected, float eps = kEps) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

// The screen size is global state, so it is set after the base fixture is up and put back to 1280
// x 720 before the base tears down. Without that, later tests would inherit 800 x 600.
class CameraTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    eng::Screen::SetSize(800, 600);
  }
  void TearDown() override {
    eng::Screen::SetSize(1280, 720);
    WorldTest::TearDown();
  }
  eng::Camera* MakeCamera(const char* name, eng::Vec3 position = {}, eng::Vec3 euler = {}) {
    auto* o = world->CreateObject(name);
    o->transform()->SetPosition(position);
    o->transform()->SetEulerAngles(euler);
    return o->AddComponent<eng::Camera>();
  }
};

TEST_F(CameraTest, ScreenPointsFollowTheFrustumWithOriginBottomLeft) {
  auto* cam = MakeCamera("cam");  // at the origin looking along +Z, fov 60, aspect 4:3
  // Half the frustum's height at depth 5 is tan(30) * 5 = 2.887 and half its width is 3.849, so
  // the points built from them land exactly on the screen's edges.
  float top = std::tan(glm::radians(30.0f)) * 5;
  float right = top * 800.0f / 600.0f;
  struct Case {
    eng::Vec3 world, screen;
  } cases[] = {
      {{0, 0, 5}, {400, 300, 5}},
      {{0, top, 5}, {400, 600, 5}},
      {{right, 0, 5}, {800, 300, 5}},
      {{-right, -top, 5}, {0, 0, 5}},
  };
  for (const Case& c : cases) {
    ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
    ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
  }
  EXPECT_LT(cam->WorldToScreenPoint({0, 0, -5}).z, 0) << "behind the camera";
}

TEST_F(CameraTest, WorldToScreenToWorldRoundTripsForATurnedCamera) {
  auto* cam = MakeCamera("cam", {1, 2, -10}, {10, 30, 5});
  cam->fieldOfView = 45;
  for (eng::Vec3 p : {eng::Vec3(0, 0, 0), eng::Vec3(3, -1, 4), eng::Vec3(-2, 5, 20)}) {
    eng::Vec3 s = cam->WorldToScreenPoint(p);
    ExpectNear(cam->ScreenToWorldPoint(s), p);
    eng::Vec4 clip = cam->ProjectionMatrix() * cam->ViewMatrix() * eng::Vec4(p, 1);
    EXPECT_NEAR(clip.w, s.z, kEps) << "w is the distance in front";
  }
  cam->orthographic = true;
  eng::Vec3 s = cam->WorldToScreenPoint({3, -1, 4});
  ExpectNear(cam->ScreenToWorldPoint(s), {3, -1, 4});
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlaneThroughCentreAndCorner) {
  auto* cam = MakeCamera("cam", {1, 2, 3}, {0, 90, 0});  // looks along +X
  eng::Ray centre = cam->ScreenPointToRay(eng::Vec2(400, 300));
  // The ray starts on the near plane, at x = 1 + 0.3, not at the camera itself.
  ExpectNear(centre.origin, {1.3f, 2, 3});
  ExpectNear(centre.direction, {1, 0, 0});

  // Bottom-left corner: left of +X looking along it is +Z in a left-handed frame.
  float t = std::tan(glm::radians(30.0f));
  eng::Vec3 local = eng::Normalize({-t * 4 / 3, -t, 1});
  eng::Ray corner = cam->ScreenPointToRay(eng::Vec2(0, 0));
  // A yaw of 90 degrees takes a local (x, y, z) to (z, y, -x).
  ExpectNear(corner.direction, {local.z, local.y, -local.x});
  // Measured along forward, because the corner origin lies about 0.416 from the camera in a
  // straight line.
  EXPECT_NEAR(glm::dot(corner.origin - eng::Vec3(1, 2, 3), cam->transform()->forward()), 0.3f, kEps);
}

TEST_F(CameraTest, ViewportRectNarrowsTheScreenArea) {
  auto* cam = MakeCamera("cam");
  cam->rect = {0.5f, 0, 0.5f, 1};  // right half: 400 x 600
  EXPECT_NEAR(cam->aspect(), 400.0f / 600.0f, 1e-6f);
  // The viewport starts at x = 400 and is 400 wide, so its centre is at 400 + 200 = 600.
  ExpectNear(cam->WorldToScreenPoint({0, 0, 5}), {600, 300, 5});
  ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.5f, 2}), {0, 0, 2});
}

TEST_F(CameraTest, MainIsTheEnabledTaggedCameraAndAllCamerasSortByDepth) {
  auto* a = MakeCamera("a");
  auto* b = MakeCamera("b");
  auto* c = MakeCamera("c");
  a->depth = 1;
  b->depth = -1;
  // Ties with a on depth, so the lists below also pin the order of equal depths: a stays before c.
  c->depth = 1;
  EXPECT_EQ(eng::Camera::main(), nullptr);
  c->gameObject()->tag = "MainCamera";
  c->SetEnabled(false);
  EXPECT_EQ(eng::Camera::main(), nullptr);
  EXPECT_EQ(eng::Camera::allCameras(), (std::vector<eng::Camera*>{b, a}));
  c->SetEnabled(true);
  EXPECT_EQ(eng::Camera::main(), c);
  EXPECT_EQ(eng::Camera::allCameras(), (std::vector<eng::Camera*>{b, a, c}));

  // Destroying and deactivating must both show in the list at once, as no frame runs before the
  // checks.
  eng::Destroy(a->gameObject());
  c->gameObject()->SetActive(false);
  EXPECT_EQ(eng::Camera::allCameras(), (std::vector<eng::Camera*>{b}));
  EXPECT_EQ(eng::Camera::main(), nullptr);
}

}  // namespace
