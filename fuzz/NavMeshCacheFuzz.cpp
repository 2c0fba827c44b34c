// The navigation-mesh cache file on any bytes: whatever it holds, loading it never crashes, never
// asks Detour for more memory than the mesh of its scene needs, and a mesh it gives answers
// queries and moves a crowd. The input's key and checksum are made true first (as a deliberate
// edit would make them), so that every input reaches the checks of the fields behind them.
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/io/AtomicFile.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshHash.h"
#include "fuzz/FuzzSupport.h"

namespace {

using eng::Vec3;

// Where the cache file keeps its key and its checksum.
constexpr size_t kKeyAt = 8, kChecksumAt = 16, kHeaderBytes = 64;

std::array<Vec3, 8> Corners(Vec3 center, Vec3 size) {
  std::array<Vec3, 8> c;
  for (int i = 0; i < 8; ++i) c[size_t(i)] = center + size * (Vec3(i & 1, (i >> 1) & 1, (i >> 2) & 1) - 0.5f);
  return c;
}

/// A floor of 20 x 20 m with a block on it: nine tiles. Its mesh is written to the folder once,
/// the seed of the corpus.
struct Scene {
  Scene() {
    eng::NavMeshBuilder builder{eng::NavMeshSettings{}};
    builder.AddBox(Corners({0, -0.5f, 0}, {20, 1, 20}), true);
    builder.AddBox(Corners({2, 1, -1}, {3, 2, 2}), false);
    key = builder.InputKey();
    params = *builder.MeshParams();
    folder = fuzz::ScratchFolder("navmesh");
    std::filesystem::create_directories(folder);
    dtNavMesh* mesh = builder.Build();
    eng::NavMeshCache::Store(key, *mesh, folder);
    dtFreeNavMesh(mesh);
  }
  uint64_t key = 0;
  dtNavMeshParams params{};
  std::filesystem::path folder;
};

/// Queries of every kind the game makes, and a short walk of a small crowd.
void Exercise(const dtNavMesh& mesh) {
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery);
  if (!query || dtStatusFailed(query->init(&mesh, 2048))) fuzz::Broken("no query on a loaded mesh");
  dtQueryFilter filter;
  const float extents[3] = {4, 4, 4};
  const float points[][3] = {{-9, 0, -9}, {9, 0, 9}, {0, 0, 0}, {2, 2, -1}, {-30, 5, 30}};
  dtPolyRef refs[5] = {};
  float on[5][3] = {};
  for (int i = 0; i < 5; ++i) query->findNearestPoly(points[i], extents, &filter, &refs[i], on[i]);
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5; ++j) {
      if (!refs[i] || !refs[j]) continue;
      dtPolyRef path[64];
      int n = 0;
      query->findPath(refs[i], refs[j], on[i], on[j], &filter, path, &n, 64);
      float straight[3 * 16];
      int m = 0;
      if (n > 0) query->findStraightPath(on[i], on[j], path, n, straight, nullptr, nullptr, &m, 16);
      float t = 0, normal[3];
      query->raycast(refs[i], on[i], on[j], &filter, &t, normal, path, &n, 64);
      float moved[3];
      dtPolyRef visited[16];
      query->moveAlongSurface(refs[i], on[i], on[j], &filter, moved, visited, &n, 16);
      float hit[3], distance = 0;
      query->findDistanceToWall(refs[i], on[i], 2, &filter, &distance, hit, normal);
    }
  }
  std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd(dtAllocCrowd(), dtFreeCrowd);
  if (!crowd || !crowd->init(4, 0.6f, const_cast<dtNavMesh*>(&mesh))) fuzz::Broken("no crowd on a loaded mesh");
  dtCrowdAgentParams agent{};
  agent.radius = 0.3f;
  agent.height = 1.8f;
  agent.maxAcceleration = 8;
  agent.maxSpeed = 2;
  agent.collisionQueryRange = 2;
  agent.pathOptimizationRange = 6;
  agent.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                      DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  for (int i = 0; i < 2; ++i) {
    const int a = crowd->addAgent(on[i], &agent);
    if (a >= 0 && refs[1 - i]) crowd->requestMoveTarget(a, refs[1 - i], on[1 - i]);
  }
  for (int step = 0; step < 10; ++step) crowd->update(0.1f, nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::QuietLog log;
  static const Scene scene;
  std::string file = fuzz::Text(data, size);
  if (file.size() >= kHeaderBytes) {
    std::memcpy(file.data() + kKeyAt, &scene.key, sizeof scene.key);
    const uint64_t zero = 0;
    std::memcpy(file.data() + kChecksumAt, &zero, sizeof zero);
    const uint64_t checksum = eng::NavMeshHash().Bytes(file.data(), file.size()).value;
    std::memcpy(file.data() + kChecksumAt, &checksum, sizeof checksum);
  }
  if (!eng::AtomicFile::Write(scene.folder / eng::NavMeshCache::FileName(scene.key), file)) {
    fuzz::Broken("cannot write the input");
  }
  eng::NavMeshCache::ClearMemory();
  log.lastError.clear();
  dtNavMesh* mesh = eng::NavMeshCache::Load(scene.key, scene.params, scene.folder);
  if (!log.lastError.empty()) fuzz::Broken("error while loading: " + log.lastError);
  if (mesh) {
    const dtNavMeshParams& p = *mesh->getParams();
    if (std::memcmp(&p, &scene.params, sizeof p) != 0) fuzz::Broken("a mesh of other parameters loaded");
    Exercise(*mesh);
    dtFreeNavMesh(mesh);
  }
  return 0;
}
