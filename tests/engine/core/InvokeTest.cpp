/*
 * Schedules member functions on a component and runs the world past their due times, checking that
 * they survive disabling, stop on cancel or destruction, and follow scaled time.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/WorldTest.h"

namespace {

struct Spawner : eng::Component {
  int spawned = 0;
  int ticks = 0;
  void Spawn() { ++spawned; }
  void Tick() { ++ticks; }
};

using InvokeTest = test::WorldTest;

TEST_F(InvokeTest, RunsAfterTheDelayEvenWhileDisabled) {
  auto* s = world->CreateObject("s")->AddComponent<Spawner>();
  s->Invoke(&Spawner::Spawn, 1.0f);
  s->SetEnabled(false);
  EXPECT_TRUE(s->IsInvoking(&Spawner::Spawn));
  EXPECT_FALSE(s->IsInvoking(&Spawner::Tick));
  // 0.9 and then 0.2 more seconds bracket the due time of 1.0.
  world->RunSeconds(0.9f);
  EXPECT_EQ(s->spawned, 0);
  world->RunSeconds(0.2f);
  EXPECT_EQ(s->spawned, 1);
  EXPECT_FALSE(s->IsInvoking(&Spawner::Spawn));
}

TEST_F(InvokeTest, CancelRepeatAndTimeScale) {
  auto* s = world->CreateObject("s")->AddComponent<Spawner>();
  s->InvokeRepeating(&Spawner::Tick, 0.5f, 0.5f);
  s->Invoke(&Spawner::Spawn, 0.5f);
  s->CancelInvoke(&Spawner::Spawn);
  // Ticks fall at 0.5, 1.0 and 1.5; the extra 0.01 puts the third clearly inside the run.
  world->RunSeconds(1.51f);
  EXPECT_EQ(s->ticks, 3);
  EXPECT_EQ(s->spawned, 0);
  eng::Time::SetTimeScale(0);
  world->RunSeconds(2.0f);
  EXPECT_EQ(s->ticks, 3);
  eng::Time::SetTimeScale(1);
  // With no function named it cancels the repeating Tick as well; otherwise the next second would
  // add more ticks.
  s->CancelInvoke();
  world->RunSeconds(1.0f);
  EXPECT_EQ(s->ticks, 3);
}

TEST_F(InvokeTest, DiesWithTheObject) {
  auto* o = world->CreateObject("s");
  auto* s = o->AddComponent<Spawner>();
  s->Invoke(&Spawner::Spawn, 0.1f);
  world->Destroy(o);
  world->RunSeconds(0.5f);  // would touch freed memory if it ran (the sanitizer run checks)
}

}  // namespace
