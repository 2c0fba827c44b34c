// The renderer's look in a real window, on small scenes built here: the sky, linear lighting through
// the tone curve, rooms, fog, mirrors, soft shadows and decals.
// Needs a display; `make test` provides one through xvfb-run.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "app/render/ColorSpace.h"
#include "app/render/LitShaders.h"
#include "scenes/SandboxScene.h"
#include "tests/app/WindowTest.h"

namespace {

using test::Picture;

void ExpectColor(eng::Vec3 actual, eng::Vec3 expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

eng::Vec3 Rgb(eng::Color c) { return {c.r, c.g, c.b}; }
float Brightness(eng::Vec3 c) { return (c.x + c.y + c.z) / 3; }

class LookRenderTest : public test::WindowTest {
 protected:
  /// Opens the window on a scene that build fills (a main camera, which build places, a sun and the
  /// default environment come with it).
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
      eng::RenderSettings::environment = {};
      build(world, *camera->transform());
    });
    return app.World().LoadScene("Test.Look");
  }
  void TearDown() override {
    eng::RenderSettings::environment = {};
    test::WindowTest::TearDown();
  }
  /// The way the sun's light travels.
  eng::Vec3 SunDirection() { return app.World().FindObject("Sun")->transform()->forward(); }
  /// The centre pixel of the camera's view.
  eng::Vec3 Centre(const Picture& pic) { return pic.At({float(pic.width / 2), float(pic.height / 2)}); }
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


// The sky shows its colours as picked: the zenith straight up, the horizon at eye level (away from
// the sun), and the sun's disc in the light's colour where the light comes from.
TEST_F(LookRenderTest, SkyShowsItsColoursAsPickedAndTheSunWhereTheLightComesFrom) {
  const eng::Color zenith{0.2f, 0.4f, 0.8f, 1}, horizon{0.9f, 0.8f, 0.6f, 1};
  ASSERT_TRUE(OpenBuilt([&](eng::World&, eng::Transform&) {
    eng::RenderSettings::environment.skyZenith = zenith;
    eng::RenderSettings::environment.skyHorizon = horizon;
    eng::RenderSettings::environment.sunSize = 6;
  }));
  eng::Transform* camera = eng::Camera::main()->transform();
  const eng::Vec3 sun = SunDirection();
  for (int quality : {0, 2}) {
    eng::QualitySettings::SetQualityLevel(quality);
    camera->SetRotation(eng::LookRotation({0, 1, 0}, {0, 0, 1}));
    ExpectColor(Centre(Render(2)), Rgb(zenith), 0.02f, "straight up");
    camera->SetRotation(eng::LookRotation(eng::Normalize(eng::Vec3(sun.x, 0, sun.z))));
    ExpectColor(Centre(Render(2)), Rgb(horizon), 0.03f, "the horizon, the sun behind");
    camera->SetRotation(eng::LookRotation(-sun));
    ExpectColor(Centre(Render(2)), {1, 1, 1}, 0.02f, "the sun's disc");
  }
}

// Colours and light are sRGB as picked, lit in linear light and shown through the tone curve: a
// matte plane facing up shows exactly what that gives, at every level.
TEST_F(LookRenderTest, MatteSurfacesAreLitInLinearLightThroughTheToneCurve) {
  const eng::Color grey{0.5f, 0.45f, 0.4f, 1}, sky{0.4f, 0.42f, 0.5f, 1};
  ASSERT_TRUE(OpenBuilt([&](eng::World& world, eng::Transform& camera) {
    eng::RenderSettings::environment.ambient = eng::SkyLight::Flat(sky);
    AddMesh(world, "Ground", eng::MeshFactory::Plane({60, 60}), grey, {0, 0, 0});
    camera.SetPosition({0, 3, -4});
    camera.LookAt({0, 0, 0});
  }));
  const float facing = std::max(-SunDirection().y, 0.0f);
  const eng::Vec3 expected = app::Filmic(app::LinearOf(grey) * (app::LinearOf(sky) + eng::Vec3(facing)));
  for (int quality : {0, 1, 2}) {
    eng::QualitySettings::SetQualityLevel(quality);
    ExpectColor(Centre(Render(2)), expected, 0.015f, "quality " + std::to_string(quality));
  }
}

