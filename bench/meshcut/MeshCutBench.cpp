// Cost of one cut as the mesh grows (about 1,000, 10,000 and 100,000 triangles): the plane
// slicer's Cutter::Cut and the cutting kit's synchronous cut, each with the pieces' objects
// made; then a batch of kit cuts on worker threads against the same batch done at once.
#include <benchmark/benchmark.h>

#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/EngineSystems.h"
#include "game/meshcutter/Cutter.h"
#include "kits/meshcut/CutterBase.h"

namespace {

/// A sphere of about n triangles (2 x rings x sides).
eng::MeshPtr SphereOf(int triangles) {
  const int sides = 4 * int(std::sqrt(float(triangles) / 8));
  return eng::MeshFactory::Sphere(1, triangles / (2 * sides), sides);
}

struct CutWorld {
  eng::World world;
  eng::MaterialPtr material = std::make_shared<eng::Material>();
  CutWorld() {
    eng::Log::SetEchoToStderr(false);
    eng::InstallEngineSystems(world);
  }
  /// Ends the frame, so that what the cuts replaced is freed.
  void Sweep() { world.RunFrames(1); }
};

void BM_CutterCut(benchmark::State& state) {
  CutWorld w;
  const eng::MeshPtr mesh = SphereOf(int(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto* o = w.world.CreateObject("Shape");
    o->AddComponent<eng::MeshFilter>(mesh);
    auto* skinned = o->AddComponent<eng::SkinnedMeshRenderer>();
    skinned->sharedMesh = mesh;
    skinned->SetMaterial(w.material);
    state.ResumeTiming();
    Cutter::Cut(o, {0, 0.1f, 0}, glm::normalize(eng::Vec3(0.3f, 1, 0.2f)));
    state.PauseTiming();
    w.world.Destroy(o);
    w.world.Destroy(w.world.FindObject("Shape - Lower Part"));
    w.Sweep();
    state.ResumeTiming();
  }
  state.counters["triangles"] = double(mesh->AllTriangles().size() / 3);
}

kit::CutTarget* KitTarget(CutWorld& w, const eng::MeshPtr& mesh) {
  auto* o = w.world.CreateObject("Shape");
  o->AddComponent<eng::MeshFilter>(mesh);
  o->AddComponent<eng::MeshRenderer>()->SetMaterial(w.material);
  return o->AddComponent<kit::CutTarget>();
}

void BM_KitCut(benchmark::State& state) {
  CutWorld w;
  auto* cutter = w.world.CreateObject("Cutter")->AddComponent<kit::CutterBase>();
  const eng::MeshPtr mesh = SphereOf(int(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    kit::CutTarget* target = KitTarget(w, mesh);
    state.ResumeTiming();
    cutter->Cut(target, {0, 0.1f, 0}, {0.3f, 1, 0.2f});
    state.PauseTiming();
    for (const char* piece : {"Shape_Lower", "Shape_Upper"}) w.world.Destroy(w.world.FindObject(piece));
    w.Sweep();
    state.ResumeTiming();
  }
  state.counters["triangles"] = double(mesh->AllTriangles().size() / 3);
}

/// Eight cuts of a 10,000-triangle sphere, asked in one frame: at once (arg 0), or on
/// that many workers, waiting for the per-frame step to hand the last one back.
void BM_KitBatch(benchmark::State& state) {
  CutWorld w;
  auto* cutter = w.world.CreateObject("Cutter")->AddComponent<kit::CutterBase>();
  cutter->useWorkers = state.range(0) > 0;
  cutter->workerCount = int(state.range(0));
  const eng::MeshPtr mesh = SphereOf(10000);
  constexpr int kCuts = 8;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<kit::CutTarget*> targets;
    for (int i = 0; i < kCuts; ++i) targets.push_back(KitTarget(w, mesh));
    state.ResumeTiming();
    for (int i = 0; i < kCuts; ++i) cutter->Cut(targets[size_t(i)], {0, 0.2f * float(i - 4) / 4, 0}, {0, 1, 0.1f});
    while (cutter->pendingCuts() > 0) {
      cutter->OnFrame();
      std::this_thread::yield();
    }
    state.PauseTiming();
    for (eng::SceneObject* o : w.world.RootObjects(w.world.ActiveScene()->id)) {
      if (o->name != "Cutter") w.world.Destroy(o);
    }
    w.Sweep();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_CutterCut)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitCut)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitBatch)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
