#include "app/render/ShadowFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "app/render/SceneRenderer.h"

namespace {

app::ViewItem View(eng::Vec3 position, eng::Vec3 forward) {
  app::ViewItem view;
  view.position = position;
  view.forward = eng::Normalize(forward);
  view.projection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 1000.0f) * app::SceneRenderer::EngineToGl();
  const eng::Mat4 cameraToWorld =
      glm::translate(eng::Mat4(1), position) * glm::mat4_cast(eng::LookRotation(view.forward, eng::Vectors::Up));
  view.worldToCamera = glm::inverse(cameraToWorld);
  return view;
}

eng::Vec3 MapPoint(const app::ShadowFit& fit, eng::Vec3 world) {
  const eng::Vec4 clip = fit.lightViewProjection * eng::Vec4(world, 1);
  return eng::Vec3(clip) / clip.w;
}

const eng::Vec3 kSun = eng::Normalize({0.45f, -0.75f, 0.5f});

// Whatever the view sees within the shadow distance lies in the map, whichever way it looks.
TEST(ShadowFitTest, CoversEverythingTheViewSeesWithinTheDistance) {
  constexpr float kDistance = 30;
  for (eng::Vec3 forward : {eng::Vec3(0, 0, 1), eng::Vec3(1, -0.3f, 0.2f), eng::Vec3(-0.5f, 0.4f, -1), eng::Vec3(0, -1, 0.01f)}) {
    const app::ViewItem view = View({3, 1.7f, -20}, forward);
    const app::ShadowFit fit = app::FitShadow(view, kSun, kDistance, 1024);
    const eng::Mat4 toWorld = glm::inverse(view.projection * view.worldToCamera);
    for (float x : {-1.0f, 0.0f, 1.0f}) {
      for (float y : {-1.0f, 0.0f, 1.0f}) {
        const eng::Vec4 far = toWorld * eng::Vec4(x, y, 1, 1);
        const eng::Vec3 ray = eng::Normalize(eng::Vec3(far) / far.w - view.position);
        for (float d : {0.5f, 10.0f, kDistance * 0.999f}) {
          const eng::Vec3 p = MapPoint(fit, view.position + ray * d);
          EXPECT_LE(std::abs(p.x), 1) << "ray " << x << ", " << y << " at " << d;
          EXPECT_LE(std::abs(p.y), 1) << "ray " << x << ", " << y << " at " << d;
          EXPECT_LE(std::abs(p.z), 1) << "ray " << x << ", " << y << " at " << d;
        }
      }
    }
  }
}

// A camera that moves or turns moves the map in whole texels only: a point of the world keeps its
// place within its texel, so shadow edges do not crawl. The map's size does not change as it turns.
TEST(ShadowFitTest, MovesInWholeTexelsAndKeepsItsSize) {
  constexpr int kSize = 1024;
  const eng::Vec3 landmark{2.3f, 0.4f, -7.9f};
  const app::ShadowFit first = app::FitShadow(View({0, 1.7f, -20}, {0, 0, 1}), kSun, 30, kSize);
  const eng::Vec3 at = MapPoint(first, landmark) * (kSize * 0.5f);
  for (int step = 1; step < 12; ++step) {
    const float t = float(step);
    const app::ShadowFit moved =
        app::FitShadow(View({0.013f * t, 1.7f, -20 + 0.07f * t}, {std::sin(t * 0.1f), 0, std::cos(t * 0.1f)}), kSun, 30, kSize);
    EXPECT_FLOAT_EQ(moved.texel, first.texel);
    const eng::Vec3 now = MapPoint(moved, landmark) * (kSize * 0.5f);
    for (int axis : {0, 1}) {
      const float shift = now[axis] - at[axis];
      EXPECT_NEAR(shift, std::round(shift), 1e-2f) << "step " << step << ", axis " << axis;
    }
  }
}

}  // namespace
