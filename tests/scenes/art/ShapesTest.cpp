#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>

#include "scenes/art/Lettering.h"
#include "scenes/art/Outline.h"
#include "scenes/art/Shapes.h"
#include "tests/scenes/art/MeshChecks.h"

namespace {

using namespace scenes::art;
constexpr float kPi = std::numbers::pi_v<float>;

/// Volume of a box of size a x b x c with edges rounded to r (the inner box grown by a ball).
float RoundedBoxVolume(eng::Vec3 size, float r) {
  const eng::Vec3 i = size - 2 * r;
  return i.x * i.y * i.z + 2 * r * (i.x * i.y + i.y * i.z + i.x * i.z) + kPi * r * r * (i.x + i.y + i.z) +
         4.0f / 3 * kPi * r * r * r;
}

/// Area of a regular polygon of n sides round a circle of radius r.
float PolygonArea(float r, int n) { return 0.5f * float(n) * r * r * std::sin(2 * kPi / float(n)); }

struct ClosedShape {
  std::string name;
  std::function<eng::MeshPtr()> make;
  float volume;     // what the triangles should enclose
  float tolerance;  // relative
  bool unitUv;      // uv stays in 0..1
};

class ClosedShapeTest : public ::testing::TestWithParam<ClosedShape> {};

TEST_P(ClosedShapeTest, IsClosedFacesOutwardsAndEnclosesItsVolume) {
  const ClosedShape& c = GetParam();
  const eng::MeshPtr mesh = c.make();
  ASSERT_TRUE(mesh);
  arttest::ExpectWellFormed(*mesh);
  EXPECT_EQ(arttest::OpenEdges(*mesh), 0);
  EXPECT_EQ(arttest::FacesAgainstNormals(*mesh), 0);
  EXPECT_NEAR(test::Volume(*mesh), c.volume, c.volume * c.tolerance);
  if (c.unitUv) {
    for (eng::Vec2 uv : mesh->uv) {
      EXPECT_GE(uv.x, -1e-5f);
      EXPECT_LE(uv.x, 1 + 1e-5f);
      EXPECT_GE(uv.y, -1e-5f);
      EXPECT_LE(uv.y, 1 + 1e-5f);
    }
  }
}

const std::vector<eng::Vec2> kEll = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};  // three unit squares

