// Cost of the widget layer: building the draw list, and a frame in which the
// pointer moves over a HUD (hover hit test each frame), in a world that also
// holds many non-UI objects.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr int kSceneObjects = 3000;

/// A world with kSceneObjects plain objects and a canvas of `buttons` buttons (image + label) in panels of 10.
struct HudWorld {
  eng::World world;
  eng::InputSystem* input = world.AddSystem<eng::InputSystem>();
  eng::UiSystem* ui = world.AddSystem<eng::UiSystem>();

  explicit HudWorld(int buttons) {
    for (int i = 0; i < kSceneObjects; ++i) world.CreateObject("prop");
    auto* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    eng::SceneObject* panel = nullptr;
    for (int i = 0; i < buttons; ++i) {
      if (i % 10 == 0) {
        panel = world.CreateObject("Panel");
        panel->transform()->SetParent(canvas->transform(), false);
        panel->AddComponent<eng::UiRect>()->Stretch();
      }
      auto* b = world.CreateObject("Button");
      b->transform()->SetParent(panel->transform(), false);
      auto* r = b->AddComponent<eng::UiRect>();
      r->anchoredPosition = {float(i % 40) * 30 - 600, float(i / 40) * 30 - 300};
      r->sizeDelta = {28, 28};
      auto* button = b->AddComponent<eng::Button>();
      button->targetGraphic = b->AddComponent<eng::Image>();
      auto* label = world.CreateObject("Label");
      label->transform()->SetParent(b->transform(), false);
      label->AddComponent<eng::Text>()->text = "<color=red>7</color> coins";
    }
  }
};

void BM_UiDrawList(benchmark::State& state) {
  eng::Log::SetEchoToStderr(false);
  HudWorld hud(int(state.range(0)));
  size_t items = 0;
  for (auto _ : state) {
    auto list = hud.ui->BuildDrawList();
    items = list.size();
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["items"] = double(items);
}
BENCHMARK(BM_UiDrawList)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_UiFrameWithDrag(benchmark::State& state) {
  eng::Log::SetEchoToStderr(false);
  HudWorld hud(int(state.range(0)));
  hud.input->SetMouseButton(0, true);
  hud.world.Frame(0.02f);
  float x = 0;
  for (auto _ : state) {
    x = x > 1200 ? 0 : x + 7;
    hud.input->SetPointerPosition({x, 360});
    hud.world.Frame(0.02f);
  }
}
BENCHMARK(BM_UiFrameWithDrag)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