// Inside a room, surfaces take the room's light and the sun only through the windows: without shadows
// (Low) the sun does not shine through the roof, and with them the roof's shadow gives the same.
TEST_F(LookRenderTest, RoomsTakeTheirOwnLightAndTheSunNeverThroughTheRoof) {
  const eng::Color grey{0.6f, 0.6f, 0.6f, 1}, warm{0.9f, 0.8f, 0.65f, 1}, sky{0.35f, 0.4f, 0.5f, 1};
  ASSERT_TRUE(OpenBuilt([&](eng::World& world, eng::Transform& camera) {
    eng::RenderSettings::environment.ambient = eng::SkyLight::Flat(sky);
    eng::RenderSettings::environment.room = {eng::Bounds::FromMinMax({-20, -1, 0}, {20, 3, 20}), eng::SkyLight::Flat(warm)};
    AddMesh(world, "Floor", eng::MeshFactory::Plane({40, 20}), grey, {0, 0, 10});
    AddMesh(world, "Street", eng::MeshFactory::Plane({40, 19.5f}), grey, {0, 0, -10.25f});  // ends 0.5 m short of the room
    AddMesh(world, "Roof", eng::MeshFactory::Box({40, 0.2f, 20}), grey, {0, 3.1f, 10});
    camera.SetPosition({0, 1.5f, -4});
    camera.LookAt({0, 0, 2});
  }));
  const eng::Camera* camera = eng::Camera::main();
  const eng::Vec3 inside = camera->WorldToScreenPoint({0, 0, 6}), outside = camera->WorldToScreenPoint({0, 0, -1.5f});
  const eng::Vec3 roomLit = app::Filmic(app::LinearOf(grey) * app::LinearOf(warm));
  const eng::Vec3 sunLit = app::Filmic(app::LinearOf(grey) * (app::LinearOf(sky) + eng::Vec3(-SunDirection().y)));
  for (int quality : {0, 1, 2}) {
    eng::QualitySettings::SetQualityLevel(quality);
    const Picture pic = Render(2);
    ExpectColor(pic.At(inside), roomLit, 0.02f, "the room's floor, quality " + std::to_string(quality));
    ExpectColor(pic.At(outside), sunLit, 0.02f, "the street, quality " + std::to_string(quality));
  }
}

// What lies beyond the fog's end shows as the sky behind it; what is near is not fogged.
TEST_F(LookRenderTest, FogMeltsDistantThingsIntoTheSkyBehindThem) {
  ASSERT_TRUE(OpenBuilt([&](eng::World& world, eng::Transform& camera) {
    eng::RenderSettings::environment.fogStart = 10;
    eng::RenderSettings::environment.fogEnd = 60;
    AddMesh(world, "Far", eng::MeshFactory::Box({40, 10, 2}), {0.8f, 0.1f, 0.1f}, {0, 5, 150});
    AddMesh(world, "Near", eng::MeshFactory::Box({1, 1, 1}), {0.8f, 0.1f, 0.1f}, {1.5f, 1.5f, 6});
    camera.SetPosition({0, 1.5f, 0});
    camera.LookAt({0, 1.5f, 10});
  }));
  const eng::Camera* camera = eng::Camera::main();
  eng::SceneObject* farWall = app.World().FindObject("Far");
  const eng::Vec3 far = camera->WorldToScreenPoint({-5, 6, 149}), near = camera->WorldToScreenPoint({1.5f, 1.5f, 5.5f});
  for (int quality : {0, 2}) {
    eng::QualitySettings::SetQualityLevel(quality);
    const Picture fogged = Render(2);
    EXPECT_GT(fogged.At(near).x, fogged.At(near).y + 0.3f) << "the near box is red, quality " << quality;
    farWall->SetActive(false);
    const Picture sky = Render(2);
    farWall->SetActive(true);
    ExpectColor(fogged.At(far), sky.At(far), 0.02f, "the far wall is the sky there, quality " + std::to_string(quality));
  }
}

