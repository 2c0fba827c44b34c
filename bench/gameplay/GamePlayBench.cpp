// Cost of "GamePlay" with customers in the shop: one frame with one physics step, and one
// frame without, as the number of customers grows (the customer limit raised for the run), with
// the street traffic off; the same two frames with every town job broken (its effects, sounds,
// markers and loose pieces live) and all the garbage spawned; then with 3 customers and cars and
// pedestrians held at fixed numbers, and what each added car and pedestrian costs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/JsonFile.h"
#include "engine/io/PrefStore.h"
#include "engine/runtime/EngineSystems.h"
#include "game/Ai_System/Ai_Manager.h"
#include "game/Ai_System/SampleAi.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Traffic/CarMover.h"
#include "game/Traffic/HumanTraffic.h"
#include "game/Traffic/TrafficManager.h"
#include "game/barbershop/BarberShopManager.h"
#include "game/Scripts/Managers/UiManager.h"
#include "game/barbershop/ManHead.h"
#include "game/townjobs/ElectricityBox.h"
#include "game/townjobs/FireHydrant.h"
#include "game/townjobs/Garbage.h"
#include "game/townjobs/PipeSystem.h"
#include "engine/ui/Button.h"
#include "game/barbershop/MouseBehaviour.h"
#include "engine/render/Camera.h"
#include "scenes/SceneRegistry.h"

namespace {

// A layout with every point of a group owned (design 0).
void SeedLayout(FurnitureType group, int points) {
  eng::Json entries = eng::Json::array();
  for (int i = 0; i < points; ++i) entries.push_back({{"designNumber", 0}, {"haveFurniture", true}});
  eng::JsonFile::Write(BarberShopManager::LayoutFile(group), {{"furnituresPlacing", entries}});
}

struct ShopRun {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "fs-gameplay-bench";
  std::unique_ptr<eng::World> world;

  explicit ShopRun(int customers) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    eng::DataFolder::SetOverride(dir);
    SeedLayout(FurnitureType::Chair, 3);
    SeedLayout(FurnitureType::Couch, 2);
    eng::Prefs::Store().Open(dir / eng::Prefs::kFileName);
    eng::Prefs::SetInt("FirstTimeDataSave", 1);
    eng::Prefs::SetInt("TutorailOnce", 5);
    world = std::make_unique<eng::World>();
    eng::InstallEngineSystems(*world);
    scenes::RegisterScenes(*world);
    world->LoadScene("GamePlay");
    traffic = world->FindObject("TrafficManager")->GetComponent<TrafficManager>();
    HoldTraffic(0, 0);
    world->RunFrames(30);
    auto* spawner = Ai_Manager::instance.Get();
    auto* gm = Vesk::GameManager::instance.Get();
    if (!spawner || !gm || spawner->wayPoints.empty()) return;
    spawner->maxCustomers = customers;
    // More seats than the shop has: extra places on the shop floor next to the real ones.
    for (size_t i = 0; spawner->wayPoints.size() < size_t(customers); ++i) {
      eng::Transform* seat = spawner->wayPoints[i % spawner->wayPoints.size()].Get();
      auto* extra = world->CreateObject("ExtraSeat");
      extra->transform()->SetPosition(seat->position() + eng::Vec3(0.6f * float(i % 5), 0, 0.6f * float(i / 5 % 4)));
      spawner->wayPoints.push_back(extra->transform());
    }
    gm->shopOpen = true;
    // One customer every 3 s; then let them reach their seats.
    for (int frame = 0; frame < 60 * 3 * (customers + 2) && spawner->currentAi_s.size() < size_t(customers); ++frame) {
      world->RunFrames(1);
    }
    world->RunFrames(60 * 10);
    // The first seated customer in a chair is served: barber mode, as the player would start it.
    for (ManHead* head : world->FindComponents<ManHead>()) {
      if (head->sampleAi) {
        head->DoTask();
        break;
      }
    }
    world->RunFrames(60);
  }
  ~ShopRun() {
    world.reset();
    eng::DataFolder::ClearOverride();
    std::filesystem::remove_all(dir);
  }
  size_t Customers() const {
    auto* spawner = Ai_Manager::instance.Get();
    return spawner ? spawner->currentAi_s.size() : 0;
  }
  /// From now on cars and pedestrians are spawned only by Refill, up to these numbers.
  void HoldTraffic(int cars, int pedestrians) {
    traffic->CancelInvoke();
    traffic->startTrafficSpawn = traffic->startPublicSpawn = false;
    traffic->maxTraffic = cars;
    traffic->maxPublic = pedestrians;
    for (auto* car : world->FindComponents<CarMover>()) eng::Destroy(car->gameObject());
    for (auto* walker : world->FindComponents<HumanTraffic>()) eng::Destroy(walker->gameObject());
  }
  /// At most one car and one pedestrian more, each where the manager puts it; true when one came.
  bool Refill() {
    bool spawned = false;
    if (traffic->currentTraffic < traffic->maxTraffic) {
      traffic->startTrafficSpawn = true;
      traffic->SpawnCarsTraffic();
      spawned = true;
    }
    if (traffic->currentPublic < traffic->maxPublic) {
      traffic->startPublicSpawn = true;
      traffic->SpawnHumanTraffic();
      spawned = true;
    }
    // Only Refill spawns: its calls leave no timers behind.
    traffic->startTrafficSpawn = traffic->startPublicSpawn = false;
    traffic->CancelInvoke();
    return spawned;
  }
  /// Fills the traffic one car and one pedestrian every half second (so that cars on one route
  /// do not start inside each other), then lets it run for 5 s.
  void FillTraffic(int cars, int pedestrians) {
    HoldTraffic(cars, pedestrians);
    while (Refill()) world->RunFrames(30);
    world->RunFrames(300);
  }

