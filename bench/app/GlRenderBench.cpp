// Whole frames in a real window (run under xvfb-run on a machine without a
// display): a grid of a few thousand lit cubes at each quality level, and the
// sandbox scene at 1280x720 on quality 0. Each iteration is one frame: engine
// step, collection, GL drawing and the buffer swap; vsync is off.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/WindowApp.h"
#include "app/render/RenderSystem.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "scenes/SandboxScene.h"

namespace {

constexpr int kGridSide = 55;  // 3025 cubes

void BuildGrid(eng::World& world, eng::Scene&) {
  auto* camera = world.CreateObject("Camera");
  camera->tag = "MainCamera";
  camera->transform()->SetPosition({0, 30, -45});
  camera->transform()->LookAt({0, 0, 0});
  camera->AddComponent<eng::Camera>()->farClipPlane = 200;
  auto* sun = world.CreateObject("Sun");
  sun->transform()->SetEulerAngles({50, -30, 0});
  sun->AddComponent<eng::Light>()->shadows = true;
  eng::MeshPtr box = eng::MeshFactory::Box({0.8f, 0.8f, 0.8f});
  eng::MaterialPtr materials[3];
  const eng::Color colors[3] = {{0.8f, 0.3f, 0.2f}, {0.2f, 0.6f, 0.3f}, {0.3f, 0.4f, 0.8f}};
  for (int i = 0; i < 3; ++i) {
    materials[i] = std::make_shared<eng::Material>();
    materials[i]->color = colors[i];
  }
  for (int z = 0; z < kGridSide; ++z) {
    for (int x = 0; x < kGridSide; ++x) {
      auto* o = world.CreateObject("Cube");
      o->transform()->SetPosition({float(x - kGridSide / 2), 0.4f, float(z - kGridSide / 2) * 0.6f});
      o->AddComponent<eng::MeshFilter>(box);
      o->AddComponent<eng::MeshRenderer>()->SetMaterial(materials[(x + z) % 3]);
    }
  }
}

// Opened by the first benchmark and closed before main returns: the world must go while the
// engine's function-local registries (canvases, touch controls) still exist.
std::unique_ptr<app::WindowApp> window;
bool windowTried = false;

app::WindowApp* Window() {
  if (!windowTried) {
    windowTried = true;
    window = std::make_unique<app::WindowApp>();
    app::WindowConfig config;
    config.vsync = false;
    if (!window->Open(config)) window.reset();
  }
  return window.get();
}

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

void RunFrames(benchmark::State& state, const char* scene, int quality) {
  app::WindowApp* app = Window();
  if (!app) {
    state.SkipWithError("no window: run under xvfb-run");
    return;
  }
  app->World().RegisterScene("Bench.Grid", BuildGrid);
  app->World().LoadScene(scene);
  eng::QualitySettings::SetQualityLevel(quality);
  for (int i = 0; i < 3; ++i) {  // warm-up: uploads and buffer allocation
    app->Frame(1.0f / 60);
    app->Present();
  }
  const double cpuStart = ProcessCpuMs();
  for (auto _ : state) {
    app->Frame(1.0f / 60);
    app->Present();
  }
  // CPU time of every thread (the software rasteriser's too): steadier than wall time on a busy machine.
  state.counters["cpu_ms"] = (ProcessCpuMs() - cpuStart) / double(std::max<int64_t>(state.iterations(), 1));
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draws"] = app->Renderer().LastDrawCalls();
}

void BM_GridFrame(benchmark::State& state) { RunFrames(state, "Bench.Grid", int(state.range(0))); }
BENCHMARK(BM_GridFrame)->ArgName("quality")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_SandboxFrame(benchmark::State& state) { RunFrames(state, scenes::kSandboxScene, 0); }
BENCHMARK(BM_SandboxFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The game's start scene, as `make play` shows it.
void BM_GamePlayFrame(benchmark::State& state) { RunFrames(state, "GamePlay", int(state.range(0))); }
BENCHMARK(BM_GamePlayFrame)->ArgName("quality")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  window.reset();
  return 0;
}
