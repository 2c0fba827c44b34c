// Navigation mesh build time for a town-sized scene, and one crowd update of 30 walking agents.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSystem.h"

namespace {

using eng::Vec3;

// Lays out a town of boxes as navigation sources, then times three things on it: building the
// mesh, taking it from the cache, and updating agents that walk it. Each benchmark makes its own
// World and must fill it before calling Build. The layout and the street points come from fixed
// seeds, so runs work on the same town and the same sequence of destinations.
constexpr int kBlocks = 7;    // blocks per side
constexpr float kPitch = 28;  // block plus street
constexpr float kHalf = kBlocks * kPitch / 2;

struct Quiet : eng::LogSink {
  void Write(eng::LogLevel, std::string_view) override {}
};

void Silence() {
  // Static, because the log is handed this object's address and the sink has to outlast the call.
  static Quiet quiet;
  eng::Log::AddSink(&quiet);
  eng::Log::SetEchoToStderr(false);
}

void Box(eng::World& world, Vec3 center, Vec3 size, bool walkable) {
  auto* o = world.CreateObject("Box");
  o->transform()->SetPosition(center);
  o->AddComponent<eng::NavMeshSource>()->SetBox(Vec3(0), size, walkable);
}

/// About 200 x 200 m: ground, 49 raised pavements with four houses each, lamp posts along the streets.
int BuildTown(eng::World& world) {
  int boxes = 0;
  auto add = [&](Vec3 c, Vec3 s, bool walkable) {
    Box(world, c, s, walkable);
    ++boxes;
  };
  // The top face lies at y = 0, and the side is 2 * 98 + 10 = 206, which leaves a 5 m margin
  // beyond the blocks.
  add({0, -0.5f, 0}, {2 * kHalf + 10, 1, 2 * kHalf + 10}, true);
  unsigned seed = 7;
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (int bx = 0; bx < kBlocks; ++bx) {
    for (int bz = 0; bz < kBlocks; ++bz) {
      Vec3 c{-kHalf + kPitch * (float(bx) + 0.5f), 0, -kHalf + kPitch * (float(bz) + 0.5f)};
      add(c + Vec3(0, 0.075f, 0), {21, 0.15f, 21}, true);
      for (int i = 0; i < 4; ++i) {
        float h = 5 + float(next() % 8);
        // Bits 0 and 1 of i choose the signs of x and z, one house per quarter. The centre is
        // lifted by the pavement's 0.15 plus half the height, so the house stands on the pavement.
        Vec3 off{i & 1 ? 5.0f : -5.0f, 0.15f + h / 2, i & 2 ? 5.0f : -5.0f};
        add(c + off, {8, h, 8}, false);
      }
      for (int i = 0; i < 3; ++i) add(c + Vec3(-12, 2, -7.0f + 7.0f * float(i)), {0.3f, 4, 0.3f}, false);
    }
  }
  return boxes;
}

Vec3 StreetPoint(unsigned& seed) {
  seed = seed * 1103515245u + 12345u;
  int line = int((seed >> 16) % (kBlocks + 1));
  seed = seed * 1103515245u + 12345u;
  float along = -kHalf + float((seed >> 16) % 1000) / 1000.0f * 2 * kHalf;
  float across = -kHalf + kPitch * float(line) - (line == kBlocks ? 2.0f : 0.0f);
  return (seed >> 20) & 1 ? Vec3(across, 0, along) : Vec3(along, 0, across);
}

void BM_BuildTownMesh(benchmark::State& state) {
  Silence();
  eng::World world;
  auto* nav = world.AddSystem<eng::NavMeshSystem>();
  int boxes = BuildTown(world);
  for (auto _ : state) {
    // Without this, later iterations could take the mesh from memory instead of building it.
    eng::NavMeshCache::ClearMemory();
    benchmark::DoNotOptimize(nav->Build());
  }
  state.counters["boxes"] = boxes;
  state.counters["tiles"] = nav->TileCount();
  state.counters["polygons"] = nav->PolygonCount();
}
BENCHMARK(BM_BuildTownMesh)->Unit(benchmark::kMillisecond)->Iterations(5);

/// The same town's mesh taken from the cache: arg 0 from memory (a scene loaded again), 1 from its file (a later run).
void BM_LoadTownMesh(benchmark::State& state) {
  Silence();
  eng::World world;
  auto* nav = world.AddSystem<eng::NavMeshSystem>();
  nav->cacheFolder = std::filesystem::temp_directory_path() / ("fs-navbench-" + std::to_string(getpid()));
  BuildTown(world);
  // An earlier benchmark may have left this same town in memory; clearing it makes the next Build
  // do the work and fill the new folder.
  eng::NavMeshCache::ClearMemory();
  nav->Build();  // builds and keeps the mesh
  for (auto _ : state) {
    // With memory emptied, Build has to fall back to the file.
    if (state.range(0) == 1) eng::NavMeshCache::ClearMemory();
    benchmark::DoNotOptimize(nav->Build());
  }
  std::filesystem::remove_all(nav->cacheFolder);
  state.counters["polygons"] = nav->PolygonCount();
}
BENCHMARK(BM_LoadTownMesh)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CrowdUpdate(benchmark::State& state) {
  Silence();
  eng::World world;
  auto* nav = world.AddSystem<eng::NavMeshSystem>();
  BuildTown(world);
  nav->Build();
  std::vector<eng::NavMeshAgent*> agents;
  unsigned seed = 11;
  for (int i = 0; i < state.range(0); ++i) {
    auto* o = world.CreateObject("Walker");
    o->transform()->SetPosition(StreetPoint(seed));
    auto* a = o->AddComponent<eng::NavMeshAgent>();
    a->speed = 2.2f;
    a->SetDestination(StreetPoint(seed));
    agents.push_back(a);
  }
  const float dt = 1.0f / 60;
  // One simulated second outside the timing, so the agents are under way when measurement starts.
  for (int i = 0; i < 60; ++i) nav->FrameUpdate(dt);
  for (auto _ : state) {
    nav->FrameUpdate(dt);
    for (auto* a : agents) {
      // Arrived agents get a new target to keep the crowd moving. The pending check comes first,
      // so the distance is read only once a path is ready.
      if (!a->pathPending() && a->remainingDistance() < 0.5f) a->SetDestination(StreetPoint(seed));
    }
  }
  int walking = 0;
  for (auto* a : agents) walking += glm::length(a->velocity()) > 1.0f;
  state.counters["agents"] = double(state.range(0));
  state.counters["walking"] = walking;
}
BENCHMARK(BM_CrowdUpdate)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