  TrafficManager* traffic = nullptr;
};

/// The box and the pipeline broken at once, the hydrant through its call; then the garbage let in.
void BreakEveryJob(eng::World& world) {
  for (auto* box : world.FindComponents<ElectricityBox>()) box->SetupMiniGame();
  for (auto* pipes : world.FindComponents<PipeSystem>()) pipes->SetupMiniGame();
  for (auto* hydrant : world.FindComponents<FireHydrant>()) hydrant->Init(0);
  world.RunFrames(5);
  if (auto* gm = Vesk::GameManager::instance.Get(); gm && gm->UI) {
    gm->UI->phoneAlert->onClick.Invoke();
    world.RunFrames(160);
    gm->UI->doneBTN->onClick.Invoke();
  }
  world.RunFrames(60 * 12);
}

void BM_GamePlayFrameWithPhysicsStep(benchmark::State& state) {
  eng::Log::SetEchoToStderr(false);
  ShopRun run(int(state.range(0)));
  for (auto _ : state) run.world->Frame(0.02f);  // exactly one physics step and one frame
  state.counters["customers"] = double(run.Customers());
}

void BM_GamePlayFrameOnly(benchmark::State& state) {
  eng::Log::SetEchoToStderr(false);
  ShopRun run(int(state.range(0)));
  run.world->Frame(0.01f);
  for (auto _ : state) {
    run.world->Frame(0.0001f);  // no physics step falls due
  }
  state.counters["customers"] = double(run.Customers());
}

void BM_GamePlayJobsFrameWithPhysicsStep(benchmark::State& state) {
  eng::Log::SetEchoToStderr(false);
  ShopRun run(3);
  BreakEveryJob(*run.world);
  for (auto _ : state) run.world->Frame(0.02f);
  state.counters["garbage"] = double(run.world->FindComponents<Garbage>().size());
}

void BM_GamePlayJobsFrameOnly(benchmark::State& state) {
  eng::Log::SetEchoToStderr(false);
  ShopRun run(3);
  BreakEveryJob(*run.world);
  run.world->Frame(0.01f);
  for (auto _ : state) run.world->Frame(0.0001f);
  state.counters["garbage"] = double(run.world->FindComponents<Garbage>().size());
}

