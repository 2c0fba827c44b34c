/*
 * Checks how FrameCollector turns the objects of a world into the plain lists of a RenderFrame.
 * Each test builds a small scene from components, and most then call Collect and read the frame's
 * meshes, views or light. Meshes and light are gathered even without a camera, but sprites, lines
 * and particles are turned towards one and so are found inside its view. Tests index the lists in
 * the order the objects were created, so reordering the setup changes what an index means.
 */
#include "app/render/FrameCollector.h"

#include "engine/render/Camera.h"
#include "kits/highlight/HighlightEffect.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/WorldTest.h"

namespace {

// The collector and the frame last for a whole test, so a test that collects twice also checks
// that nothing of the first pass remains in the frame.
class FrameCollectorTest : public test::WorldTest {
 protected:
  // The default rectangle covers the whole screen, which is what lets a clearing camera hide those
  // beneath it.
  eng::Camera* AddCamera(const char* name, float depth, eng::CameraClearFlags clear, eng::ViewRect rect = {}) {
    auto* c = world->CreateObject(name)->AddComponent<eng::Camera>();
    c->depth = depth;
    c->clearFlags = clear;
    c->rect = rect;
    return c;
  }
  // Without materials the renderer keeps an empty list, the case that draws in plain white.
  eng::MeshRenderer* AddMesh(const char* name, eng::MeshPtr mesh, std::vector<eng::MaterialPtr> materials = {}) {
    auto* o = world->CreateObject(name);
    o->AddComponent<eng::MeshFilter>(std::move(mesh));
    auto* r = o->AddComponent<eng::MeshRenderer>();
    r->materials = std::move(materials);
    return r;
  }
  app::FrameCollector collector;
  app::RenderFrame frame;
};

TEST_F(FrameCollectorTest, CameraCoveredByAHigherClearingCameraIsLeftOut) {
  using F = eng::CameraClearFlags;
  // All three draw: the overlay clears only depth, so the picture behind it shows through, and the
  // corner clears colour but over just 0.3 by 0.3 of the screen.
  auto* back = AddCamera("Back", 0, F::Skybox);
  auto* overlay = AddCamera("Overlay", 1, F::Depth);
  auto* corner = AddCamera("Corner", 2, F::SolidColor, {0.7f, 0.7f, 0.3f, 0.3f});
  EXPECT_EQ(app::FrameCollector::DrawingCameras(), (std::vector<eng::Camera*>{back, overlay, corner}));

  // Full screen, clearing colour and highest in depth: nothing drawn before it could be seen.
  auto* top = AddCamera("Top", 3, F::SolidColor);
  EXPECT_EQ(app::FrameCollector::DrawingCameras(), (std::vector<eng::Camera*>{top}));
  top->rect = {0, 0, 0, 1};  // an empty viewport draws nothing and hides nothing
  EXPECT_EQ(app::FrameCollector::DrawingCameras(), (std::vector<eng::Camera*>{back, overlay, corner}));
}

TEST_F(FrameCollectorTest, ViewsTakeClearModeAndBackgroundFromTheirCamera) {
  // The rectangle runs from -0.5 to 0.5 in x and from 0.25 to 2.25 in y. Cut to the range 0 to 1,
  // that leaves a start of (0, 0.25) and a size of 0.5 by 0.75.
  auto* cam = AddCamera("Cam", 0, eng::CameraClearFlags::SolidColor, {-0.5f, 0.25f, 1, 2});
  cam->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
  AddCamera("Over", 1, eng::CameraClearFlags::Depth);
  // A skybox clears colour as well, so this one is kept small; at full size it would remove the
  // other two views.
  AddCamera("Corner", 2, eng::CameraClearFlags::Skybox, {0.8f, 0.8f, 0.2f, 0.2f});
  collector.Collect(frame);
  ASSERT_EQ(frame.views.size(), 3u);
  EXPECT_EQ(frame.views[0].clear, app::ClearMode::Color);
  EXPECT_EQ(frame.views[0].background, cam->backgroundColor);
  EXPECT_EQ(frame.views[0].rect, eng::Vec4(0, 0.25f, 0.5f, 0.75f));  // clipped to the screen
  EXPECT_EQ(frame.views[1].clear, app::ClearMode::DepthOnly);
  EXPECT_EQ(frame.views[2].clear, app::ClearMode::Sky);
}

TEST_F(FrameCollectorTest, SubMeshesTakeTheirMaterialSlotOrTheLast) {
  auto mesh = eng::MeshFactory::Box();
  // Three sub-meshes against two materials: the first takes red, the second glow, and the third,
  // having no slot of its own, takes the last one, glow again.
  mesh->SetSubMeshCount(3);
  auto red = std::make_shared<eng::Material>();
  red->color = eng::Colors::Red;
  red->smoothness = 0.5f;
  red->metallic = 3;  // out of range: clamped
  red->decalLayer = 2;
  auto glow = std::make_shared<eng::Material>(std::string(eng::Shaders::UnlitColor));
  glow->emissionColor = eng::Colors::Green;
  glow->EnableKeyword("_EMISSION");
  glow->mainTexture = std::make_shared<eng::Texture>(2, 2);
  AddMesh("Box", mesh, {red, glow});
  AddMesh("Bare", eng::MeshFactory::Box())->castShadows = false;
  AddMesh("Empty", std::make_shared<eng::Mesh>(), {red});
  collector.Collect(frame);
  // Three items for the sub-meshes of "Box" and one for "Bare"; the mesh without vertices adds
  // none.
  ASSERT_EQ(frame.meshes.size(), 4u);
  EXPECT_EQ(frame.meshes[0].surface.color, eng::Colors::Red);
  EXPECT_TRUE(frame.meshes[0].surface.lit);
  EXPECT_EQ(frame.meshes[0].surface.smoothness, 0.5f);
  EXPECT_EQ(frame.meshes[0].surface.metallic, 1.0f);
  EXPECT_EQ(frame.meshes[0].surface.decalLayer, 2);
  for (int s : {1, 2}) {
    const app::Surface& surface = frame.meshes[size_t(s)].surface;
    EXPECT_EQ(frame.meshes[size_t(s)].subMesh, s);
    EXPECT_FALSE(surface.lit);
    EXPECT_EQ(surface.texture, nullptr) << "flat colour ignores the texture";
    EXPECT_EQ(surface.emission, eng::Colors::Green);
  }
  EXPECT_EQ(frame.meshes[3].surface.color, eng::Colors::White) << "no material draws lit white";
  EXPECT_TRUE(frame.meshes[0].castShadows);
  EXPECT_FALSE(frame.meshes[3].castShadows);
  EXPECT_TRUE(frame.meshes[3].receiveShadows);
}

// Sprite pixels become a transform of the texture coordinates, scale first and then offset. For a
// 50 x 20 rectangle at (25, 10) in a 100 x 50 texture the scale is 50/100 = 0.5 and 20/50 = 0.4,
// and the offset is 25/100 = 0.25 and 10/50 = 0.2.
TEST_F(FrameCollectorTest, SpriteMaterialSamplesItsRectAndBlends) {
  auto m = std::make_shared<eng::Material>(std::string(eng::Shaders::SpritesDefault));
  m->sprite = std::make_shared<eng::Sprite>();
  m->sprite->texture = std::make_shared<eng::Texture>(100, 50);
  m->sprite->x = 25;
  m->sprite->y = 10;
  m->sprite->width = 50;
  m->sprite->height = 20;
  const app::Surface s = app::FrameCollector::SurfaceOf(m.get());
  EXPECT_EQ(s.texture, m->sprite->texture);
  EXPECT_EQ(s.uvTransform, eng::Vec4(0.5f, 0.4f, 0.25f, 0.2f));
  EXPECT_EQ(s.blend, app::BlendMode::Alpha);
  EXPECT_FALSE(s.lit);
}

TEST_F(FrameCollectorTest, HighlightRimReachesRenderersBelowTheHighlightedTarget) {
  auto* parent = AddMesh("Chair", eng::MeshFactory::Box());
  auto* child = AddMesh("Cushion", eng::MeshFactory::Box());
  auto* other = AddMesh("Table", eng::MeshFactory::Box());
  // The cushion is never named as a target; it gets the rim only through its parent.
  child->transform()->SetParent(parent->transform());
  const eng::Color rim{1, 0.8f, 0, 0.7f};
  auto* effect = world->CreateObject("Highlight")->AddComponent<kit::HighlightEffect>();
  effect->outlineColor = rim;
  effect->highlighted = true;
  effect->target = parent->gameObject();
  collector.Collect(frame);
  ASSERT_EQ(frame.meshes.size(), 3u);
  EXPECT_EQ(frame.meshes[0].rim, rim);
  EXPECT_EQ(frame.meshes[1].rim, rim);
  // An alpha of zero is how an item says it has no rim.
  EXPECT_EQ(frame.meshes[2].rim.a, 0);

  // The target moves before the chair is destroyed. The cushion goes with its parent, so the table
  // alone is left, and it must now carry the rim in the reused frame.
  effect->target = other->gameObject();
  world->Destroy(parent->gameObject());
  collector.Collect(frame);
  ASSERT_EQ(frame.meshes.size(), 1u);
  EXPECT_EQ(frame.meshes[0].rim, rim);
}

TEST_F(FrameCollectorTest, BrightestDirectionalLightLightsTheFrame) {
  auto* dim = world->CreateObject("Dim")->AddComponent<eng::Light>();
  dim->intensity = 0.5f;
  // Far brighter than the sun but a point light, so it must not be chosen.
  auto* point = world->CreateObject("Lamp")->AddComponent<eng::Light>();
  point->type = eng::LightType::Point;
  point->intensity = 5;
  auto* sunObject = world->CreateObject("Sun");
  // Pitching by 90 degrees turns the forward axis straight down, hence the expected y of -1.
  sunObject->transform()->SetEulerAngles({90, 0, 0});
  auto* sun = sunObject->AddComponent<eng::Light>();
  sun->intensity = 1.2f;
  sun->shadows = true;
  collector.Collect(frame);
  ASSERT_TRUE(frame.light.present);
  EXPECT_FLOAT_EQ(frame.light.intensity, 1.2f);
  EXPECT_TRUE(frame.light.shadows);
  EXPECT_NEAR(frame.light.direction.y, -1, 1e-5f);
}

TEST_F(FrameCollectorTest, SkinnedMeshDrawsItsPoseInPlaceOfTheBindShape) {
  auto mesh = eng::MeshFactory::Box();
  // Every vertex follows bone 0 with full weight, so the mesh moves exactly as that bone does.
  mesh->boneWeights.assign(mesh->vertices.size(), eng::BoneWeight{{0, 0, 0, 0}, {1, 0, 0, 0}});
  auto* bone = world->CreateObject("Bone");
  // The bind pose records where the bone is now, so it must be taken before the bone is moved
  // below.
  mesh->bindPoses = {bone->transform()->WorldToLocal()};
  auto* r = world->CreateObject("Body")->AddComponent<eng::SkinnedMeshRenderer>();
  r->sharedMesh = mesh;
  r->bones = {eng::Ref<eng::Transform>(bone->transform())};
  bone->transform()->SetPosition({0, 2, 0});
  collector.Collect(frame);
  ASSERT_EQ(frame.meshes.size(), 1u);
  const app::MeshItem& item = frame.meshes[0];
  // The pose goes into a mesh of its own, because writing it into the shared one would destroy the
  // bind shape and affect other users of that mesh.
  EXPECT_NE(item.mesh, mesh);
  EXPECT_TRUE(item.reload);
  // The model matrix is applied before comparing, so the check concerns the final place in the
  // world: the bind position raised by 2.
  const eng::Vec3 world0 = eng::Vec3(item.model * eng::Vec4(item.mesh->vertices[0], 1));
  EXPECT_NEAR(glm::distance(world0, mesh->vertices[0] + eng::Vec3(0, 2, 0)), 0, 1e-4f);
}

TEST_F(FrameCollectorTest, CameraFacingGeometryForSpritesLinesAndParticles) {
  // Without a camera there would be no view to hold this geometry.
  AddCamera("Cam", 0, eng::CameraClearFlags::Skybox);
  auto* sprite = world->CreateObject("Sprite")->AddComponent<eng::SpriteRenderer>();
  sprite->sprite = eng::Sprite::FromTexture(std::make_shared<eng::Texture>(200, 100));
  sprite->flipX = true;
  sprite->sortingOrder = 4;
  auto* line = world->CreateObject("Line")->AddComponent<eng::LineRenderer>();
  line->positions = {{0, 0, 5}, {1, 0, 5}, {3, 0, 5}};
  line->startWidth = line->endWidth = 0.2f;
  auto* dust = world->CreateObject("Dust")->AddComponent<eng::ParticleSystem>();
  // Keeps the system from emitting by itself, so exactly the three particles below are counted.
  dust->playOnAwake = false;
  dust->Emit(3);
  collector.Collect(frame);
  ASSERT_EQ(frame.views.size(), 1u);
  const auto& g = frame.views[0].geometry;
  ASSERT_EQ(g.size(), 3u);

  EXPECT_EQ(g[0].vertices.size(), 6u);
  EXPECT_EQ(g[0].sortingOrder, 4);
  // 200 x 100 pixels make 2 x 1 units around the centre, which puts the first corner at (-1,
  // -0.5). The flip swaps only u, not the positions.
  EXPECT_EQ(g[0].vertices[0].position, eng::Vec3(-1, -0.5f, 0)) << "200 x 100 pixels at 100 per unit";
  EXPECT_EQ(g[0].vertices[0].uv, eng::Vec2(1, 0)) << "flipped in x";

  EXPECT_EQ(g[1].vertices.size(), 12u) << "one quad per segment";
  for (const auto& v : g[1].vertices) EXPECT_NEAR(std::abs(v.position.y), 0.1f, 1e-5f) << "half width across";
  // The segments are 1 and 2 long, so the middle point lies at 1/3 of the length, not at half as a
  // count of points would give.
  EXPECT_FLOAT_EQ(g[1].vertices[1].uv.x, 1.0f / 3.0f) << "u runs along the length";

  // Three particles, each a quad of two triangles: 3 x 6 = 18 vertices.
  EXPECT_EQ(g[2].vertices.size(), 18u);
}

}  // namespace
