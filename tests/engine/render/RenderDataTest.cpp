/*
 * Checks the data that rendering reads: gradients, materials, quality levels, generated meshes,
 * the registry of live renderers, and lines. The mesh tests recompute facts from raw vertices and
 * indices, using the cross product of a triangle's edges to see which way it winds. The renderer
 * tests need a world, since registration follows components being enabled, disabled and destroyed;
 * the others run without one.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Gradient.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderList.h"
#include "tests/support/WorldTest.h"

namespace {

void ExpectColor(eng::Color actual, eng::Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(GradientTest, BlendsBetweenKeysAndClampsOutsideThem) {
  // The colour keys are given out of order, blue at 1 before red at 0.25, and the alpha keys have
  // times of their own. At 0.625 the colour is (0.625 - 0.25) / 0.75 = 0.5 of the way to blue,
  // while alpha is 1 - 0.625 = 0.375.
  eng::Gradient g({{eng::Colors::Blue, 1.0f}, {eng::Colors::Red, 0.25f}}, {{1, 0}, {0, 1}});
  struct Case {
    float t;
    eng::Color expected;
  } cases[] = {
      {-3, {1, 0, 0, 1}},          // clamped to 0, before the first colour key
      {0.25f, {1, 0, 0, 0.75f}},   // keys were sorted
      {0.625f, {0.5f, 0, 0.5f, 0.375f}},
      {1, {0, 0, 1, 0}},
      {1.0099994f, {0, 0, 1, 0}},  // clamped to 1
  };
  for (const Case& c : cases) ExpectColor(g.Evaluate(c.t), c.expected);
  ExpectColor(eng::Gradient().Evaluate(0.5f), eng::Colors::White);
}

TEST(MaterialTest, KeywordsSwitchEmissionAndShaderSetsTransparency) {
  eng::Material bulb;
  EXPECT_EQ(bulb.shader(), "Standard");
  EXPECT_FALSE(bulb.emissive());
  bulb.EnableKeyword("_EMISSION");
  // Enabling a keyword twice must keep one entry, so that a single disable turns it off.
  bulb.EnableKeyword("_EMISSION");
  EXPECT_TRUE(bulb.IsKeywordEnabled("_EMISSION"));
  EXPECT_EQ(bulb.keywords().size(), 1u);
  bulb.DisableKeyword("_EMISSION");
  EXPECT_FALSE(bulb.emissive());
  EXPECT_TRUE(eng::Material(std::string(eng::Shaders::SpritesDefault)).transparent);
}

TEST(QualitySettingsTest, LevelsSwitchAndClamp) {
  EXPECT_EQ(eng::QualitySettings::names(), (std::vector<std::string>{"Low", "Medium", "High"}));
  // Requests outside 0 to 2 clamp to the nearest level. The last one, -1, leaves the lowest level
  // set, which the shadows check after the loop relies on.
  for (auto [asked, expected] : {std::pair{1, 1}, {0, 0}, {7, 2}, {-1, 0}}) {
    eng::QualitySettings::SetQualityLevel(asked);
    EXPECT_EQ(eng::QualitySettings::GetQualityLevel(), expected) << asked;
    EXPECT_EQ(eng::QualitySettings::Current().name, eng::QualitySettings::names()[size_t(expected)]);
  }
  EXPECT_FALSE(eng::QualitySettings::Current().shadows);
  // The level is global and no fixture resets it, so the test leaves the highest one set for
  // whatever runs next.
  eng::QualitySettings::SetQualityLevel(2);
}

// Each triangle is tested twice: its winding must agree with the stored normals, and it must face
// outwards. The second test catches a mesh whose normals and winding are both reversed, which the
// first would accept.
TEST(MeshFactoryTest, EveryFaceWindsTowardsItsNormalsAndBoundsMatchTheSize) {
  struct Case {
    const char* name;
    eng::MeshPtr mesh;
    eng::Vec3 size;
    eng::Vec3 facing{0, 0, 0};  ///< flat meshes; closed ones face away from their centre
  } cases[] = {
      {"box", eng::MeshFactory::Box({1, 2, 3}), {1, 2, 3}},
      {"plane", eng::MeshFactory::Plane({4, 2}), {4, 0, 2}, {0, 1, 0}},
      {"quad", eng::MeshFactory::Quad({2, 1}), {2, 1, 0}, {0, 0, -1}},
      {"cylinder", eng::MeshFactory::Cylinder(0.5f, 2, 16), {1, 2, 1}},
      {"sphere", eng::MeshFactory::Sphere(1, 8, 12), {2, 2, 2}},
      {"capsule", eng::MeshFactory::Capsule(0.5f, 3, 8, 12), {1, 3, 1}},
  };
  for (const Case& c : cases) {
    const eng::Mesh& m = *c.mesh;
    // Fatal on failure, because the loop below indexes normals with vertex indices and would read
    // past the end.
    ASSERT_EQ(m.normals.size(), m.vertices.size()) << c.name;
    ASSERT_EQ(m.uv.size(), m.vertices.size()) << c.name;
    auto tris = m.AllTriangles();
    for (size_t i = 0; i < tris.size(); i += 3) {
      eng::Vec3 a = m.vertices[tris[i]], b = m.vertices[tris[i + 1]], d = m.vertices[tris[i + 2]];
      eng::Vec3 face = glm::cross(b - a, d - a);
      // A triangle with two corners on the same pole has no area, so its cross product has no
      // direction to test.
      if (glm::length(face) < 1e-6f) continue;  // pole triangles
      EXPECT_GT(glm::dot(face, m.normals[tris[i]] + m.normals[tris[i + 1]] + m.normals[tris[i + 2]]), 0)
          << c.name << " triangle " << i / 3;
      // The closed shapes are convex and centred on the origin, so a triangle's centroid also
      // points outwards. Flat meshes have no inside and name their facing instead.
      eng::Vec3 outwards = c.facing == eng::Vec3(0) ? (a + b + d) / 3.0f : c.facing;
      EXPECT_GT(glm::dot(face, outwards), 0) << c.name << " triangle " << i / 3 << " faces inwards";
    }
    eng::Vec3 size = m.BoundsMax() - m.BoundsMin();
    // Exact sizes work for the round shapes because their segment counts, 8, 12 and 16, are
    // multiples of four, which lets evenly spaced vertices reach both ends of each axis. The
    // capsule's height of 3 includes its caps.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(size[k], c.size[k], 1e-4f) << c.name << " axis " << k;
  }
}

TEST(MeshFactoryTest, CombineKeepsPartsAsSubMeshesOrMergesThem) {
  auto quad = eng::MeshFactory::Quad();
  auto box = eng::MeshFactory::Box();
  eng::Mat4 mirrored = glm::scale(eng::Mat4(1.0f), eng::Vec3(-1, 1, 1));
  // The entry with a null mesh is skipped and leaves no empty sub-mesh behind, so the box becomes
  // sub-mesh 1.
  auto separate = eng::MeshFactory::Combine({{quad, eng::Mat4(1.0f)}, {nullptr}, {box, mirrored}}, false);
  ASSERT_EQ(separate->subMeshCount(), 2);
  EXPECT_EQ(separate->vertices.size(), 4u + 24u);
  EXPECT_EQ(separate->GetTriangles(1).size(), 36u);
  // Indices are rebased onto the shared vertex array: the box's first index 0 becomes 4, after the
  // quad's four vertices.
  EXPECT_EQ(separate->GetTriangles(1).front(), 4u);
  // Mirrored, the box still winds outwards.
  auto tris = separate->GetTriangles(1);
  eng::Vec3 a = separate->vertices[tris[0]], b = separate->vertices[tris[1]], c = separate->vertices[tris[2]];
  // A negative scale on one axis reverses the winding, so Combine has to swap the index order of
  // such a part to keep it facing outwards.
  EXPECT_GT(glm::dot(glm::cross(b - a, c - a), separate->normals[tris[0]]), 0);

  auto merged = eng::MeshFactory::Combine({{quad}, {box}}, true);
  ASSERT_EQ(merged->subMeshCount(), 1);
  EXPECT_EQ(merged->GetTriangles(0).size(), 6u + 36u);
  // With no painted part the colour array stays empty rather than being filled with white.
  EXPECT_TRUE(merged->colors.empty());

  // One painted part keeps colours for all: the unpainted ones read white.
  auto painted = eng::MeshFactory::Quad();
  painted->colors.assign(painted->vertices.size(), eng::Colors::Red);
  auto mixed = eng::MeshFactory::Combine({{box}, {painted}}, true);
  ASSERT_EQ(mixed->colors.size(), mixed->vertices.size());
  // Parts keep their order, so the first vertex comes from the box and the last from the painted
  // quad.
  EXPECT_EQ(mixed->colors.front(), eng::Colors::White);
  EXPECT_EQ(mixed->colors.back(), eng::Colors::Red);
}

using RendererTest = test::WorldTest;

TEST_F(RendererTest, RegistryListsEnabledRenderersInEnableOrderAndBoundsFollowTheTransform) {
  auto* a = world->CreateObject("a");
  a->AddComponent<eng::MeshFilter>(eng::MeshFactory::Box({2, 2, 2}));
  auto* ra = a->AddComponent<eng::MeshRenderer>();
  a->transform()->SetPosition({10, 0, 0});
  a->transform()->SetLocalScale({1, 3, 1});
  auto* rb = world->CreateObject("b")->AddComponent<eng::MeshRenderer>();
  // No frame has run yet: a renderer is registered as soon as it is added to an active object.
  EXPECT_EQ(eng::RenderList<eng::MeshRenderer>::Live(), (std::vector<eng::MeshRenderer*>{ra, rb}));

  eng::Bounds bounds = ra->bounds();
  EXPECT_NEAR(bounds.center.x, 10, 1e-5f);
  // Half the box's height of 2, times the scale of 3.
  EXPECT_NEAR(bounds.extents.y, 3, 1e-5f);
  // An object without a MeshFilter yields a null mesh, yet its renderer is still registered.
  EXPECT_EQ(rb->mesh(), nullptr);

  ra->SetEnabled(false);
  EXPECT_EQ(eng::RenderList<eng::MeshRenderer>::Live(), (std::vector<eng::MeshRenderer*>{rb}));
  ra->SetEnabled(true);
  eng::Destroy(rb);
  EXPECT_EQ(eng::RenderList<eng::MeshRenderer>::Live(), (std::vector<eng::MeshRenderer*>{ra}));
  // Lets a frame pass after the destroy, to show that the list does not change a second time.
  world->RunFrames(1);
  EXPECT_EQ(eng::RenderList<eng::MeshRenderer>::Live(), (std::vector<eng::MeshRenderer*>{ra}));
}

TEST_F(RendererTest, LineRendererWidensAndTintsAlongItsPointsInEitherSpace) {
  auto* o = world->CreateObject("wire");
  o->transform()->SetPosition({0, 1, 0});
  auto* line = o->AddComponent<eng::LineRenderer>();
  line->widthMultiplier = 0.01f;
  line->endWidth = 3;
  line->startColor = eng::Colors::Red;
  line->endColor = eng::Colors::Blue;
  // Width runs from the default 1 to 3, so it is 2 halfway, times the multiplier 0.01.
  EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 0.02f);
  ExpectColor(line->ColorAt(0.5f), {0.5f, 0, 0.5f, 1});
  // A new line already has two positions, so index 1 is valid without resizing.
  line->SetPosition(1, {4, 0, 0});
  EXPECT_EQ(line->WorldPositions()[1], eng::Vec3(4, 0, 0));
  // The stored point stays (4, 0, 0); in local space the object's offset of 1 on Y is added when
  // it is read.
  line->useWorldSpace = false;
  EXPECT_EQ(line->WorldPositions()[1], eng::Vec3(4, 1, 0));

  // Announced before the call that logs it. A bad index must leave the line at two points instead
  // of growing it.
  test::TestLog::ExpectError("LineRenderer::SetPosition: index out of range, 2");
  line->SetPosition(2, {1, 1, 1});
  EXPECT_EQ(line->positionCount(), 2);
}

}  // namespace

// A torus is not convex and the faces around its hole point towards the centre, so the outward
// test used for the other shapes cannot work here. The enclosed volume takes its place.
TEST(MeshFactoryTest, TorusWindsTowardsItsNormalsAndEnclosesItsVolume) {
  const auto torus = eng::MeshFactory::Torus(1, 0.25f, 24, 48);
  const auto tris = torus->AllTriangles();
  float volume = 0;
  for (size_t i = 0; i < tris.size(); i += 3) {
    eng::Vec3 a = torus->vertices[tris[i]], b = torus->vertices[tris[i + 1]], c = torus->vertices[tris[i + 2]];
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), torus->normals[tris[i]] + torus->normals[tris[i + 1]]), 0)
        << "triangle " << i / 3;
    // Signed volume of the tetrahedron between the origin and the triangle. The sum gives the
    // enclosed volume if the surface is closed and winds outwards throughout. The smooth torus has
    // 1.234, and facets of 24 by 48 segments cut off about 0.0175, just inside the tolerance of
    // 0.02.
    volume += glm::dot(a, glm::cross(b, c)) / 6;
  }
  // 2 pi^2 R r^2, less what the flat facets cut off.
  EXPECT_NEAR(volume, 2 * 9.8696f * 0.0625f, 0.02f);
}
