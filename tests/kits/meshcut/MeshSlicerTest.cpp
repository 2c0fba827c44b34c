/*
 * Checks the geometry under the cutter: SliceMesh() splits a mesh by a plane into pieces[0], away
 * from the normal, and pieces[1], towards it, and closes the cut with caps in an extra sub-mesh;
 * TriangulateOutlines() fills flat outlines, as a cap needs. The tests measure volume, area and
 * facing instead of listing triangles, so they do not depend on how a face is divided. They cover
 * closed and open meshes, planes that miss, vertex colours and outlines with holes.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "engine/render/MeshFactory.h"
#include "kits/meshcut/CapTriangulator.h"
#include "kits/meshcut/MeshSlicer.h"
#include "tests/support/MeshMeasure.h"

namespace {

using eng::Vec2;
using eng::Vec3;
constexpr float kPi = std::numbers::pi_v<float>;

TEST(MeshSlicerTest, ClosedMeshesSplitIntoTwoClosedPiecesWithOutwardCaps) {
  // The lower piece is the one away from the normal, not the one lower in space: the cylinder's
  // normal points down, so its lower piece runs from y = -0.5 up to 1, which is 1.5 / 2 = 0.75.
  // Cap areas follow the meshes' straight sides: 32 sides of radius 0.5 give 16 * 0.25 * sin(360 /
  // 32 degrees) = 0.7804 instead of the circle's 0.7854, and the factor on the torus does the same
  // for its 48 sides.
  struct Case {
    const char* name;
    eng::MeshPtr mesh;
    Vec3 point, normal;
    float lowerShare, capArea, tolerance;  ///< the lower piece's share of the volume
  } cases[] = {
      {"box across", eng::MeshFactory::Box({1, 2, 1}), {0, 0.5f, 0}, {0, 1, 0}, 0.75f, 1, 1e-4f},
      {"box diagonal", eng::MeshFactory::Box(), {0, 0, 0}, glm::normalize(Vec3(1, 1, 0)), 0.5f, 1.41421f, 1e-4f},
      // Through four corners and the diagonals of two faces: every split lands on vertices.
      {"box through its edges", eng::MeshFactory::Box(), {0, 0, 0}, glm::normalize(Vec3(1, 0, 1)), 0.5f, 1.41421f,
       1e-4f},
      {"cylinder", eng::MeshFactory::Cylinder(0.5f, 2, 32), {0, -0.5f, 0}, {0, -1, 0}, 0.75f, 0.7803f, 1e-4f},
      // A torus cut through its middle: each cap is a ring, the hole left open.
      {"torus", eng::MeshFactory::Torus(1, 0.25f, 16, 48), {0, 0, 0}, {0, 1, 0}, 0.5f,
       kPi * (1.25f * 1.25f - 0.75f * 0.75f) * 0.99720f, 1e-3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Caps are appended after the mesh's own sub-meshes, so the old count n is also the cap's
    // index.
    const int n = c.mesh->subMeshCount();
    const kit::SliceResult r = kit::SliceMesh(*c.mesh, c.point, c.normal, true);
    ASSERT_TRUE(r.crossed());
    const eng::Mesh &lower = *r.pieces[0], &upper = *r.pieces[1];
    // Measured on the mesh itself, so the shares hold although a faceted cylinder or torus has
    // less volume than the ideal body.
    const float whole = test::Volume(*c.mesh);
    EXPECT_NEAR(test::Volume(lower), whole * c.lowerShare, c.tolerance);
    EXPECT_NEAR(test::Volume(upper), whole * (1 - c.lowerShare), c.tolerance);
    ASSERT_EQ(lower.subMeshCount(), n + 1);
    ASSERT_EQ(upper.subMeshCount(), n + 1);
    EXPECT_NEAR(test::Area(lower, n), c.capArea, c.tolerance);
    EXPECT_NEAR(test::Area(upper, n), c.capArea, c.tolerance);
    // The lower cap looks along the normal, the upper one against it.
    EXPECT_GT(glm::dot(test::Facing(lower, n), c.normal), c.capArea * 0.99f);
    EXPECT_LT(glm::dot(test::Facing(upper, n), c.normal), -c.capArea * 0.99f);
    for (const eng::Mesh* piece : {&lower, &upper}) {
      // These arrays run parallel to the vertices, so the vertices made at the cut and for the cap
      // need entries too.
      EXPECT_EQ(piece->normals.size(), piece->vertices.size());
      EXPECT_EQ(piece->uv.size(), piece->vertices.size());
    }
  }
}

TEST(MeshSlicerTest, SubMeshesKeepTheirNumbersAndAPlaneThatMissesOrTouchesCutsNothing) {
  const eng::Mat4 right = glm::translate(eng::Mat4(1), Vec3(2, 0, 0));
  // With false the boxes stay apart as sub-meshes 0 and 1, which puts the cap at index 2.
  auto two = eng::MeshFactory::Combine({{eng::MeshFactory::Box(), eng::Mat4(1)}, {eng::MeshFactory::Box(), right}}, false);
  // x = 1: between the boxes; every triangle goes whole, sub-mesh by sub-mesh.
  kit::SliceResult between = kit::SliceMesh(*two, {1, 0, 0}, {1, 0, 0}, true);
  ASSERT_TRUE(between.crossed());
  // A box has 12 triangles, so 36 indices. The cap sub-mesh exists but is empty, since the plane
  // passes through no triangle.
  EXPECT_EQ(between.pieces[0]->GetTriangles(0).size(), 36u);
  EXPECT_TRUE(between.pieces[0]->GetTriangles(1).empty());
  EXPECT_TRUE(between.pieces[1]->GetTriangles(0).empty());
  EXPECT_EQ(between.pieces[1]->GetTriangles(1).size(), 36u);
  EXPECT_TRUE(between.pieces[0]->GetTriangles(2).empty());

  // The second box spans x from 1.5 to 2.5. A plane lying in its last face has nothing beyond it,
  // so this counts as a miss and the whole mesh is found in pieces[0].
  for (float x : {5.0f, 2.5f}) {  // beyond the mesh, and along its last face
    SCOPED_TRACE(x);
    kit::SliceResult missed = kit::SliceMesh(*two, {x, 0, 0}, {1, 0, 0}, true);
    EXPECT_FALSE(missed.crossed());
    ASSERT_TRUE(missed.pieces[0]);
    EXPECT_EQ(missed.pieces[0]->AllTriangles().size(), two->AllTriangles().size());
  }
}

TEST(MeshSlicerTest, VertexColoursAreInterpolatedAtTheCutAndCapsTakeTheirMean) {
  // A box painted black at x = -0.5 and white at x = 0.5, cut at x = 0: the crossings are mid-grey.
  eng::MeshPtr box = eng::MeshFactory::Box();
  // The box's vertices all lie at x = -0.5 or 0.5, so grey can only come from interpolation:
  // halfway along an edge, 0 + 0.5 * (1 - 0) = 0.5.
  for (Vec3 p : box->vertices) box->colors.push_back(p.x < 0 ? eng::Colors::Black : eng::Colors::White);
  const kit::SliceResult r = kit::SliceMesh(*box, {0, 0, 0}, {1, 0, 0}, true);
  ASSERT_TRUE(r.crossed());
  for (const eng::MeshPtr& piece : r.pieces) {
    ASSERT_EQ(piece->colors.size(), piece->vertices.size());
    for (size_t i = 0; i < piece->vertices.size(); ++i) {
      // Picks the vertices on the cut, those of the cap included: the mean of mid-grey crossings
      // is mid-grey again.
      if (std::abs(piece->vertices[i].x) < 1e-5f) {
        EXPECT_NEAR(piece->colors[i].r, 0.5f, 1e-4f);
      }
    }
  }
}

TEST(MeshSlicerTest, AnOpenSurfaceIsSplitWithoutACap) {
  // Caps are asked for, but the cut of a flat sheet is a line that encloses nothing, so the cap
  // sub-mesh stays empty. At x = 0.5 the 2 x 2 sheet splits into 1.5 * 2 = 3 and 0.5 * 2 = 1.
  const kit::SliceResult r = kit::SliceMesh(*eng::MeshFactory::Plane({2, 2}), {0.5f, 0, 0}, {1, 0, 0}, true);
  ASSERT_TRUE(r.crossed());
  EXPECT_TRUE(r.pieces[0]->GetTriangles(1).empty());
  EXPECT_NEAR(test::Area(*r.pieces[0], 0), 3, 1e-4f);
  EXPECT_NEAR(test::Area(*r.pieces[1], 0), 1, 1e-4f);
}

TEST(CapTriangulatorTest, FillsOutlinesByTheEvenOddRule) {
  auto square = [](float half, Vec2 centre, bool clockwise) {
    std::vector<Vec2> s{centre + Vec2(-half, -half), centre + Vec2(half, -half), centre + Vec2(half, half),
                        centre + Vec2(-half, half)};
    if (clockwise) std::reverse(s.begin(), s.end());
    return s;
  };
  auto area = [](const std::vector<std::vector<Vec2>>& outlines) {
    std::vector<Vec2> pts;
    // The returned indices count through the outlines laid end to end, so the points are joined in
    // the same order.
    for (const auto& o : outlines) pts.insert(pts.end(), o.begin(), o.end());
    const auto tris = kit::TriangulateOutlines(outlines);
    float a = 0;
    for (size_t i = 0; i < tris.size(); i += 3) {
      Vec2 p = pts[tris[i]], q = pts[tris[i + 1]], r = pts[tris[i + 2]];
      // Half the cross product of two edges: the triangle's area, positive when it runs
      // anticlockwise. Checking each sign also keeps a reversed triangle from cancelling area
      // unnoticed in the sum.
      float t = ((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) / 2;
      EXPECT_GT(t, 0) << "triangle " << i / 3 << " is clockwise";
      a += t;
    }
    return a;
  };
  // The outline runs clockwise, yet the triangles must not: the winding of the input plays no
  // part.
  EXPECT_NEAR(area({square(1, {0, 0}, true)}), 4, 1e-5f);
  // Two holes in one square, and an island in one of them.
  EXPECT_NEAR(area({square(2, {0, 0}, false), square(0.5f, {-1, 0}, false), square(0.5f, {1, 0}, true)}), 14, 1e-4f);
  // Even-odd counting: 16 for the square, less 1 for the hole, plus 0.25 for the island within it,
  // makes 15.25.
  EXPECT_NEAR(area({square(2, {0, 0}, false), square(0.5f, {1, 0}, true), square(0.25f, {1, 0}, false)}), 15.25f,
              1e-4f);
  // An outline of two points encloses nothing and adds no triangle, but its points still count:
  // the square's indices start at 2.
  EXPECT_NEAR(area({{{0, 0}, {1, 0}}, square(1, {5, 5}, false)}), 4, 1e-5f);
}

}  // namespace
