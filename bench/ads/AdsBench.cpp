// The ad layer on its local services: the cost of a frame with every format loaded (the
// banner and the MREC on screen), beside an empty frame; and the process's memory and the
// world's object count after 1,000 interstitials shown and closed, which must not grow.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PrefStore.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/ui/UiSystem.h"
#include "game/Scripts/Ads/AdmobAdsManager.h"
#include "game/Scripts/Ads/AdsManager.h"
#include "kits/services/ServiceSettings.h"
#include "kits/services/Services.h"
#include "scenes/services/AdServices.h"

namespace {

// Drops each line, so messages logged during a run do not pile up in the memory being measured.
class Quiet final : public eng::LogSink {
 public:
  void Write(eng::LogLevel, std::string_view) override {}
};

// A world ready for measuring, with or without the ad layer. The data folder, prefs and service
// settings are put in place before the world and its services are created, so that start-up
// already reads them.
struct AdRun {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "fs-ads-bench";
  std::unique_ptr<eng::World> world;
  Quiet quiet;

  explicit AdRun(bool withAds) {
    eng::Log::AddSink(&quiet);
    eng::Log::SetEchoToStderr(false);
    // Starts from an empty folder, so prefs saved by an earlier run cannot change this one.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    eng::DataFolder::SetOverride(dir);
    eng::Prefs::Store().Open(dir / eng::Prefs::kFileName);
    kit::ServiceSettings settings;
    settings.consentRequired = false;
    // With no load delay, the formats have the 30 frames below to become ready.
    settings.adLoadSeconds = 0;
    kit::ServiceSettings::Set(settings);
    world = std::make_unique<eng::World>();
    eng::InstallEngineSystems(*world);
    // The flag is captured by value because the world keeps this function beyond the constructor's
    // parameter. Both variants create the camera, so the ad layer is what sets them apart.
    world->RegisterScene("AdBench", [withAds](eng::World& w, eng::Scene&) {
      w.CreateObject("Camera");
      if (!withAds) return;
      scenes::MakeAdServices(w);
      scenes::AddAdSceneParts(w);
      scenes::StartServicesBootOnce();
    });
    world->LoadScene("AdBench");
    world->RunFrames(30);
    if (withAds) Wrapper()->ShowMrecAd();
    world->RunFrames(10);
  }
  ~AdRun() {
    kit::Services::Reset();
    // Destroyed by hand while the sink is still registered, so lines logged during teardown still
    // have a live sink. Left to member order, quiet would go before world.
    world.reset();
    eng::Log::RemoveSink(&quiet);
  }
  // Valid only for a run with ads, since it goes through the manager's instance untested.
  AdmobAdsManager* Wrapper() const { return AdsManager::Instance->admobManager.Get(); }
  bool AllLoaded() const {
    const AdmobAdsManager* w = Wrapper();
    return w->_isAppOpenAdLoaded && w->_isBannerAdLoaded && w->_isMrecAdLoaded && w->_isInterstitialAdLoaded &&
           w->_isRewardedAdLoaded && w->_isRewardedInterstitialAdLoaded;
  }
};

// The second number in statm is the resident size in pages. With 4096-byte pages, 2500 pages give
// 2500 * 4 = 10000 KiB. If the file cannot be read, the result is 0.
long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void BM_FrameWithoutAds(benchmark::State& state) {
  // Built outside the loop, so set-up is not timed.
  AdRun run(false);
  for (auto _ : state) run.world->RunFrames(1);
}
BENCHMARK(BM_FrameWithoutAds)->Unit(benchmark::kMicrosecond);

void BM_FrameWithEveryFormatLoaded(benchmark::State& state) {
  AdRun run(true);
  // After this call the timed loop is not entered, so a half-loaded run gives an error instead of
  // a misleading time.
  if (!run.AllLoaded()) state.SkipWithError("not every format loaded");
  for (auto _ : state) run.world->RunFrames(1);
  state.counters["objects"] = double(run.world->ObjectCount());
}
BENCHMARK(BM_FrameWithEveryFormatLoaded)->Unit(benchmark::kMicrosecond);

// One show: the interstitial up, its close pressed, frames until the reload came back.
bool ShowAndClose(AdRun& run) {
  if (!AdsManager::Instance->ShowInterstitialAd()) return false;
  run.world->RunFrames(2);
  if (!run.world->GetSystem<eng::UiSystem>()->PressWidget("HouseAdClose")) return false;
  // Waits at most 10 frames for the reload and stops as soon as it is there, so a reload that
  // never comes yields false instead of an endless loop.
  for (int i = 0; i < 10 && !run.Wrapper()->IsInterstitialAvailable(); ++i) run.world->RunFrames(1);
  return run.Wrapper()->IsInterstitialAvailable();
}

void BM_ThousandFullScreenShows(benchmark::State& state) {
  AdRun run(true);
  for (auto _ : state) {
    // A first round lets every allocator pool reach its working size.
    for (int i = 0; i < 100; ++i) ShowAndClose(run);
    // Both baselines are taken after the warm-up, so first-time growth is not mistaken for a leak.
    const long before = ResidentKiB();
    const size_t objectsBefore = run.world->ObjectCount();
    int shown = 0;
    // A completed show adds 1 and a failed one 0, so "shown" reads 1000 only if each show closed
    // and reloaded. A lower count means the memory figures cover fewer shows.
    for (int i = 0; i < 1000; ++i) shown += ShowAndClose(run);
    state.counters["shown"] = shown;
    state.counters["rss_before_KiB"] = double(before);
    state.counters["rss_after_KiB"] = double(ResidentKiB());
    state.counters["objects_before"] = double(objectsBefore);
    state.counters["objects_after"] = double(run.world->ObjectCount());
  }
}
// One iteration already holds 1,100 shows, and a further one would overwrite the counters.
BENCHMARK(BM_ThousandFullScreenShows)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
