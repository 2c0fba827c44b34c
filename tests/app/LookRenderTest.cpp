// The renderer's look in a real window, on small scenes built here: decals that lie on surfaces.
// Needs a display; `make test` provides one through xvfb-run.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/app/WindowTest.h"

namespace {

using test::Picture;

class LookRenderTest : public test::WindowTest {
 protected:
  /// Opens the window on a scene that build fills (a main camera, which build places, and a sun come with it).
  bool OpenBuilt(std::function<void(eng::World&, eng::Transform& camera)> build) {
    app::WindowConfig config;
    config.vsync = false;
    if (!app.Open(config)) return false;
    app.World().RegisterScene("Test.Look", [build](eng::World& world, eng::Scene&) {
      auto* camera = world.CreateObject("Camera");
      camera->tag = "MainCamera";
      camera->AddComponent<eng::Camera>()->farClipPlane = 300;
      auto* sun = world.CreateObject("Sun");
      sun->transform()->SetEulerAngles({50, -35, 0});
      sun->AddComponent<eng::Light>()->shadows = true;
      build(world, *camera->transform());
    });
    return app.World().LoadScene("Test.Look");
  }
  static eng::MeshRenderer* AddMesh(eng::World& world, const char* name, eng::MeshPtr mesh, eng::Color color,
                                    eng::Vec3 position) {
    auto* o = world.CreateObject(name);
    o->transform()->SetPosition(position);
    o->AddComponent<eng::MeshFilter>(std::move(mesh));
    auto* r = o->AddComponent<eng::MeshRenderer>();
    auto material = std::make_shared<eng::Material>();
    material->color = color;
    r->SetMaterial(material);
    return r;
  }
};

// Lane paint in the plane of the road, seen at a grazing angle far off: every pixel of it shows
// the paint, at every quality level (no speckles of the road through it).
TEST_F(LookRenderTest, DecalsInThePlaneOfTheirSurfaceNeverFight) {
  ASSERT_TRUE(OpenBuilt([](eng::World& world, eng::Transform& camera) {
    AddMesh(world, "Road", eng::MeshFactory::Plane({400, 400}), {0.1f, 0.1f, 0.1f}, {0, 0, 0});
    auto* paint = AddMesh(world, "Paint", eng::MeshFactory::Plane({0.4f, 60}), {1, 1, 1}, {0.3f, 0, 50});
    paint->material()->decalLayer = 1;
    camera.SetPosition({0, 1.2f, 0});
    camera.LookAt({0, 0, 60});
  }));
  const eng::Camera* camera = eng::Camera::main();
  for (int quality : {0, 1, 2}) {
    eng::QualitySettings::SetQualityLevel(quality);
    const Picture pic = Render(2);
    int dark = 0, samples = 0;
    for (float z = 30; z <= 70; z += 0.1f) {
      ++samples;
      dark += pic.At(camera->WorldToScreenPoint({0.3f, 0, z})).x < 0.35f;
    }
    EXPECT_EQ(dark, 0) << "of " << samples << " points along the paint, quality " << quality;
  }
}

}  // namespace
