// Cost of mixing one 512-frame audio callback with many resampled voices.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSynth.h"

namespace {

void BM_Mix512(benchmark::State& state) {
  eng::AudioMixer mixer(48000);
  auto music = eng::AudioSynth::Melody({.voices = {{.notes = {{60, 1}, {64, 1}, {67, 1}, {72, 1}}}}});
  auto stereo = std::make_shared<eng::AudioClip>("stereo", 2, 44100, std::vector<float>(2 * 44100, 0.1f));
  const auto emitter = mixer.CreateEmitter(0.8f);
  for (int i = 0; i < state.range(0); ++i) mixer.Play({i % 2 ? music : stereo, emitter, 0.5f, true});
  std::vector<float> out(2 * 512);
  for (auto _ : state) {
    mixer.Mix(out.data(), 512);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["voices"] = double(state.range(0));
  // Share of a callback's real-time budget (512 frames at 48 kHz is 10.7 ms) is printed by the time column.
}
BENCHMARK(BM_Mix512)->Arg(8)->Arg(32)->Arg(128)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
