/*
 * Drives scene loading through a World and checks which objects and scenes are left. Each test
 * starts from three registered scenes, and each of their builders creates one named object, so
 * finding that object shows that its scene has been built. A plain load is checked right after the
 * call, while a load asked for inside a frame or asynchronously is checked after frames have run.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/WorldTest.h"

namespace {

class SceneLoadTest : public test::WorldTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the registrations below already go through world.
    WorldTest::SetUp();
    world->RegisterScene("Menu", [](eng::World& w, eng::Scene&) { w.CreateObject("menuThing"); });
    world->RegisterScene("Play", [](eng::World& w, eng::Scene&) { w.CreateObject("playThing"); });
    world->RegisterScene("Overlay", [](eng::World& w, eng::Scene&) { w.CreateObject("overlayThing"); });
  }
};

TEST_F(SceneLoadTest, SingleLoadReplacesScenesButKeepsPersistentObjects) {
  world->LoadScene("Menu");
  auto* music = world->CreateObject("music");
  // The mark has to be set before the next load, which would otherwise take the object away with
  // Menu.
  world->KeepAcrossLoads(music);
  eng::Ref<eng::SceneObject> musicRef(music);
  world->LoadScene("Play");
  EXPECT_EQ(world->FindObject("menuThing"), nullptr);
  EXPECT_NE(world->FindObject("playThing"), nullptr);
  EXPECT_TRUE(musicRef);
  EXPECT_EQ(world->ActiveScene()->name, "Play");
}

struct LoadsOverlay : eng::Component {
  void OnFrame() override {
    // The flag limits this to one request; without it each further frame would add another
    // Overlay.
    if (!done) eng::World::Current().LoadScene("Overlay", eng::LoadMode::Additive);
    done = true;
    // Looked up right after the request, so a load done on the spot would show here. The value is
    // overwritten each frame, which is why the test runs a single one: a second would find the
    // overlay.
    sawOverlayDuringFrame = eng::World::Current().FindObject("overlayThing") != nullptr;
  }
  bool done = false;
  bool sawOverlayDuringFrame = false;
};

TEST_F(SceneLoadTest, LoadRequestedInsideAStepHappensAtTheEndOfTheFrame) {
  world->LoadScene("Play");
  auto* l = world->CreateObject("loader")->AddComponent<LoadsOverlay>();
  world->Frame(0.016f);
  EXPECT_FALSE(l->sawOverlayDuringFrame);
  EXPECT_NE(world->FindObject("overlayThing"), nullptr);
  EXPECT_NE(world->FindObject("playThing"), nullptr);
  // An additive load leaves Play the active scene and raises the count to 2.
  EXPECT_EQ(world->ActiveScene()->name, "Play");
  EXPECT_EQ(world->LoadedScenes().size(), 2u);
}

TEST_F(SceneLoadTest, AsyncLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
  world->LoadScene("Menu");
  auto op = world->LoadSceneAsync("Play");
  ASSERT_TRUE(op);
  op->allowSceneActivation = false;
  // The load has 20 frames to finish, yet stops at 0.9 and leaves the old scene standing.
  world->RunFrames(20);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_NE(world->FindObject("menuThing"), nullptr);
  op->allowSceneActivation = true;
  world->RunFrames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_NE(world->FindObject("playThing"), nullptr);
  EXPECT_EQ(world->FindObject("menuThing"), nullptr);
}

TEST_F(SceneLoadTest, UnknownSceneIsLoggedAndChangesNothing) {
  world->LoadScene("Menu");
  test::TestLog::ExpectError("World::LoadScene: unknown scene, Nowhere");
  test::TestLog::ExpectError("World::LoadSceneAsync: unknown scene, Nowhere");
  EXPECT_FALSE(world->LoadScene("Nowhere"));
  EXPECT_EQ(world->LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_NE(world->FindObject("menuThing"), nullptr);
}

struct Ticker : eng::Component {
  int* fired;
  void Fire() { ++*fired; }
  eng::Routine Loop() {
    for (;;) {
      // Counting starts after the first wait, so starting the routine does not itself raise the
      // count.
      co_await eng::NextFrame{};
      ++*fired;
    }
  }
};

TEST_F(SceneLoadTest, UnloadingStopsRoutinesAndDelayedCalls) {
  world->LoadScene("Menu");
  int fired = 0;
  auto* t = world->CreateObject("ticker")->AddComponent<Ticker>();
  t->fired = &fired;
  t->Invoke(&Ticker::Fire, 0.5f);
  t->StartRoutine(t->Loop());
  world->LoadScene("Play");
  // One second is past the 0.5 s delay and spans many frames, so a surviving call or routine would
  // have counted.
  world->RunSeconds(1.0f);
  EXPECT_EQ(fired, 0);
}

}  // namespace