// A mirror tilted so that it reflects the sky straight above shows the zenith's colour; a matte
// panel in its place shows its own lit colour.
TEST_F(LookRenderTest, MirrorsReflectTheSkyMatteSurfacesDoNot) {
  const eng::Color zenith{0.25f, 0.45f, 0.85f, 1};
  eng::MeshRenderer* panel = nullptr;
  ASSERT_TRUE(OpenBuilt([&](eng::World& world, eng::Transform& camera) {
    eng::RenderSettings::environment.skyZenith = zenith;
    panel = AddMesh(world, "Panel", eng::MeshFactory::Quad({4, 4}), {1, 1, 1}, {0, 1.5f, 5});
    // The quad faces -Z: its front turned up by 45 degrees sends a view along +Z straight up.
    panel->transform()->SetRotation(eng::LookRotation(eng::Normalize(eng::Vec3(0, -1, 1))));
    camera.SetPosition({0, 1.5f, 0});
    camera.LookAt({0, 1.5f, 5});
  }));
  eng::QualitySettings::SetQualityLevel(1);
  const eng::Vec3 matte = Centre(Render(2));
  panel->material()->smoothness = 1;
  panel->material()->metallic = 1;
  const eng::Vec3 mirror = Centre(Render(2));
  ExpectColor(mirror, Rgb(zenith), 0.03f, "the mirror shows the zenith");
  EXPECT_GT(std::abs(matte.z - mirror.z) + std::abs(matte.x - mirror.x), 0.2f) << "the matte panel does not";
}

// Shadow edges are soft at Medium and High (a few pixels of half shade across the edge, not a jagged
// step), and the lit ground around is even: no acne, even with a low sun.
TEST_F(LookRenderTest, ShadowEdgesAreSoftAndLitGroundIsFreeOfAcne) {
  ASSERT_TRUE(OpenBuilt([&](eng::World& world, eng::Transform& camera) {
    AddMesh(world, "Ground", eng::MeshFactory::Plane({80, 80}), {0.7f, 0.7f, 0.7f}, {0, 0, 0});
    AddMesh(world, "Wall", eng::MeshFactory::Box({0.3f, 3, 6}), {0.7f, 0.7f, 0.7f}, {0, 1.5f, 6});
    world.FindObject("Sun")->transform()->SetEulerAngles({25, 90, 0});  // low, from -X
    camera.SetPosition({4, 10, -3});
    camera.LookAt({4, 0, 6});
  }));
  const eng::Camera* camera = eng::Camera::main();
  for (int quality : {1, 2}) {
    eng::QualitySettings::SetQualityLevel(quality);
    const Picture pic = Render(2);
    // Along z = 6 from the wall's foot into the open: shade, then the edge, then light.
    const float shade = Brightness(pic.At(camera->WorldToScreenPoint({1, 0, 6})));
    const float light = Brightness(pic.At(camera->WorldToScreenPoint({9, 0, 6})));
    ASSERT_LT(shade, light * 0.85f) << "quality " << quality;
    const float x0 = camera->WorldToScreenPoint({0.2f, 0, 6}).x, x1 = camera->WorldToScreenPoint({8.5f, 0, 6}).x;
    const float y = camera->WorldToScreenPoint({0, 0, 6}).y;
    int half = 0;
    for (float x = x0; x < x1; ++x) {
      const float b = Brightness(pic.At({x, y}));
      half += b > shade + 0.1f * (light - shade) && b < light - 0.1f * (light - shade);
    }
    EXPECT_GE(half, 6) << "pixels of half shade across the edge, quality " << quality;
    // The lit ground on the far side of the edge, behind the wall's shadow: even.
    float lo = 1, hi = 0;
    for (float z = 2; z < 10; z += 0.25f) {
      for (float x = 8; x < 10; x += 0.25f) {
        const float b = Brightness(pic.At(camera->WorldToScreenPoint({x, 0, z})));
        lo = std::min(lo, b);
        hi = std::max(hi, b);
      }
    }
    EXPECT_LT(hi - lo, 0.02f) << "acne on the lit ground, quality " << quality;
  }
}

