// Cost of one frame of animators: walkers with six animated children and an
// any-state machine over four bools, a float and a trigger.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

// Gives a number of objects one shared controller and times World::Frame at 1/60 s while their
// bools change every 60 frames. kBools names both the parameters and the states, so one index
// picks a bool, its clip and its state. kParts likewise names both the keyed parts and the child
// objects. The bool changes happen inside the timed loop, so they count towards the result.
const char* kParts[] = {"Body", "Head", "ArmL", "ArmR", "LegL", "LegR"};
const char* kBools[] = {"Idle", "Walking", "Running", "Sitting"};

eng::AnimatorControllerPtr Walker() {
  auto c = std::make_shared<eng::AnimatorController>("walker");
  for (const char* b : kBools) c->AddParameter(b, eng::AnimatorParameterType::Bool);
  c->AddParameter("Speed", eng::AnimatorParameterType::Float);
  c->AddParameter("Wave", eng::AnimatorParameterType::Trigger);
  for (int s = 0; s < 4; ++s) {
    auto clip = std::make_shared<eng::AnimationClip>(kBools[s], 1.0f);
    for (const char* part : kParts) {
      for (int k = 0; k <= 4; ++k) {
        // The angle grows with the state index: Idle (s = 0) stays at 0, while Sitting (s = 3)
        // reaches 10 * 4 * 3 = 120 at the last key.
        clip->AddRotationKey(part, k * 0.25f, eng::Euler(float(10 * k * s), 0, 0));
        clip->AddPositionKey(part, k * 0.25f, {0, 0.1f * k, 0});
      }
    }
    int state = c->AddState(kBools[s], clip);
    c->AddAnyStateTransition(state).When(kBools[s], eng::AnimatorConditionMode::If).CrossFade(0.2f);
  }
  return c;
}

void BM_AnimatorFrame(benchmark::State& state) {
  eng::Log::SetEchoToStderr(false);
  eng::World world;
  world.AddSystem<eng::AnimatorSystem>();
  auto controller = Walker();
  std::vector<eng::Animator*> animators;
  for (int i = 0; i < state.range(0); ++i) {
    auto* o = world.CreateObject("walker");
    for (const char* part : kParts) world.CreateObject(part)->transform()->SetParent(o->transform());
    auto* a = o->AddComponent<eng::Animator>();
    a->SetController(controller);
    animators.push_back(a);
  }
  long frame = 0;
  for (auto _ : state) {
    // Every animator changes state once a second, so fades run part of the time.
    if (frame++ % 60 == 0) {
      for (size_t i = 0; i < animators.size(); ++i) {
        // frame is already incremented here, so passes 0 and 60 give 0 and 1: animator 0 goes from
        // Idle to Walking. Adding 3 modulo 4 picks the previous bool, which leaves one true per
        // animator.
        animators[i]->SetBool(kBools[(frame / 60 + i) % 4], true);
        animators[i]->SetBool(kBools[(frame / 60 + i + 3) % 4], false);
      }
    }
    world.Frame(1.0f / 60);
  }
  state.counters["animators"] = double(state.range(0));
}
BENCHMARK(BM_AnimatorFrame)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
