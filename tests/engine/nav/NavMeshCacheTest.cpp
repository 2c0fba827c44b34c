#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/nav/NavMeshCache.h"
#include "tests/engine/nav/NavFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"

namespace {

namespace fs = std::filesystem;
using eng::Vec3;

class NavMeshCacheTest : public test::NavFixture {
 protected:
  void SetUp() override {
    NavFixture::SetUp();
    eng::NavMeshCache::ClearMemory();
    nav->cacheFolder = folder.path() / "navmesh";
    Floor();
    Box({0, 1, 0}, {2, 2, 2}, false);
  }
  void TearDown() override {
    eng::NavMeshCache::ClearMemory();
    NavFixture::TearDown();
  }
  std::vector<fs::path> Files() const {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(nav->cacheFolder)) files.push_back(e.path());
    return files;
  }
  /// What the mesh answers: its size and a few queries around the obstacle.
  std::vector<float> Answers() const {
    std::vector<float> out{float(nav->TileCount()), float(nav->PolygonCount())};
    for (Vec3 p : {Vec3(0, 0, 0), Vec3(5, 0.3f, -5), Vec3(-9, 0, 9)}) {
      auto q = nav->NearestPoint(p);
      out.insert(out.end(), {q ? q->x : 1e9f, q ? q->y : 1e9f, q ? q->z : 1e9f});
    }
    out.push_back(nav->PathExists({-8, 0, 0}, {8, 0, 0}) ? 1.0f : 0.0f);
    return out;
  }

  test::TempDir folder;
};

TEST_F(NavMeshCacheTest, UnchangedGeometryLoadsTheKeptMeshAndChangedGeometryBuildsAgain) {
  ASSERT_TRUE(nav->Build());
  const auto built = Answers();
  ASSERT_EQ(Files().size(), 1u);

  // From memory (a scene loaded again), then from the file (a later run).
  ASSERT_TRUE(nav->Build());
  EXPECT_EQ(Answers(), built);
  eng::NavMeshCache::ClearMemory();
  ASSERT_TRUE(nav->Build());
  EXPECT_EQ(Answers(), built);
  EXPECT_EQ(Files().size(), 1u);

  Box({6, 1, 6}, {2, 2, 2}, false);
  ASSERT_TRUE(nav->Build());
  EXPECT_NE(Answers(), built);
  EXPECT_EQ(Files().size(), 2u);
}

TEST_F(NavMeshCacheTest, ADamagedFileIsRebuiltAndReplaced) {
  ASSERT_TRUE(nav->Build());
  const auto built = Answers();
  const fs::path file = Files().at(0);
  const auto size = fs::file_size(file);
  struct Damage {
    const char* what;
    uintmax_t keep;  ///< bytes kept
    bool flip;       ///< a byte in the tiles changed
    const char* reason;
  };
  for (Damage d : {Damage{"truncated", size / 2, false, "damaged"}, Damage{"a byte changed", size, true, "damaged"},
                   Damage{"empty", 0, false, "too short"}}) {
    SCOPED_TRACE(d.what);
    eng::NavMeshCache::ClearMemory();
    fs::resize_file(file, d.keep);
    if (d.flip) {
      std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
      f.seekp(std::streamoff(size - 10));
      f.put('\x5a');
    }
    ASSERT_TRUE(nav->Build());
    EXPECT_EQ(Answers(), built);
    EXPECT_EQ(fs::file_size(file), size) << "the file is written again";
    EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning,
                                   "NavMeshCache::Load: rebuilding, " + file.filename().string() + " " + d.reason));
  }
}

}  // namespace
