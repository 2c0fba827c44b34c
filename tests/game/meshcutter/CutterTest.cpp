#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/meshcutter/Cutter.h"
#include "tests/game/meshcutter/SliceFixture.h"
#include "tests/support/MeshMeasure.h"
#include "tests/support/TestLog.h"

namespace {

using eng::Vec3;

class CutterTest : public test::SliceTest {
 protected:
  eng::SceneObject* Lower(const std::string& name) { return world->FindObject(name + " - Lower Part"); }
};

TEST_F(CutterTest, ABoxCutAcrossSplitsItsTrianglesAndCapsBothHalves) {
  auto* crate = Sliceable("Crate", {0, 1, 0});
  crate->AddComponent<eng::BoxCollider>();
  crate->AddComponent<eng::Rigidbody>()->SetKinematic(true);
  crate->transform()->SetEulerAngles({0, 30, 0});
  // The plane y = 1.1 in the world is y = 0.1 in the box: the left half is the part below it.
  Cutter::Cut(crate, {5, 1.1f, 5}, {0, 1, 0});
  EXPECT_FALSE(Cutter::isBusy);

  const eng::Mesh& left = MeshOf(crate);
  eng::SceneObject* lower = Lower("Crate");
  ASSERT_TRUE(lower);
  const eng::Mesh& right = MeshOf(lower);
  for (const eng::Mesh* half : {&left, &right}) {
    // Each side face gives three triangles to each half; the bottom (top) face stays whole.
    ASSERT_EQ(half->subMeshCount(), 3);
    EXPECT_EQ(Triangles(*half, 0), 14u);
    EXPECT_EQ(Triangles(*half, 1), 0u);
    EXPECT_EQ(Triangles(*half, 2), 8u);  // the cap's fan, one triangle per outline point
    EXPECT_NEAR(test::Area(*half, 2), 1, 1e-4f);
    EXPECT_EQ(half->vertices.size(), 3 * 22u);
  }
  EXPECT_NEAR(test::Volume(left), 0.6f, 1e-4f);
  EXPECT_NEAR(test::Volume(right), 0.4f, 1e-4f);

  // The source keeps the left half, drawn by its skinned renderer, with one convex collider.
  auto* renderer = crate->GetComponent<eng::SkinnedMeshRenderer>();
  EXPECT_EQ(renderer->sharedMesh.get(), &left);
  EXPECT_EQ(renderer->materials, std::vector<eng::MaterialPtr>(3, material));
  EXPECT_EQ(crate->GetComponents<eng::Collider>().size(), 1u);
  ASSERT_TRUE(crate->GetComponent<eng::MeshCollider>());
  EXPECT_TRUE(crate->GetComponent<eng::MeshCollider>()->convex());
  EXPECT_FALSE(crate->GetComponent<eng::Rigidbody>()->isKinematic());

  EXPECT_EQ(lower->transform()->parent(), nullptr);
  EXPECT_NEAR(glm::distance(lower->transform()->position(), Vec3(0, 1, 0)), 0, 1e-5f);
  EXPECT_NEAR(eng::Angle(lower->transform()->rotation(), crate->transform()->rotation()), 0, 1e-3f);
  EXPECT_EQ(lower->layer, eng::Layers::NameToLayer("Water"));
  // Released, the halves part: each flies off its own side of the cut.
  auto* lowerBody = lower->GetComponent<eng::Rigidbody>();
  ASSERT_TRUE(lowerBody);
  EXPECT_FALSE(lowerBody->isKinematic());
  EXPECT_GT(lowerBody->velocity().y, 0.5f);
  EXPECT_LT(crate->GetComponent<eng::Rigidbody>()->velocity().y, -0.5f);
  auto* lowerRenderer = lower->GetComponent<eng::SkinnedMeshRenderer>();
  ASSERT_TRUE(lowerRenderer);
  EXPECT_EQ(lowerRenderer->sharedMesh.get(), &right);
  EXPECT_EQ(lowerRenderer->materials.size(), 3u);
  ASSERT_TRUE(lower->GetComponent<eng::MeshCollider>());
  EXPECT_TRUE(lower->GetComponent<eng::MeshCollider>()->convex());
}

TEST_F(CutterTest, PlanesThroughVerticesEdgesAndBesideTheMesh) {
  struct Case {
    const char* name;
    Vec3 point, normal;
    size_t leftTriangles, rightTriangles;  ///< in sub-mesh 0: caps not counted
    float leftVolume;
  } cases[] = {
      // Through four corners, which count as right. A split whose two right corners lie on
      // the plane keeps candidate 4 (R0, R1, X2 = R1), a triangle of no area.
      {"through vertices", {0, 0, 0}, {1, 0, 1}, 9, 11, 0.5f},
      // Along the top face: its corners count as right; each side face gives the left half
      // its three triangles (one of no area) and the right half one of no area.
      {"along an edge", {0, 0.5f, 0}, {0, 1, 0}, 14, 6, 1},
      {"beside the mesh", {0, 3, 0}, {0, 1, 0}, 12, 0, 1},
      {"zero normal", {0, 0, 0}, {0, 0, 0}, 0, 12, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* crate = Sliceable(c.name, {0, 0, 0});
    Cutter::Cut(crate, c.point, c.normal);
    const eng::Mesh& left = MeshOf(crate);
    const eng::Mesh& right = MeshOf(Lower(c.name));
    EXPECT_EQ(left.subMeshCount() > 0 ? Triangles(left, 0) : 0u, c.leftTriangles);
    EXPECT_EQ(right.subMeshCount() > 0 ? Triangles(right, 0) : 0u, c.rightTriangles);
    EXPECT_NEAR(test::Volume(left), c.leftVolume, 1e-4f);
    EXPECT_NEAR(test::Volume(right), 1 - c.leftVolume, 1e-4f);
    // An empty half has no sub-mesh and no material slot.
    if (c.rightTriangles == 0) {
      EXPECT_EQ(right.subMeshCount(), 0);
      EXPECT_TRUE(Lower(c.name)->GetComponent<eng::SkinnedMeshRenderer>()->materials.empty());
    }
  }
}

TEST_F(CutterTest, ObjectsThatCannotBeCutAreLoggedLeftAloneAndFreeTheNextCut) {
  auto* empty = Object("Empty");
  empty->AddComponent<eng::MeshFilter>();
  empty->AddComponent<eng::BoxCollider>();
  test::TestLog::ExpectError("Need mesh to cut");
  Cutter::Cut(empty, {0, 0, 0}, {0, 1, 0});

  auto* bare = Object("Bare");
  bare->AddComponent<eng::MeshFilter>(eng::MeshFactory::Box());
  test::TestLog::ExpectError("Cutter::Cut: need a skinned mesh renderer, Bare");
  Cutter::Cut(bare, {0, 0, 0}, {0, 1, 0});

  auto* plain = Sliceable("Plain", {0, 0, 0});
  plain->GetComponent<eng::SkinnedMeshRenderer>()->materials.clear();
  test::TestLog::ExpectError("Cutter::Cut: need a material, Plain");
  Cutter::Cut(plain, {0, 0, 0}, {0, 1, 0});

  auto bareMesh = std::make_shared<eng::Mesh>(*eng::MeshFactory::Box());
  bareMesh->uv.clear();
  auto* noUv = Sliceable("NoUv", {0, 0, 0}, bareMesh);
  test::TestLog::ExpectError("Cutter::Cut: need a normal and a texture coordinate per vertex, NoUv");
  Cutter::Cut(noUv, {0, 0, 0}, {0, 1, 0});

  EXPECT_TRUE(empty->GetComponent<eng::BoxCollider>());
  EXPECT_FALSE(bare->GetComponent<eng::Collider>());
  for (const char* name : {"Empty", "Bare", "Plain", "NoUv"}) EXPECT_FALSE(Lower(name)) << name;
  EXPECT_FALSE(Cutter::isBusy);

  auto* crate = Sliceable("Crate", {0, 0, 0});
  Cutter::isBusy = true;
  Cutter::Cut(crate, {0, 0, 0}, {0, 1, 0});  // refused while another cut runs
  EXPECT_FALSE(Lower("Crate"));
  Cutter::isBusy = false;
  Cutter::Cut(crate, {0, 0, 0}, {0, 1, 0});
  EXPECT_TRUE(Lower("Crate"));
}

TEST_F(CutterTest, EveryUnvisitedEntryStartsAnOutlineWithTheEntryAfterIt) {
  // Segments AB, BC and BD branch at B (an open surface), then EF stands alone. The walk
  // from AB takes in C; D, the second point of its segment, is left unvisited.
  const Vec3 A{0, 0, 0}, B{1, 0, 0}, C{1, 0, 1}, D{2, 0, 0}, E{5, 0, 0}, F{6, 0, 1};
  Cutter::originalMesh = eng::MeshFactory::Box();
  Cutter::Plane plane{{0, 1, 0}, 0};
  struct Case {
    const char* name;
    std::vector<Vec3> added;
    std::vector<std::vector<Vec3>> outlines;
  } cases[] = {
      // D starts an outline with the next entry, E, and the walk goes on to F.
      {"D before another segment", {A, B, B, C, B, D, E, F}, {{A, B, C}, {D, E, F}}},
      // D is the last entry: nothing follows it, so it starts no outline.
      {"D last", {A, B, B, C, B, D}, {{A, B, C}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cutter::GeneratedMesh left, right;
    Cutter::FillCut(c.added, plane, left, right);
    ASSERT_EQ(left.submeshIndices.size(), 3u);
    const auto& caps = left.submeshIndices[2];
    // A fan per outline, one triangle per point, each with the outline's centroid as a corner.
    size_t t = 0;
    for (const auto& outline : c.outlines) {
      Vec3 centre(0);
      for (Vec3 p : outline) centre += p;
      centre /= float(outline.size());
      for (size_t i = 0; i < outline.size(); ++i, t += 3) {
        ASSERT_LT(t, caps.size());
        const Vec3 p = outline[i], q = outline[(i + 1) % outline.size()];
        std::vector<Vec3> corners;
        for (size_t k = 0; k < 3; ++k) corners.push_back(left.vertices[caps[t + k]]);
        // Wound either way: corners 0 and 2 may be swapped.
        EXPECT_EQ(corners[1], q);
        EXPECT_TRUE((corners[0] == p && corners[2] == centre) || (corners[0] == centre && corners[2] == p));
      }
    }
    EXPECT_EQ(t, caps.size());
  }
}

TEST_F(CutterTest, ASplitAcrossAZeroLengthEdgeStaysFinite) {
  Cutter::Plane plane{{0, 1, 0}, 0};
  Cutter::MeshTriangle triangle;
  triangle.Vertices = {Vec3(0, 1, 0), Vec3(0, 1, 0), Vec3(1, -1, 0)};
  triangle.Normals = {Vec3(0, 0, 1), Vec3(0, 0, 1), Vec3(0, 0, 1)};
  Cutter::GeneratedMesh left, right;
  std::vector<Vec3> added;
  // Corner 1 is told it is on the right although it sits on corner 0: that edge has no length.
  Cutter::CutTriangle(plane, triangle, true, false, false, left, right, added);
  for (const auto* half : {&left, &right}) {
    for (Vec3 v : half->vertices) EXPECT_TRUE(std::isfinite(v.x + v.y + v.z));
    for (Vec3 n : half->normals) EXPECT_TRUE(std::isfinite(n.x + n.y + n.z));
  }
  for (Vec3 v : added) EXPECT_TRUE(std::isfinite(v.x + v.y + v.z));
}

}  // namespace
