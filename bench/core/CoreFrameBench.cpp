// Cost of one core frame with many objects whose components use every step.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

struct Busy : eng::Component {
  float acc = 0;
  void OnPhysicsStep() override { acc += 0.5f; }
  void OnFrame() override { acc *= 0.99f; }
  void OnLateFrame() override { acc += 0.01f; }
};

void BM_CoreFrame(benchmark::State& state) {
  eng::Log::SetEchoToStderr(false);
  eng::World world;
  for (int i = 0; i < state.range(0); ++i) world.CreateObject("o")->AddComponent<Busy>();
  world.Frame(0.02f);
  for (auto _ : state) {
    world.Frame(0.02f);  // exactly one physics step plus one frame update
  }
  state.counters["objects"] = double(state.range(0));
}
BENCHMARK(BM_CoreFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
