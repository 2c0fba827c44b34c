/*
 * Builds a navigation mesh from a few floors, boxes and a mirrored mesh, then asks it for nearest
 * points and paths. Sources must be in place before the build, because the queries read the
 * finished mesh. The last test makes no build call of its own and relies on scene loading to
 * create and drop the mesh.
 */
#include <gtest/gtest.h>

#include "tests/engine/nav/NavFixture.h"

namespace {

using eng::Vec3;
using NavMeshSystemTest = test::NavFixture;

eng::MeshPtr Quad() {
  auto m = std::make_shared<eng::Mesh>();
  m->vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
  m->SetTriangles({0, 1, 2, 0, 2, 3}, 0);  // faces up
  return m;
}

TEST_F(NavMeshSystemTest, QueriesSeeWalkableTopsButNotObstacleTops) {
  Floor();
  // Spans -1 to 1 in x and z, so it blocks the straight line used by the first path check.
  Box({0, 1, 0}, {2, 2, 2}, false);              // obstacle, top at y = 2
  Box({-6, 1, -6}, {3, 2, 3}, true);             // walkable block, too high to climb onto
  auto* island = world->CreateObject("Island");  // a mesh source, scaled and mirrored
  island->transform()->SetPosition({2, 0, 20});
  // The negative x scale lays the quad over x from -2 to 2 and z from 20 to 24, and flips its
  // triangle winding. The build has to allow for that, or the face would count as pointing down.
  island->transform()->SetLocalScale({-4, 1, 4});
  island->AddComponent<eng::NavMeshSource>()->SetMesh(Quad(), true);
  ASSERT_TRUE(nav->Build());
  EXPECT_GT(nav->PolygonCount(), 0);

  struct Case {
    const char* what;
    Vec3 point;
    float maxDistance;
    bool hit;
    Vec3 expected;
  };
  const Case cases[] = {
      {"floor", {5, 0.3f, 5}, 1, true, {5, 0, 5}},
      {"top of the walkable block", {-6, 2.5f, -6}, 1, true, {-6, 2, -6}},
      {"top of the obstacle", {0, 2.2f, 0}, 1, false, {}},
      {"mirrored mesh", {0, 0.2f, 22}, 1, true, {0, 0, 22}},
      {"far from everything", {40, 0, 40}, 2, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto hit = nav->SamplePosition(c.point, c.maxDistance);
    ASSERT_EQ(hit.has_value(), c.hit);
    if (!c.hit) continue;
    EXPECT_NEAR(hit->position.x, c.expected.x, 0.01f);
    EXPECT_NEAR(hit->position.y, c.expected.y, 0.06f);  // the surface is within a cell height
    EXPECT_NEAR(hit->position.z, c.expected.z, 0.01f);
    EXPECT_NEAR(hit->distance, eng::Distance(c.point, hit->position), 1e-4f);
  }

  // The obstacle is cut out with the agent radius around it.
  auto nearCenter = nav->NearestPoint({0, 0, 0});
  // The nearest edge may lie on any of the four sides, so the larger of |x| and |z| is compared
  // with the half width 1 plus the agent radius.
  ASSERT_TRUE(nearCenter.has_value());
  EXPECT_NEAR(std::max(std::abs(nearCenter->x), std::abs(nearCenter->z)), 1 + nav->settings.agentRadius, 0.15f);

  EXPECT_TRUE(nav->PathExists({-8, 0, 0}, {8, 0, 0}));
  EXPECT_FALSE(nav->PathExists({8, 0, 8}, {-6, 2, -6}));
  EXPECT_FALSE(nav->PathExists({8, 0, 8}, {0, 0, 22}));
}

TEST_F(NavMeshSystemTest, NothingWalkableMeansNoMesh) {
  EXPECT_FALSE(nav->Build());  // no sources: silent
  Box({0, 1, 0}, {4, 2, 4}, false);
  EXPECT_FALSE(nav->Build());
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning, "NavMeshSystem::Build: nothing can be walked, 1"));
  EXPECT_FALSE(nav->HasMesh());
  EXPECT_FALSE(nav->NearestPoint({0, 0, 0}).has_value());
  EXPECT_FALSE(nav->PathExists({0, 0, 0}, {1, 0, 1}));
}

TEST_F(NavMeshSystemTest, SceneLoadsBuildTheMeshOfTheirSources) {
  world->RegisterScene("Town", [this](eng::World&, eng::Scene&) { Floor(); });
  world->RegisterScene("Menu", [](eng::World&, eng::Scene&) {});
  world->LoadScene("Town");
  EXPECT_TRUE(nav->HasMesh());
  // No build is requested here; the load itself must discard the old mesh even though the new
  // scene has nothing to build from.
  world->LoadScene("Menu");  // the town's sources went with it
  EXPECT_FALSE(nav->HasMesh());
}

}  // namespace
