// Plays the whole game with seeded random input for a given amount of game time and checks
// it as it goes (see PlayChecks); also that resident memory stays flat after a warm-up in each scene.
//   fs_randomplay [--seed N] [--seconds S] [--data-dir DIR] [--warmup S] [--memory-margin-mb M]
// Without --data-dir the run plays a new game in a fresh temporary folder, removed at the end;
// with it, the game in DIR goes on. Exit code 0 when every check held, 1 otherwise, 2 on bad options.
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AppWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "kits/services/LinkOpener.h"
#include "tests/randomplay/PlayChecks.h"
#include "tests/randomplay/RandomPlayer.h"

namespace {

struct Options {
  uint32_t seed = 1;
  double seconds = 180;
  double warmup = 30;
  double memoryMarginMb = 8;
  std::string dataDir;
};

template <class T>
bool ParseValue(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

std::optional<Options> Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const std::string value = argv[++i];
    bool ok = true;
    if (arg == "--seed") {
      ok = ParseValue(value, o.seed);
    } else if (arg == "--seconds") {
      ok = ParseValue(value, o.seconds) && o.seconds > 0;
    } else if (arg == "--warmup") {
      ok = ParseValue(value, o.warmup) && o.warmup >= 0;
    } else if (arg == "--memory-margin-mb") {
      ok = ParseValue(value, o.memoryMarginMb) && o.memoryMarginMb >= 0;
    } else if (arg == "--data-dir") {
      o.dataDir = value;
    } else {
      ok = false;
    }
    if (!ok) return std::nullopt;
  }
  return o;
}

/// Resident memory of this process in MB.
double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// Sanitizers keep freed memory in quarantine, so resident memory only says something without them.
constexpr bool kSanitized =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
    __has_feature(address_sanitizer);
#else
    false;
#endif

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = Parse(argc, argv);
  if (!options) {
    std::fputs("usage: fs_randomplay [--seed N] [--seconds S] [--data-dir DIR] [--warmup S] [--memory-margin-mb M]\n",
               stderr);
    return 2;
  }
  std::filesystem::path temporary;
  app::AppOptions appOptions;
  appOptions.dataDir = options->dataDir;
  if (appOptions.dataDir.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "fs-randomplay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::perror("fs_randomplay: mkdtemp");
      return 2;
    }
    appOptions.dataDir = temporary = pattern;
  }

  eng::Log::SetEchoToStderr(false);
  // Links the player taps are counted, never opened in a browser.
  long linksOpened = 0;
  kit::LinkOpener::SetLauncher([&](const std::vector<std::string>&) { return ++linksOpened > 0; });
  eng::Random::Seed(options->seed);
  app::OpenDataFolder(appOptions);
  int failures = 0;
  {
    eng::World world;
    app::PrepareWorld(world);
    auto* player = world.AddSystem<randomplay::RandomPlayer>(options->seed);
    // A player who declines consent hears from the ad wrapper at error level, as it is meant to.
    const std::vector<std::string> expectedErrors{"Cannot initialize Google Mobile Ads SDK. Consent not obtained."};
    randomplay::PlayChecks checks(expectedErrors, {});
    const std::string scene = app::SceneToStart(appOptions);
    if (!world.LoadScene(scene)) return 2;

    const double frameTime = world.settings().fixedFrameTime;
    const long frames = std::lround(options->seconds / frameTime);
    // The warm-up starts again whenever a scene is loaded for the first time: its first load
    // fills caches (navigation mesh, meshes, fonts) that later loads reuse.
    const long warmupFrames = std::lround(options->warmup / frameTime);
    size_t scenesSeen = 0;
    long warmupEnd = warmupFrames;
    std::optional<double> memoryAfterWarmup;
    long memoryFrame = 0;
    for (long f = 1; f <= frames; ++f) {
      world.RunFrames(1);
      checks.AfterFrame(world, f);
      if (player->sceneLoads().size() != scenesSeen) {
        scenesSeen = player->sceneLoads().size();
        warmupEnd = f + warmupFrames;
        memoryAfterWarmup.reset();
      }
      if (f == warmupEnd) {
        memoryAfterWarmup = ResidentMb();
        memoryFrame = f;
      }
    }
    const double memoryAtEnd = ResidentMb();
    world.Quit();

    std::printf("seed %u: %g s of game time (%ld frames) from %s\n", options->seed, options->seconds, frames,
                scene.c_str());
    std::printf("scene loads:");
    for (const auto& [name, n] : player->sceneLoads()) std::printf(" %s %d,", name.c_str(), n);
    std::printf("\nmoves:");
    for (const auto& [kind, n] : player->moves()) std::printf(" %s %ld,", kind.c_str(), n);
    std::printf("\nwidgets tapped:");
    for (const std::string& w : player->widgetsTapped()) std::printf(" %s", w.c_str());
    std::printf("\nlinks opened: %ld, objects visited: %zu different\n", linksOpened, player->objectsVisited().size());
    const auto& coins = checks.coins();
    std::printf("coins: %d at the start, +%lld in %ld credits, -%lld in %ld debits, %d at the end\n", coins.start,
                coins.credited, coins.credits, coins.debited, coins.debits, checks.balance());
    std::printf("peaks: %zu objects, %d customers, %d cars, %d pedestrians\n", checks.peakObjects(),
                checks.peakCustomers(), checks.peakCars(), checks.peakPedestrians());
    std::printf("log: %zu error lines (expected ones included), %ld warnings\n", checks.errorLines().size(),
                checks.warnings());
    std::map<std::string, int> errorCounts;
    for (const std::string& e : checks.errorLines()) ++errorCounts[e];
    for (const auto& [text, n] : errorCounts) std::printf("  error line (%d times): %s\n", n, text.c_str());
    std::vector<std::string> failed = checks.failures();
    if (!memoryAfterWarmup) {
      std::printf("memory: %.1f MB at the end; not checked, the run ended within %g s of a scene's first load\n",
                  memoryAtEnd, options->warmup);
    } else {
      std::printf("memory: %.1f MB at frame %ld (%g s after the last first load of a scene), %.1f MB at the end\n",
                  *memoryAfterWarmup, memoryFrame, options->warmup, memoryAtEnd);
      if (!kSanitized && memoryAtEnd - *memoryAfterWarmup > options->memoryMarginMb) {
        char text[128];
        std::snprintf(text, sizeof text, "memory grew by %.1f MB after the warm-up, more than %g MB",
                      memoryAtEnd - *memoryAfterWarmup, options->memoryMarginMb);
        failed.push_back(text);
      }
    }
    for (const std::string& f : failed) std::printf("FAILED: %s\n", f.c_str());
    failures = int(failed.size());
  }
  if (!temporary.empty()) std::filesystem::remove_all(temporary);
  return failures > 0 ? 1 : 0;
}
