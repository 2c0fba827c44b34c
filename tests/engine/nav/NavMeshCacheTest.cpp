#include <gtest/gtest.h>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshHash.h"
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

// The file's layout, as the cache writes it: a 64-byte header (the checksum at 16, the tile count at
// 24, Detour's parameters from 32: origin, tile width and height, tile and polygon limits), then
// each tile as its size and its data.
constexpr size_t kChecksumAt = 16, kTileCountAt = 24, kOriginAt = 32, kTileWidthAt = 44, kMaxTilesAt = 52,
                 kMaxPolysAt = 56, kFirstTileAt = 68;

/// Where the parts of the file's first tile are.
struct FirstTile {
  explicit FirstTile(const std::string& file) { std::memcpy(&header, file.data() + kFirstTileAt, sizeof header); }
  static size_t Align(size_t n) { return (n + 3) & ~size_t(3); }
  size_t Verts() const { return kFirstTileAt + Align(sizeof(dtMeshHeader)); }
  size_t Polys() const { return Verts() + Align(12 * size_t(header.vertCount)); }
  size_t Details() const {
    return Polys() + Align(sizeof(dtPoly) * size_t(header.polyCount)) +
           Align(sizeof(dtLink) * size_t(header.maxLinkCount));
  }
  size_t Nodes() const {
    return Details() + Align(sizeof(dtPolyDetail) * size_t(header.detailMeshCount)) +
           Align(12 * size_t(header.detailVertCount)) + Align(4 * size_t(header.detailTriCount));
  }
  dtMeshHeader header{};
};

template <class T>
void Put(std::string& file, size_t at, T value) {
  std::memcpy(file.data() + at, &value, sizeof value);
}

/// The checksum made true again, as a deliberate edit would: only the field checks stand then.
std::string Resealed(std::string file) {
  Put<uint64_t>(file, kChecksumAt, 0);
  Put(file, kChecksumAt, eng::NavMeshHash().Bytes(file.data(), file.size()).value);
  return file;
}

