/*
 * Checks the order in which the world calls a component's steps, from creation through start,
 * physics and frame to destruction. Recorder components write their steps to a shared log, and
 * Take reads and empties it, so each comparison covers only what happened since the previous one.
 * The log is static and outlives a single test, so SetUp has to clear it. Small probe components
 * cover what the log alone can't show, such as a handle read inside the very step that destroys
 * its target.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/WorldTest.h"

namespace {

using test::Recorder;
using test::Steps;

class LifecycleTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Steps().clear();
  }
  // Returns a copy of the steps logged since the last call and empties the log. Some tests call it
  // just to drop the creation steps before the part they check.
  std::vector<std::string> Take() {
    auto s = Steps();
    Steps().clear();
    return s;
  }
};

TEST_F(LifecycleTest, SceneLoadRunsAllCreatesThenAllEnablesThenStartsBeforeFirstStep) {
  world->RegisterScene("Order", [](eng::World& w, eng::Scene&) {
    w.CreateObject("a")->AddComponent<Recorder>();
    w.CreateObject("b")->AddComponent<Recorder>();
  });
  world->LoadScene("Order");
  EXPECT_EQ(Take(), (std::vector<std::string>{"a:create", "b:create", "a:enable", "b:enable"}));
  // 0.02 seconds make exactly one physics step. Each phase visits both objects before the next
  // phase begins.
  world->Frame(0.02f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a:start", "b:start", "a:physics", "b:physics", "a:frame", "b:frame",
                                              "a:late", "b:late"}));
}

TEST_F(LifecycleTest, FrameRunsPhysicsStepsByScaledTimeAndFramesWithZeroDeltaWhenPaused) {
  auto* o = world->CreateObject("r");
  o->AddComponent<Recorder>();
  world->Frame(0.05f);  // two physics steps of 0.02, 0.01 carried over
  auto s = Take();
  EXPECT_EQ(std::count(s.begin(), s.end(), "r:physics"), 2);
  world->Frame(0.01f);  // carried 0.01 + 0.01 = one step
  s = Take();
  EXPECT_EQ(std::count(s.begin(), s.end(), "r:physics"), 1);

  eng::Time::SetTimeScale(0);
  world->Frame(0.1f);
  // There is no physics entry because 0.1 seconds scaled by 0 add nothing to the carried time, yet
  // the frame and late steps still run.
  EXPECT_EQ(Take(), (std::vector<std::string>{"r:frame", "r:late"}));
  EXPECT_EQ(eng::Time::DeltaTime(), 0.0f);
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedOnFirstActivation) {
  auto* parent = world->CreateObject("p");
  parent->SetActive(false);
  auto* child = world->CreateObject("c");
  // The child joins the inactive parent before it gets its component; on an active object the
  // creation step would run inside AddComponent.
  child->transform()->SetParent(parent->transform());
  child->AddComponent<Recorder>();
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"c:create", "c:enable"}));
  parent->SetActive(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"c:disable"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoStepsAndStartsWhenEnabled) {
  auto* o = world->CreateObject("d");
  auto* r = o->AddComponent<Recorder>();
  r->SetEnabled(false);
  // Adding to an active object creates and enables within the call, so disabling afterwards still
  // leaves all three steps in the log. Start is outstanding because no frame has run.
  EXPECT_EQ(Take(), (std::vector<std::string>{"d:create", "d:enable", "d:disable"}));
  world->Frame(0.02f);
  EXPECT_TRUE(Take().empty());
  r->SetEnabled(true);
  world->Frame(0.02f);
  auto s = Take();
  // Guards the two index reads below; the steps that follow in the same frame are not compared.
  ASSERT_GE(s.size(), 2u);
  EXPECT_EQ(s[0], "d:enable");
  EXPECT_EQ(s[1], "d:start");
}

TEST_F(LifecycleTest, AComponentMayDestroyItsObjectInItsCreationOrEnableStepOutsideAFrame) {
  // A later copy of a singleton does this; its object is freed before the step returns.
  struct SelfDestroying : eng::Component {
    explicit SelfDestroying(bool inCreate) : inCreate(inCreate) {}
    bool inCreate;
    void OnCreate() override {
      if (inCreate) eng::Destroy(gameObject());
    }
    // With inCreate false the object survives its creation step and is destroyed here instead,
    // still inside AddComponent.
    void OnEnable() override { eng::Destroy(gameObject()); }
  };
  for (bool inCreate : {true, false}) {
    // The pointer returned by AddComponent is left unused, because the component is gone by the
    // time the call returns.
    world->CreateObject("copy")->AddComponent<SelfDestroying>(inCreate);
    EXPECT_EQ(world->FindObject("copy"), nullptr) << inCreate;
  }
  world->RunFrames(1);
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameButRefsGoAtOnce) {
  struct Killer : eng::Component {
    eng::Ref<eng::SceneObject> victim;
    bool sawMissing = false;
    void OnFrame() override {
      if (auto* v = victim.Get()) {
        eng::Destroy(v);
        // Read straight after Destroy in the same step: the Ref is already empty, although the
        // victim's disable and destroy steps come only at the end of the frame.
        sawMissing = !victim;
        test::Steps().push_back("killed");
      }
    }
  };
  auto* victim = world->CreateObject("v");
  victim->AddComponent<Recorder>();
  auto* k = world->CreateObject("k")->AddComponent<Killer>();
  k->victim = victim;
  Take();
  world->Frame(0.02f);
  auto s = Take();
  // The victim ran its frame step (it comes first), then was destroyed; its
  // late step was skipped and it went at the end of the frame.
  EXPECT_EQ(s, (std::vector<std::string>{"v:start", "v:physics", "v:frame", "killed", "v:disable", "v:destroy"}));
  EXPECT_TRUE(k->sawMissing);
}

TEST_F(LifecycleTest, DestroyAfterDelayUsesScaledTime) {
  auto* o = world->CreateObject("late");
  eng::Ref<eng::SceneObject> ref(o);
  world->Destroy(o, 0.5f);
  // 0.4 seconds leave 0.1 of the delay. The second at time scale 0 uses up none of it, and the
  // final 0.2 goes past it.
  world->RunSeconds(0.4f);
  EXPECT_TRUE(ref);
  eng::Time::SetTimeScale(0);
  world->RunSeconds(1.0f);
  EXPECT_TRUE(ref);
  eng::Time::SetTimeScale(1);
  world->RunSeconds(0.2f);
  EXPECT_FALSE(ref);
}

// Lower kStepOrder values run earlier; a component that declares none, such as Plain, falls
// between -100 and 100.
struct Early : eng::Component {
  static constexpr int kStepOrder = -100;
  void OnPhysicsStep() override { test::Steps().push_back("early"); }
};
struct Late : eng::Component {
  static constexpr int kStepOrder = 100;
  void OnPhysicsStep() override { test::Steps().push_back("late"); }
};
struct Plain : eng::Component {
  void OnPhysicsStep() override { test::Steps().push_back("plain"); }
};

TEST_F(LifecycleTest, StepOrderOverridesCreationOrder) {
  // Created in the reverse of the expected order, so creation order alone would give late, plain,
  // early.
  world->CreateObject("1")->AddComponent<Late>();
  world->CreateObject("2")->AddComponent<Plain>();
  world->CreateObject("3")->AddComponent<Early>();
  world->Frame(0.02f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"early", "plain", "late"}));
}

TEST_F(LifecycleTest, PauseAndResumeReachEnabledComponents) {
  world->CreateObject("a")->AddComponent<Recorder>();
  Take();
  world->SetAppPaused(true);
  world->SetAppPaused(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a:pause", "a:resume"}));
}

}  // namespace

namespace {

// Stands in for the physics system: reports after the simulation whether the watched component has started.
struct TriggerProbe : eng::WorldSystem {
  eng::Ref<eng::Component> watched;
  // Gets one entry for each simulated step in which the watched component still exists.
  std::vector<bool> startedAtDispatch;
  void AfterPhysicsSimulate() override {
    if (auto* c = watched.Get()) startedAtDispatch.push_back(c->HasStarted());
  }
};

struct Activator : eng::Component {
  eng::Ref<eng::SceneObject> target;
  // Runs before AfterPhysicsSimulate of the same step, so the target wakes up between the start of
  // the step and its callbacks.
  void OnPhysicsStep() override {
    if (auto* t = target.Get()) t->SetActive(true);
  }
};

using StartBeforeTriggersTest = test::WorldTest;

TEST_F(StartBeforeTriggersTest, AComponentActivatedInAPhysicsStepStartsBeforeThatStepsTriggerCallbacks) {
  auto* probe = world->AddSystem<TriggerProbe>();
  auto* piece = world->CreateObject("piece");
  piece->SetActive(false);
  // Added while the piece is inactive, so the component has been neither created nor started when
  // the frame begins.
  probe->watched = piece->AddComponent<test::Recorder>();
  world->CreateObject("activator")->AddComponent<Activator>()->target = piece;
  world->Frame(0.02f);
  // One physics step gives one entry; false would mean that a callback could reach a component
  // before its start step.
  EXPECT_EQ(probe->startedAtDispatch, (std::vector<bool>{true}));
}

}  // namespace