/// A scissors cut in barber mode: the seated customer's hair locks sliced by a level line
/// across the barber camera's view, and the frame it happens in. Between cuts (untimed) the
/// pieces go and the locks come back whole.
void BM_GamePlayScissorsCutFrame(benchmark::State& state) {
  eng::Log::SetEchoToStderr(false);
  ShopRun run(3);
  MouseBehaviour* scissors = nullptr;
  for (MouseBehaviour* m : run.world->FindComponents<MouseBehaviour>()) scissors = m;
  auto* gm = Vesk::GameManager::instance.Get();
  if (!scissors || !scissors->cam || !gm) {
    state.SkipWithError("no scissors in barber mode");
    return;
  }
  scissors->removeCutTargets = false;
  std::vector<eng::Ref<eng::SceneObject>> locks;
  for (kit::CutTarget* target : kit::CutterBase::ActiveSceneTargets()) {
    if (target->isCutting) locks.emplace_back(target->gameObject());
  }
  const float depth = scissors->cam->nearClipPlane + 0.05f;
  for (auto _ : state) {
    state.PauseTiming();
    for (auto& piece : gm->createdObj) run.world->Destroy(piece.Get());
    gm->createdObj.clear();
    for (auto& lock : locks) lock->SetActive(true);
    run.world->Frame(0.0001f);
    state.ResumeTiming();
    scissors->Cut({400, 215, depth}, {880, 215, depth});
    run.world->Frame(0.02f);
  }
  state.counters["locks"] = double(locks.size());
  state.counters["pieces"] = double(gm->createdObj.size());
}

// 3 customers, and the cars and pedestrians of the arguments kept alive: a car or pedestrian
// that goes is replaced outside the timing.
void BM_GamePlayFrameWithTraffic(benchmark::State& state) {
  eng::Log::SetEchoToStderr(false);
  ShopRun run(3);
  run.FillTraffic(int(state.range(0)), int(state.range(1)));
  double cars = 0, pedestrians = 0;
  for (auto _ : state) {
    run.world->Frame(0.02f);
    cars += run.traffic->currentTraffic;
    pedestrians += run.traffic->currentPublic;
    if (run.traffic->currentTraffic < state.range(0) || run.traffic->currentPublic < state.range(1)) {
      state.PauseTiming();
      run.Refill();
      state.ResumeTiming();
    }
  }
  state.counters["customers"] = double(run.Customers());
  state.counters["cars"] = cars / double(state.iterations());
  state.counters["pedestrians"] = pedestrians / double(state.iterations());
}

BENCHMARK(BM_GamePlayFrameWithPhysicsStep)->Arg(3)->Arg(10)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GamePlayFrameOnly)->Arg(3)->Arg(10)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GamePlayJobsFrameWithPhysicsStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GamePlayJobsFrameOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GamePlayScissorsCutFrame)->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GamePlayFrameWithTraffic)
    ->ArgNames({"cars", "pedestrians"})
    ->Args({0, 0})
    ->Args({10, 0})
    ->Args({0, 5})
    ->Args({10, 5})
    ->Unit(benchmark::kMicrosecond);

/// The console report, and after it the cost of one car and of one pedestrian, from the
/// traffic rows: (frame with 10 cars - frame without) / 10, (with 5 pedestrians - without) / 5.
class TrafficCostReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) frameMicros[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintCosts() const {
    const auto at = [this](const char* args) {
      const auto it = frameMicros.find(std::string("BM_GamePlayFrameWithTraffic/") + args);
      return it == frameMicros.end() ? -1.0 : it->second;
    };
    const double none = at("cars:0/pedestrians:0"), cars = at("cars:10/pedestrians:0"),
                 walkers = at("cars:0/pedestrians:5"), full = at("cars:10/pedestrians:5");
    if (none < 0 || cars < 0 || walkers < 0 || full < 0) return;
    std::cout << "GamePlay frame with 3 customers: " << none << " us without traffic, " << full
              << " us with full traffic (10 cars, 5 pedestrians)\n"
              << "cost per added car: " << (cars - none) / 10 << " us, per added pedestrian: " << (walkers - none) / 5
              << " us\n";
  }

 private:
  std::map<std::string, double> frameMicros;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TrafficCostReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintCosts();
  benchmark::Shutdown();
  return 0;
}