// Each field Detour would trust is checked before it sees any: the header first by the checksum,
// which covers it now, and then, for a file edited with its checksum made true again, by a bound on
// each field. Every doubt gives null (the caller builds instead); nothing reaches Detour's allocator.
TEST_F(NavMeshCacheTest, EveryDamagedOrOutOfBoundsFieldIsRefusedBeforeDetourSeesIt) {
  ASSERT_TRUE(nav->Build());
  const fs::path path = Files().at(0);
  const std::string good = eng::AtomicFile::Read(path).value();
  uint64_t key = 0;
  dtNavMeshParams params{};
  std::memcpy(&key, good.data() + 8, sizeof key);
  std::memcpy(&params, good.data() + kOriginAt, sizeof params);
  const FirstTile tile(good);
  const size_t poly = tile.Polys();
  struct Case {
    const char* what;
    std::function<void(std::string&)> edit;
    std::string reason;  ///< of the edited file with its checksum made true
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {"tile limit 2^30", [](std::string& f) { Put<int32_t>(f, kMaxTilesAt, 1 << 30); }, "other parameters"},
      {"tile limit, bit 24", [](std::string& f) { f[kMaxTilesAt + 3] ^= 0x01; }, "other parameters"},
      {"tile limit, bit 25", [](std::string& f) { f[kMaxTilesAt + 3] ^= 0x02; }, "other parameters"},
      {"tile limit, bit 26", [](std::string& f) { f[kMaxTilesAt + 3] ^= 0x04; }, "other parameters"},
      {"tile limit, bit 27", [](std::string& f) { f[kMaxTilesAt + 3] ^= 0x08; }, "other parameters"},
      {"polygon limit", [](std::string& f) { Put<int32_t>(f, kMaxPolysAt, 1 << 30); }, "other parameters"},
      {"origin NaN", [&](std::string& f) { Put(f, kOriginAt, nan); }, "other parameters"},
      {"tile width 0", [](std::string& f) { Put(f, kTileWidthAt, 0.0f); }, "other parameters"},
      {"tile count 2^30", [](std::string& f) { Put<uint32_t>(f, kTileCountAt, 1u << 30); },
       "bad tile count 1073741824"},
      {"tile count 0", [](std::string& f) { Put<uint32_t>(f, kTileCountAt, 0); }, "bad tile count 0"},
      {"key", [](std::string& f) { f[8] ^= 1; }, "another key"},
      {"tile size", [](std::string& f) { Put<uint32_t>(f, kFirstTileAt - 4, 0x7fffffff); },
       "bad tiles, the file ends early"},
      {"tile magic", [](std::string& f) { f[kFirstTileAt] ^= 1; }, "bad tiles, tile 0 not Detour tile data"},
      {"tile polygon count",
       [](std::string& f) { Put<int32_t>(f, kFirstTileAt + offsetof(dtMeshHeader, polyCount), 1 << 28); },
       "bad tiles, tile 0 size does not match the counts"},
      {"tile position", [](std::string& f) { Put<int32_t>(f, kFirstTileAt + offsetof(dtMeshHeader, x), -1); },
       "bad tiles, tile 0 tile position"},
      {"tile bounds", [&](std::string& f) { Put(f, kFirstTileAt + offsetof(dtMeshHeader, bmin), nan); },
       "bad tiles, tile 0 bounds"},
      {"vertex NaN", [&](std::string& f) { Put(f, tile.Verts(), nan); }, "bad tiles, tile 0 vertex"},
      {"vertex far", [&](std::string& f) { Put(f, tile.Verts(), 1e30f); }, "bad tiles, tile 0 vertex"},
      {"polygon corner", [&](std::string& f) { Put<uint16_t>(f, poly + offsetof(dtPoly, verts), 65535); },
       "bad tiles, tile 0 polygon corner"},
      {"polygon neighbour", [&](std::string& f) { Put<uint16_t>(f, poly + offsetof(dtPoly, neis), 0x7fff); },
       "bad tiles, tile 0 polygon neighbour"},
      {"polygon corners", [&](std::string& f) { Put<uint8_t>(f, poly + offsetof(dtPoly, vertCount), 7); },
       "bad tiles, tile 0 polygon shape"},
      // Found by the fuzz target: a corner given twice made a ray cast walk between two polygons forever.
      {"corner twice",
       [&](std::string& f) {
         std::memcpy(&f[poly + offsetof(dtPoly, verts) + 2], &f[poly + offsetof(dtPoly, verts)], 2);
       },
       "bad tiles, tile 0 polygon corner"},
      {"corners the other way round",
       [&](std::string& f) {
         std::swap(f[poly + offsetof(dtPoly, verts)], f[poly + offsetof(dtPoly, verts) + 2]);
         std::swap(f[poly + offsetof(dtPoly, verts) + 1], f[poly + offsetof(dtPoly, verts) + 3]);
       },
       "bad tiles, tile 0 polygon not convex"},
      {"itself as neighbour", [&](std::string& f) { Put<uint16_t>(f, poly + offsetof(dtPoly, neis), 1); },
       "bad tiles, tile 0 polygon neighbour"},
      {"vertex outside the tile", [&](std::string& f) { Put(f, tile.Verts(), tile.header.bmax[0] + 5); },
       "bad tiles, tile 0 vertex outside the tile"},
      {"tile off its cell",
       [&](std::string& f) { Put(f, kFirstTileAt + offsetof(dtMeshHeader, bmin), tile.header.bmin[0] + 1); },
       "bad tiles, tile 0 bounds off its grid cell"},
      {"detail range",
       [&](std::string& f) { Put<uint32_t>(f, tile.Details() + offsetof(dtPolyDetail, triBase), 1u << 30); },
       "bad tiles, tile 0 detail mesh range"},
      {"bounding volume leaf", [&](std::string& f) { Put<int32_t>(f, tile.Nodes() + offsetof(dtBVNode, i), 1 << 20); },
       "bad tiles, tile 0 bounding volume tree"},
      {"bounding volume skip",
       [&](std::string& f) { Put<int32_t>(f, tile.Nodes() + offsetof(dtBVNode, i), -(1 << 20)); },
       "bad tiles, tile 0 bounding volume tree"},
      {"bytes after the tiles", [](std::string& f) { f += "tail"; }, "bad tiles, bytes after the last"},
  };
  ASSERT_GT(tile.header.bvNodeCount, 0);
  for (const Case& c : cases) {
    std::string file = good;
    c.edit(file);
    for (bool sealed : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (sealed ? ", checksum made true" : ""));
      eng::NavMeshCache::ClearMemory();
      ASSERT_TRUE(eng::AtomicFile::Write(path, sealed ? Resealed(file) : file));
      test::TestLog::Clear();
      EXPECT_EQ(eng::NavMeshCache::Load(key, params, nav->cacheFolder), nullptr);
      EXPECT_TRUE(test::TestLog::Has(
          eng::LogLevel::Warning,
          "NavMeshCache::Load: rebuilding, " + path.filename().string() + " " + (sealed ? c.reason : "damaged")))
          << (test::TestLog::Lines().empty() ? "" : test::TestLog::Lines()[0].text);
    }
  }
  // The file as written loads, without a word.
  eng::NavMeshCache::ClearMemory();
  ASSERT_TRUE(eng::AtomicFile::Write(path, good));
  test::TestLog::Clear();
  dtNavMesh* mesh = eng::NavMeshCache::Load(key, params, nav->cacheFolder);
  EXPECT_NE(mesh, nullptr);
  dtFreeNavMesh(mesh);
  EXPECT_TRUE(test::TestLog::Lines().empty());
  // One of another format: a file of the first version, whose header the checksum did not cover.
  std::string old = good;
  Put<uint32_t>(old, 4, 1);
  ASSERT_TRUE(eng::AtomicFile::Write(path, old));
  eng::NavMeshCache::ClearMemory();
  EXPECT_EQ(eng::NavMeshCache::Load(key, params, nav->cacheFolder), nullptr);
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning,
                                 "NavMeshCache::Load: rebuilding, " + path.filename().string() + " another format"));
}

