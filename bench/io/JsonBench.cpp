// Reading and writing wide JSON objects: every reader must stay linear in its input, however many
// keys one object holds (prefs.json, the layout files, settings, the remote GameData body).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/JsonFile.h"
#include "engine/io/PrefStore.h"

namespace {

/// {"k0": 0, "k1": 1, ...} with n keys.
std::string WideObject(int64_t n) {
  std::string text = "{";
  for (int64_t i = 0; i < n; ++i) text += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": " + std::to_string(i);
  return text + "}";
}

std::filesystem::path TempFile(const char* name) {
  return std::filesystem::temp_directory_path() / ("fs-jsonbench-" + std::to_string(getpid()) + "-" + name);
}

void BM_ParseWideObject(benchmark::State& state) {
  const std::string text = WideObject(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(eng::JsonFile::Parse(text));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ParseWideObject)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The largest body the remote config endpoint may send (4 MiB), all of it one object's keys.
void BM_ParseRemoteBody4MiB(benchmark::State& state) {
  std::string text = "{\"isTimerAd\": true";
  for (int i = 0; text.size() < (4u << 20) - 32; ++i) text += ", \"k" + std::to_string(i) + "\": " + std::to_string(i);
  text += "}";
  for (auto _ : state) benchmark::DoNotOptimize(eng::JsonFile::Parse(text));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ParseRemoteBody4MiB)->Unit(benchmark::kMillisecond)->Iterations(1);

// prefs.json with n integer keys: the start-up read, then a save of them all.
void BM_PrefStoreOpen(benchmark::State& state) {
  eng::Log::SetEchoToStderr(false);
  const auto file = TempFile("prefs.json");
  eng::AtomicFile::Write(file, "{\"int\": " + WideObject(state.range(0)) + ", \"float\": {}, \"string\": {}}");
  for (auto _ : state) {
    eng::PrefStore store;
    store.Open(file);
    benchmark::DoNotOptimize(store.GetInt("k1"));
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_PrefStoreOpen)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PrefStoreSave(benchmark::State& state) {
  eng::Log::SetEchoToStderr(false);
  const auto file = TempFile("prefs-save.json");
  eng::PrefStore store;
  store.Open(file);
  for (auto _ : state) {
    state.PauseTiming();
    for (int64_t i = 0; i < state.range(0); ++i) store.SetInt("k" + std::to_string(i), int(i));
    state.ResumeTiming();
    store.Save();
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_PrefStoreSave)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