// A stand-in that draws into the shadow map only: its shadow falls on the ground, it is not seen,
// and the detailed model it stands in for, which does not cast, shows without a shadow of its own.
TEST_F(LookRenderTest, AShadowsOnlyStandInCastsUnseen) {
  ASSERT_TRUE(OpenBuilt([&](eng::World& world, eng::Transform& camera) {
    AddMesh(world, "Ground", eng::MeshFactory::Plane({80, 80}), {0.7f, 0.7f, 0.7f}, {0, 0, 0});
    AddMesh(world, "StandIn", eng::MeshFactory::Box({2, 6, 2}), {0.1f, 0.1f, 0.9f}, {-4, 3, 0})->shadowsOnly = true;
    AddMesh(world, "Model", eng::MeshFactory::Box({2, 6, 2}), {0.9f, 0.1f, 0.1f}, {4, 3, 0})->castShadows = false;
    world.FindObject("Sun")->transform()->SetEulerAngles({35, 90, 0});  // low, from -X: shadows fall along +x
    camera.SetPosition({0, 16, -14});
    camera.LookAt({0, 0, 0});
  }));
  const eng::Camera* camera = eng::Camera::main();
  eng::QualitySettings::SetQualityLevel(1);
  const Picture pic = Render(2);
  const auto at = [&](eng::Vec3 p) { return pic.At(camera->WorldToScreenPoint(p)); };
  const float open = Brightness(at({0, 0, -6}));
  EXPECT_LT(Brightness(at({-1.5f, 0, 0})), open * 0.85f) << "the stand-in's shadow on the ground";
  ExpectColor(at({-4, 6.01f, 0}), at({-4, 0.01f, -1.5f}), 0.08f, "the stand-in's top shows the ground behind it");
  EXPECT_GT(at({4, 3, -1}).x, 0.5f) << "the model is drawn";
  EXPECT_GT(Brightness(at({6.5f, 0, 0})), open * 0.95f) << "no shadow of the model that does not cast";
}

// A dark slab tilted across the bright sky: without smoothing its edge is a staircase of whole
// pixels; at High the edge filter blends the pixels along it, and leaves the flat parts as they are.
TEST_F(LookRenderTest, HighSmoothsTheEdgesOfThePicture) {
  ASSERT_TRUE(OpenBuilt([&](eng::World& world, eng::Transform& camera) {
    auto* slab = AddMesh(world, "Slab", eng::MeshFactory::Box({4, 4, 0.2f}), {0, 0, 0}, {0, 20, 10});
    slab->transform()->SetEulerAngles({0, 0, 20});
    camera.SetPosition({1.5f, 20, 0});
    camera.LookAt({1.5f, 20, 10});
  }));
  const eng::Camera* camera = eng::Camera::main();
  for (int quality : {1, 2}) {
    eng::QualitySettings::SetQualityLevel(quality);
    const Picture pic = Render(2);
    const eng::Vec3 mid = camera->WorldToScreenPoint({0, 20, 10});
    int blended = 0;
    for (float y = mid.y - 40; y < mid.y + 40; y += 4) {
      // Across the slab's right edge: dark inside, the sky outside.
      const float dark = Brightness(pic.At({mid.x, y})), sky = Brightness(pic.At({float(pic.width - 2), y}));
      ASSERT_GT(sky - dark, 0.3f) << "quality " << quality;
      for (float x = mid.x; x < float(pic.width - 2); ++x) {
        const float b = Brightness(pic.At({x, y}));
        blended += b > dark + 0.2f * (sky - dark) && b < sky - 0.2f * (sky - dark);
      }
    }
    if (quality == 1) {
      EXPECT_LE(blended, 2) << "pixels between the slab and the sky without smoothing";
    } else {
      EXPECT_GE(blended, 15) << "pixels between the slab and the sky at High (20 rows)";
    }
  }
}

// Every variant of the lit program, and the sky, compile and link in both dialects: the WebGL 2
// build takes the GLSL ES one, and a variant is only built when a draw first needs it.
class LookDialectTest : public test::WindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LookDialectTest, EveryLitVariantAndTheSkyBuild) {
  ASSERT_TRUE(Open(scenes::kSandboxScene, GetParam()));
  app::LitShaders lit;
  for (bool shadowed : {false, true}) {
    for (int flags = 0; flags < 16; ++flags) {
      const app::LitShaders::Key key{shadowed, bool(flags & 1), bool(flags & 2), bool(flags & 4), bool(flags & 8)};
      if (shadowed && !key.lit) continue;  // shadows only ever reach lit draws
      EXPECT_NE(lit.Get(key), nullptr) << "shadowed " << shadowed << ", flags " << flags;
    }
  }
  // The sandbox's camera looks over the horizon: the sky's program is built and drawn, and at High
  // the edge filter's (a program that fails logs an error, which fails the test).
  eng::QualitySettings::SetQualityLevel(2);
  Render(1);
}

INSTANTIATE_TEST_SUITE_P(Dialects, LookDialectTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "GlslEs300" : "Glsl330Core"; });

}  // namespace
