// Cost of advancing many tweens for one frame, and of one typed-text write.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TypedText.h"

namespace {

struct Value : eng::Component {
  float v = 0;
};

void BM_TweenFrameUpdate(benchmark::State& state) {
  eng::Log::SetEchoToStderr(false);
  eng::World world;
  auto* system = world.AddSystem<eng::TweenSystem>();
  for (int i = 0; i < state.range(0); ++i) {
    auto* t = world.CreateObject("o")->transform();
    // Half the tweens take the transform path and half the getter and setter path; a duration of
    // 1e9 keeps them from finishing while timed.
    if (i % 2) {
      eng::Tweens::Move(t, {1, 2, 3}, 1e9f);
    } else {
      auto* c = t->gameObject()->AddComponent<Value>();
      eng::Tweens::To(c, [c] { return c->v; }, [c](float x) { c->v = x; }, 1, 1e9f);
    }
  }
  // Calls the system directly, so the rest of a world frame is not counted.
  for (auto _ : state) system->FrameUpdate(1.0f / 60.0f);
  state.counters["tweens"] = double(state.range(0));
}
BENCHMARK(BM_TweenFrameUpdate)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_TypedTextWrite(benchmark::State& state) {
  // Mixes tags, a line break and characters of several UTF-8 bytes, so glyph count and byte count
  // differ.
  eng::TypedText text("You can sell this garbage \n for <color=green>105</color> coins... <b>Zoë café 👍</b>", true);
  int n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(text.Typed(n));
    // Runs from 0 to GlyphCount() inclusive, then starts over.
    n = (n + 1) % (text.GlyphCount() + 1);
  }
}
BENCHMARK(BM_TypedTextWrite);

}  // namespace

BENCHMARK_MAIN();