INSTANTIATE_TEST_SUITE_P(
    Shapes, ClosedShapeTest,
    ::testing::Values(
        ClosedShape{"SharpBox", [] { return RoundedBox({1, 2, 3}, 0); }, 6, 1e-4f, true},
        ClosedShape{"Chamfered", [] { return RoundedBox({1, 2, 3}, 0.2f, 1); }, RoundedBoxVolume({1, 2, 3}, 0.2f), 0.02f,
                    true},
        ClosedShape{"Rounded", [] { return RoundedBox({1, 0.5f, 2}, 0.1f, 6); }, RoundedBoxVolume({1, 0.5f, 2}, 0.1f),
                    0.005f, true},
        // A radius of half the smallest side leaves no flat band on those faces.
        ClosedShape{"RoundedToTheFull", [] { return RoundedBox({1, 1, 1}, 0.7f, 6); }, 4.0f / 3 * kPi * 0.125f, 0.02f,
                    true},
        ClosedShape{"LatheWithCaps", [] { return Lathe({{0.5f, 0}, {0.5f, 1}}, 32); }, PolygonArea(0.5f, 32), 1e-3f,
                    true},
        ClosedShape{"LatheClosedOnTheAxis",
                    [] {
                      std::vector<ProfilePoint> p;
                      for (int i = 0; i <= 16; ++i) {
                        const float a = -kPi / 2 + kPi * float(i) / 16;
                        p.push_back({std::cos(a), std::sin(a)});
                      }
                      return Lathe(p, 24, false);
                    },
                    4.0f / 3 * kPi, 0.04f, true},
        // A cone and a cylinder joined by sharp edges (repeated points), closed on the axis at both ends.
        ClosedShape{"LatheWithSharpEdges",
                    [] { return Lathe({{0, 0}, {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {0, 2}}, 48); },
                    PolygonArea(0.5f, 48) * (1 + 1.0f / 3), 1e-3f, true},
        ClosedShape{"StraightTube", [] { return Tube({{0, 0, 0}, {0, 0.5f, 0}, {0, 1, 0}}, {0.1f}, 16); },
                    PolygonArea(0.1f, 16), 1e-3f, true},
        // A frustum: (h / 3)(A1 + A2 + sqrt(A1 A2)).
        ClosedShape{"TaperedTube", [] { return Tube({{0, 0, 0}, {1, 0, 0}}, {0.2f, 0.1f}, 12); },
                    PolygonArea(1, 12) * (0.04f + 0.01f + 0.02f) / 3, 1e-3f, true},
        // Round a corner: the sweep's volume is about the path's length times the section.
        ClosedShape{"BentTube",
                    [] {
                      std::vector<eng::Vec3> path;
                      for (int i = 0; i <= 12; ++i) {
                        const float a = kPi / 2 * float(i) / 12;
                        path.push_back({std::cos(a), std::sin(a), 0.3f * float(i) / 12});
                      }
                      return Tube(path, {0.05f}, 10);
                    },
                    PolygonArea(0.05f, 10) * std::sqrt(kPi * kPi / 4 + 0.09f), 0.03f, true},
        ClosedShape{"ExtrudedSquare", [] { return Extrude({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 2); }, 2, 1e-4f, false},
        ClosedShape{"ExtrudedConcave", [] { return Extrude(kEll, 0.5f); }, 1.5f, 1e-4f, false},
        ClosedShape{"ExtrudedClockwise",
                    [] { return Extrude(std::vector<eng::Vec2>(kEll.rbegin(), kEll.rend()), 1); }, 3, 1e-4f, false},
        ClosedShape{"ExtrudedRoundedRect", [] { return Extrude(RoundedRect({2, 1}, 0.25f, 4), 0.1f); },
                    0.1f * (2 - (4 - kPi) * 0.0625f), 0.01f, false}),
    [](const auto& info) { return info.param.name; });

TEST(ExtrudeTest, FrontFacesMinusZAndRoundOutlinesGetSmoothSides) {
  const eng::MeshPtr disc = Extrude(Circle(1, 24), 0.2f);
  int front = 0, smoothSides = 0;
  for (size_t i = 0; i < disc->vertices.size(); ++i) {
    const eng::Vec3 p = disc->vertices[i], n = disc->normals[i];
    if (n.z < -0.99f) {
      ++front;
      EXPECT_NEAR(p.z, -0.1f, 1e-5f);
    }
    // A smooth side's normal points straight out from the middle, through its own vertex.
    if (std::abs(n.z) < 1e-5f && glm::dot(eng::Normalize(eng::Vec3(p.x, p.y, 0)), n) > 0.9999f) ++smoothSides;
  }
  EXPECT_EQ(front, 24);
  EXPECT_EQ(smoothSides, 24 * 4);
  // A square's corners are sharp: every side normal is one of the four axes.
  const eng::MeshPtr square = Extrude(RoundedRect({1, 1}, 0), 1);
  for (const eng::Vec3& n : square->normals) EXPECT_NEAR(std::max({std::abs(n.x), std::abs(n.y), std::abs(n.z)}), 1, 1e-5f);
}

TEST(TriangulateTest, FillsSimplePolygonsOfEitherWindingCounterClockwise) {
  struct Case {
    const char* name;
    std::vector<eng::Vec2> outline;
    float area;
    size_t triangles;
  } cases[] = {
      {"triangle", {{0, 0}, {1, 0}, {0, 1}}, 0.5f, 1},
      {"concave ell", kEll, 3, 4},
      {"clockwise ell", std::vector<eng::Vec2>(kEll.rbegin(), kEll.rend()), 3, 4},
      {"collinear points on an edge", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}, 2, 3},
      {"comb", {{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 8, 10},
      {"too few points", {{0, 0}, {1, 0}}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto tris = Triangulate(c.outline);
    EXPECT_EQ(tris.size(), c.triangles);
    float area = 0;
    for (const auto& t : tris) {
      const eng::Vec2 a = c.outline[t[0]], b = c.outline[t[1]], d = c.outline[t[2]];
      const float twice = (b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x);
      EXPECT_GT(twice, 0);
      area += twice / 2;
    }
    EXPECT_NEAR(area, c.area, 1e-4f);
  }
}

TEST(LatheTest, SharpEdgesKeepTheirNormalsAndSmoothOnesBlend) {
  // A cylinder with a hard bottom edge (the point given twice) and a soft top one.
  const eng::MeshPtr m = Lathe({{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0.5f, 1.5f}, {0, 1.5f}}, 8, false);
  bool straightDown = false, straightOut = false, blended = false;
  for (size_t i = 0; i < m->vertices.size(); ++i) {
    const eng::Vec3 p = m->vertices[i], n = m->normals[i];
    if (std::abs(p.y) > 1e-5f && std::abs(p.y - 1) > 1e-5f) continue;
    if (glm::length(eng::Vec2(p.x, p.z)) < 0.99f) continue;
    if (p.y == 0 && n.y < -0.999f) straightDown = true;
    if (p.y == 0 && std::abs(n.y) < 1e-5f) straightOut = true;
    if (p.y == 1 && n.y > 0.2f && n.y < 0.9f) blended = true;
  }
  EXPECT_TRUE(straightDown);
  EXPECT_TRUE(straightOut);
  EXPECT_TRUE(blended);
}

TEST(LetteringTest, LettersFillTheirBoxFaceTheFrontAndUnknownCharactersAreSpaces) {
  struct Case {
    const char* text;
    bool drawn;
  } cases[] = {{"BARBER", true}, {"fade street", true}, {"A1&!", true}, {"  ", false}, {"~#", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const eng::MeshPtr m = Lettering(c.text, 0.5f, 0.08f, 0.04f);
    const float width = LetteringWidth(c.text, 0.5f, 0.08f);
    EXPECT_GT(width, 0.08f);
    if (!c.drawn) {
      EXPECT_TRUE(m->Empty());
      continue;
    }
    // Centred, and as wide and high as the text's box (glyphs may keep clear of its sides).
    const eng::Vec3 lo = m->BoundsMin(), hi = m->BoundsMax();
    EXPECT_GE(lo.x, -width / 2 - 1e-5f);
    EXPECT_LE(hi.x, width / 2 + 1e-5f);
    EXPECT_GT(hi.x - lo.x, width * 0.9f);
    EXPECT_NEAR(lo.y, -0.25f, 1e-3f);
    EXPECT_NEAR(hi.y, 0.25f, 1e-3f);
    EXPECT_NEAR(lo.z, -0.02f, 1e-5f);
    EXPECT_NEAR(hi.z, 0.02f, 1e-5f);
    EXPECT_EQ(arttest::FacesAgainstNormals(*m), 0);
  }
  // Flat letters: one layer in z = 0, every face towards -z.
  const eng::MeshPtr flat = Lettering("BARBER & SON", 0.5f, 0.08f, 0);
  EXPECT_EQ(arttest::FacesAgainstNormals(*flat), 0);
  for (size_t i = 0; i < flat->vertices.size(); ++i) {
    EXPECT_EQ(flat->vertices[i].z, 0);
    EXPECT_NEAR(flat->normals[i].z, -1, 1e-5f);
  }
  EXPECT_EQ(LetteringWidth("abc", 1, 0.1f), LetteringWidth("ABC", 1, 0.1f));
  EXPECT_EQ(LetteringWidth("", 1, 0.1f), 0);
}

}  // namespace
