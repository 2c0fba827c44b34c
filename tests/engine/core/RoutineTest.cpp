/*
 * Runs coroutines on a component and checks when each kind of wait lets them go on: scaled
 * seconds, real seconds, frames, physics steps and conditions. The routines of Waiter append marks
 * as they go, so the list shows the order in which they resumed. The remaining tests cover how
 * routines end: stopped by a call, or with the deactivation or destruction of their object.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/WorldTest.h"

namespace {

// Shared by routines that wait at the same time, so it can hold only the duration; each wait's
// progress has to be kept elsewhere.
const eng::WaitForSeconds kTwoSeconds{2.0f};

struct Waiter : eng::Component {
  std::vector<std::string> marks;
  // The tag is taken by value so that it lives in the coroutine frame; a reference could dangle
  // once the routine is suspended.
  eng::Routine Scaled(std::string tag) {
    marks.push_back(tag + ":begin");
    co_await kTwoSeconds;
    marks.push_back(tag + ":end");
  }
  eng::Routine Real() {
    co_await eng::WaitForRealSeconds{1.0f};
    marks.push_back("real");
  }
  eng::Routine Frames() {
    co_await eng::NextFrame{};
    marks.push_back("frame1");
    co_await eng::NextFrame{};
    marks.push_back("frame2");
  }
  eng::Routine Physics() {
    co_await eng::NextPhysicsStep{};
    marks.push_back("physics");
  }
  bool flag = false;
  eng::Routine Until() {
    co_await eng::WaitUntil{[this] { return flag; }};
    marks.push_back("until");
  }
};

using RoutineTest = test::WorldTest;

TEST_F(RoutineTest, StartingRunsToTheFirstWaitAndOneWaitObjectServesMany) {
  auto* w = world->CreateObject("w")->AddComponent<Waiter>();
  w->StartRoutine(w->Scaled("a"));
  world->RunSeconds(1.0f);
  w->StartRoutine(w->Scaled("b"));
  EXPECT_EQ(w->marks, (std::vector<std::string>{"a:begin", "b:begin"}));
  // The first routine is due at 2.0 and the second, started at 1.0, at 3.0. The clock now reaches
  // 2.05 and after the next run 3.05.
  world->RunSeconds(1.05f);
  EXPECT_EQ(w->marks.back(), "a:end");
  world->RunSeconds(1.0f);
  EXPECT_EQ(w->marks.back(), "b:end");
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroButRealWaitsDoNot) {
  auto* w = world->CreateObject("w")->AddComponent<Waiter>();
  w->StartRoutine(w->Scaled("s"));
  w->StartRoutine(w->Real());
  eng::Time::SetTimeScale(0);
  world->RunSeconds(5.0f);
  EXPECT_EQ(w->marks, (std::vector<std::string>{"s:begin", "real"}));
  eng::Time::SetTimeScale(1);
  // None of the two seconds passed during the freeze, so the full wait is still ahead.
  world->RunSeconds(2.05f);
  EXPECT_EQ(w->marks.back(), "s:end");
}

TEST_F(RoutineTest, FrameAndPhysicsStepAndConditionWaits) {
  auto* w = world->CreateObject("w")->AddComponent<Waiter>();
  w->StartRoutine(w->Frames());
  w->StartRoutine(w->Physics());
  w->StartRoutine(w->Until());
  EXPECT_TRUE(w->marks.empty());
  world->Frame(0.01f);  // no physics step yet (0.01 < 0.02)
  EXPECT_EQ(w->marks, (std::vector<std::string>{"frame1"}));
  world->Frame(0.01f);
  // The carried 0.01 plus this 0.01 makes one physics step, and its mark precedes frame2 because
  // physics runs first in a frame.
  EXPECT_EQ(w->marks, (std::vector<std::string>{"frame1", "physics", "frame2"}));
  w->flag = true;
  world->Frame(0.01f);
  EXPECT_EQ(w->marks.back(), "until");
}

TEST_F(RoutineTest, StopOneStopAllAndEndWithTheComponentOrItsObject) {
  auto* o = world->CreateObject("w");
  auto* w = o->AddComponent<Waiter>();
  auto a = w->StartRoutine(w->Scaled("a"));
  w->StartRoutine(w->Scaled("b"));
  w->StopRoutine(a);
  world->RunSeconds(2.1f);
  EXPECT_EQ(w->marks, (std::vector<std::string>{"a:begin", "b:begin", "b:end"}));

  w->marks.clear();
  w->StartRoutine(w->Scaled("c"));
  w->StopAllRoutines();
  w->StartRoutine(w->Scaled("d"));
  o->SetActive(false);  // deactivation ends routines
  o->SetActive(true);
  world->RunSeconds(2.1f);
  // Reactivating the object does not bring ended routines back, so neither one reaches its end
  // mark.
  EXPECT_EQ(w->marks, (std::vector<std::string>{"c:begin", "d:begin"}));

  auto* o2 = world->CreateObject("w2");
  auto* w2 = o2->AddComponent<Waiter>();
  w2->StartRoutine(w2->Scaled("e"));
  world->Destroy(o2);
  world->RunSeconds(2.1f);  // must not resume into freed memory (the sanitizer run checks)
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
  auto* o = world->CreateObject("off");
  auto* w = o->AddComponent<Waiter>();
  o->SetActive(false);
  EXPECT_EQ(w->StartRoutine(w->Scaled("x")), 0u);
  // Calling Scaled only makes the coroutine; its body, first mark included, does not run until
  // StartRoutine accepts it.
  EXPECT_TRUE(w->marks.empty());
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning, "Component::StartRoutine: the object is inactive, off"));
}

struct SelfDestroyer : eng::Component {
  eng::Routine Run() {
    co_await eng::NextFrame{};
    // Destruction inside a frame is deferred to the frame's end, so the routine can still reach
    // its next wait, from which it must never resume.
    eng::Destroy(gameObject());
    co_await eng::NextFrame{};
    ADD_FAILURE() << "resumed after its object was destroyed";
  }
};

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
  auto* s = world->CreateObject("s")->AddComponent<SelfDestroyer>();
  s->StartRoutine(s->Run());
  world->RunFrames(4);
  EXPECT_EQ(world->FindObject("s"), nullptr);
}

}  // namespace