// The cache writes only where it is told: never through a folder or a file that is a link.
TEST_F(NavMeshCacheTest, AFolderOrFileThatIsALinkIsNotWrittenThrough) {
  test::TempDir elsewhere;
  fs::create_directory_symlink(elsewhere.path(), nav->cacheFolder);
  ASSERT_TRUE(nav->Build());
  EXPECT_TRUE(fs::is_empty(elsewhere.path()));
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning, "NavMeshCache::Store: the mesh is kept for this run only, " +
                                                             nav->cacheFolder.string() +
                                                             " is a link, not a folder, or has no parent folder"));

  // A file that is a link is neither read nor written through: it is replaced.
  fs::remove(nav->cacheFolder);
  eng::NavMeshCache::ClearMemory();
  ASSERT_TRUE(nav->Build());
  const fs::path path = Files().at(0);
  const std::string good = eng::AtomicFile::Read(path).value();
  ASSERT_TRUE(eng::AtomicFile::Write(elsewhere.path() / "mesh.bin", good));
  fs::remove(path);
  fs::create_symlink(elsewhere.path() / "mesh.bin", path);
  eng::NavMeshCache::ClearMemory();
  test::TestLog::Clear();
  ASSERT_TRUE(nav->Build());
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning,
                                 "NavMeshCache::Load: rebuilding, " + path.filename().string() +
                                     " unreadable (a link, not a regular file, or larger than 67108864 bytes)"));
  EXPECT_FALSE(fs::is_symlink(path));
  EXPECT_EQ(eng::AtomicFile::Read(path), good);

  // Only the folder itself is made: one whose parent is gone is not.
  nav->cacheFolder = folder.path() / "gone" / "navmesh";
  eng::NavMeshCache::ClearMemory();
  ASSERT_TRUE(nav->Build());
  EXPECT_FALSE(fs::exists(folder.path() / "gone"));
}

}  // namespace
