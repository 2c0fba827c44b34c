/*
 * Builds small meshes from box and rounded-box parts, then measures the merged result instead of
 * comparing it with stored data. Parts go through Add or AddProjected with a placement, and Build
 * yields the one mesh that the checks read for submesh sizes, colours, bounds, volume and texture
 * coordinates. Winding and closedness come from the shared mesh checks. Several checks rely on
 * vertices being stored in the order in which the parts were added.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshFactory.h"
#include "scenes/art/MeshBuilder.h"
#include "scenes/art/Shapes.h"
#include "tests/scenes/art/MeshChecks.h"

namespace {

using namespace scenes::art;

TEST(MeshBuilderTest, PlacesPaintsAndSortsPartsIntoSubMeshes) {
  auto box = eng::MeshFactory::Box({1, 1, 1});
  auto painted = eng::MeshFactory::Box({1, 1, 1});
  painted->colors.assign(painted->vertices.size(), eng::Color(0.5f, 1, 1, 1));
  MeshBuilder b;
  b.Add(box, Place({2, 0, 0}, {0, 90, 0}, {2, 1, 1}), {1, 0, 0, 1}, 0)
      .Add(painted, Place({0, 3, 0}), {0.5f, 0.5f, 0.5f, 1}, 2)
      .Add(eng::MeshPtr(), Place({9, 9, 9}));  // nothing
  const eng::MeshPtr m = b.Build("Parts", 4);

  // Four slots must exist although parts fill just 0 and 2; the empty ones keep their index. A box
  // has 6 faces of 2 triangles, so 36 indices.
  ASSERT_EQ(m->subMeshCount(), 4);
  EXPECT_EQ(m->GetTriangles(0).size(), 36u);
  EXPECT_TRUE(m->GetTriangles(1).empty());
  EXPECT_EQ(m->GetTriangles(2).size(), 36u);
  EXPECT_TRUE(m->GetTriangles(3).empty());
  EXPECT_EQ(b.triangleCount(), 24);
  ASSERT_EQ(m->colors.size(), m->vertices.size());
  EXPECT_EQ(m->colors.front(), eng::Color(1, 0, 0, 1));
  EXPECT_EQ(m->colors.back(), eng::Color(0.25f, 0.5f, 0.5f, 1));  // the part's own colour times the paint
  // Scaled along its x, then turned a quarter: 2 m along z, centred at x = 2.
  eng::Vec3 lo(1e9f), hi(-1e9f);
  // The first part's vertices lead the merged mesh, so the box's own count bounds the loop and
  // keeps the second part out of the extents.
  for (size_t v = 0; v < box->vertices.size(); ++v) {
    lo = glm::min(lo, m->vertices[v]);
    hi = glm::max(hi, m->vertices[v]);
  }
  EXPECT_NEAR(lo.x, 1.5f, 1e-5f);
  EXPECT_NEAR(hi.x, 2.5f, 1e-5f);
  EXPECT_NEAR(hi.z - lo.z, 2, 1e-5f);
  // The stretched box holds 2 x 1 x 1 and the painted one 1, which makes 3.
  EXPECT_NEAR(test::Volume(*m), 3, 1e-4f);
  EXPECT_EQ(arttest::FacesAgainstNormals(*m), 0);
}

TEST(MeshBuilderTest, MirroredPartsStayOutwardAndPartsWithoutNormalsGetThem) {
  auto bare = RoundedBox({1, 2, 1}, 0.2f, 2);
  // With these streams empty, the builder has to supply a unit normal and a uv for each vertex, or
  // the well-formed check below fails.
  bare->normals.clear();
  bare->uv.clear();
  MeshBuilder b;
  // A scale of -1 on one axis reverses the winding of triangles, so the builder must turn them
  // back to keep the faces outward.
  b.Add(RoundedBox({1, 2, 1}, 0.2f, 2), Place({0, 0, 0}, {0, 0, 0}, {-1, 1, 1}))
      .Add(*bare, Place({5, 0, 0}));
  const eng::MeshPtr m = b.Build("Mirrored");
  arttest::ExpectWellFormed(*m);
  EXPECT_EQ(arttest::OpenEdges(*m), 0);
  EXPECT_EQ(arttest::FacesAgainstNormals(*m), 0);
  EXPECT_GT(test::Volume(*m), 0);
  EXPECT_EQ(m->uv.back(), eng::Vec2(0, 0));
}

TEST(ProjectUvTest, TexturesKeepOneScaleAndReadLeftToRightOnEveryFace) {
  auto box = eng::MeshFactory::Box({4, 2, 1});
  ProjectUv(*box, 0.5f);
  // On each face, the viewer's right (normal x up) is where u grows; v grows upwards on the walls.
  for (size_t i = 0; i < box->vertices.size(); i += 4) {
    const eng::Vec3 n = box->normals[i];
    // On top, n = (0, 1, 0) and up = (0, 0, 1) give right = (1, 0, 0); the front, n = (0, 0, -1),
    // gives the same right.
    const eng::Vec3 up = std::abs(n.y) > 0.5f ? eng::Vec3(0, 0, n.y) : eng::Vec3(0, 1, 0);
    const eng::Vec3 right = glm::cross(n, up);
    for (size_t a = i; a < i + 4; ++a) {
      for (size_t c = i; c < i + 4; ++c) {
        const eng::Vec3 d = box->vertices[c] - box->vertices[a];
        const eng::Vec2 duv = box->uv[c] - box->uv[a];
        // Differences are compared, so a face may start at any offset: the 4 m edge spans 2 in u.
        EXPECT_NEAR(duv.x, glm::dot(d, right) * 0.5f, 1e-5f);
        EXPECT_NEAR(duv.y, glm::dot(d, up) * 0.5f, 1e-5f);
      }
    }
  }
}

TEST(ProjectUvTest, PartsSideBySideContinueTheirTexture) {
  // Two boxes making one wall: where they meet, the texture runs on as over one box.
  MeshBuilder b;
  const auto box = eng::MeshFactory::Box({1, 2, 0.2f});
  // The boxes cover x 0 to 1 and 1 to 2, so both must give u = 2 at the shared edge x = 1.
  b.AddProjected(*box, Place({0.5f, 1, 0}), eng::Colors::White, 0, 2).AddProjected(*box, Place({1.5f, 1, 0}), eng::Colors::White, 0, 2);
  const eng::MeshPtr m = b.Build("Wall");
  for (size_t i = 0; i < m->vertices.size(); ++i) {
    if (m->normals[i].z > -0.99f) continue;  // the front, facing -z
    EXPECT_NEAR(m->uv[i].x, m->vertices[i].x * 2, 1e-5f);
    EXPECT_NEAR(m->uv[i].y, m->vertices[i].y * 2, 1e-5f);
  }
}

}  // namespace
