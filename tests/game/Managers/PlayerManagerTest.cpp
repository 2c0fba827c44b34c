/*
 * Drives the player manager step by step and records the calls it makes on what the player looks
 * at, walks into or works on. LookTarget and CountingVolume are the recorders; the fixture places
 * an eye, a body and two targets, and LookAt() turns the eye and then runs steps. ToolStrokeTest
 * adds an animated tool to time a stroke. Expected values are mostly call counts per step, so the
 * number of steps in each call matters.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/Scripts/Interaction/IHit.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "game/Scripts/Trigger/ITriggerable.h"
#include "tests/game/GameplayTest.h"

namespace {

using eng::Vec3;
using Vesk::PlayerManager;

/// A look target that notes every call it gets.
class LookTarget : public eng::Component, public IHit {
 public:
  // One entry per call, so the length gives the number of calls and the values show when the
  // target was gained or lost.
  std::vector<bool> hits;
  int tasks = 0;
  void Hit_Activity(bool isHit) override { hits.push_back(isHit); }
  void DoTask() override { ++tasks; }
};

/// A trigger volume that counts its calls.
class CountingVolume : public eng::Component, public ITriggerable {
 public:
  int entered = 0, exited = 0;
  void OnTriggerEntered() override { ++entered; }
  void OnTriggerExited() override { ++exited; }
};

class PlayerManagerTest : public test::GameplayTest {
 protected:
  void SetUp() override {
    GameplayTest::SetUp();
    body = Object("Player", {0, 0, 0});
    body->AddComponent<eng::CharacterController>();
    eye = Object("Eye", {0, 1, 0})->transform();
    player = body->AddComponent<PlayerManager>();
    player->playerCamera = eye->gameObject()->AddComponent<eng::Camera>();
    player->usingRaycast = true;
    player->layerMask = eng::Layers::kDefaultRaycastMask;
    // A lies straight ahead of the eye and B 45 degrees to the side at the same height, so the ray
    // to one does not cross the other.
    a = Target("A", {0, 1, 5});
    b = Target("B", {5, 1, 5});
  }
  LookTarget* Target(const char* name, Vec3 at) { return Box(name, at)->gameObject()->AddComponent<LookTarget>(); }
  void LookAt(Vec3 point, int steps) {
    eye->LookAt(point);
    Step(steps);
  }
  // A point behind the eye, opposite to A, where the fixture puts no target.
  static constexpr Vec3 kNowhere{0, 1, -5};

  eng::SceneObject* body = nullptr;
  eng::Transform* eye = nullptr;
  PlayerManager* player = nullptr;
  LookTarget* a = nullptr;
  LookTarget* b = nullptr;
};

TEST_F(PlayerManagerTest, LastTargetIsToldItIsLostAtEveryStepAndStillTakesTheTask) {
  LookAt(a->transform()->position(), 3);
  LookAt(kNowhere, 2);
  // Three steps on the target and two away give three true and two false entries. The loss is
  // repeated at each step because the player keeps the last target, which is also why it still
  // receives the task.
  EXPECT_EQ(a->hits, (std::vector<bool>{true, true, true, false, false}));
  player->PerformTask();
  EXPECT_EQ(a->tasks, 1);
}

TEST_F(PlayerManagerTest, LookingStraightFromOneTargetToAnotherLosesNoTarget) {
  LookAt(a->transform()->position(), 1);
  LookAt(b->transform()->position(), 2);
  // No step runs between the two looks, so A is replaced directly and gets no false entry.
  EXPECT_EQ(a->hits, (std::vector<bool>{true}));
  EXPECT_EQ(b->hits, (std::vector<bool>{true, true}));
  player->PerformTask();
  EXPECT_EQ(b->tasks, 1);
  EXPECT_EQ(a->tasks, 0);
}

TEST_F(PlayerManagerTest, DestroyedTargetCountsAsMissing) {
  LookAt(a->transform()->position(), 1);
  eng::Destroy(a->gameObject());
  // The target is no longer read after its destruction; the player's own reference must turn out
  // empty.
  LookAt(kNowhere, 2);
  EXPECT_TRUE(player->obj.IsEmpty());
  player->PerformTask();  // nothing left to call
}

TEST_F(PlayerManagerTest, NoRayOutsideTheLookMode) {
  player->usingRaycast = false;
  LookAt(a->transform()->position(), 3);
  EXPECT_TRUE(a->hits.empty());
  EXPECT_TRUE(player->obj.IsEmpty());
}

TEST_F(PlayerManagerTest, VolumeIsEnteredAtEveryStepOfTheOverlapAndExitedOnce) {
  auto* volume = Box("Volume", {0, 1, 0}, {3, 3, 3}, true)->gameObject()->AddComponent<CountingVolume>();
  Step(5);
  EXPECT_EQ(volume->entered, 5);
  EXPECT_EQ(volume->exited, 0);
  // Moves the body far outside the 3-unit volume. Three steps follow, yet the exit may be counted
  // once.
  body->transform()->SetPosition({20, 0, 0});
  Step(3);
  EXPECT_EQ(volume->entered, 5);
  EXPECT_EQ(volume->exited, 1);
}

TEST_F(PlayerManagerTest, TriggerWithoutAVolumeIsLookedUpAgainAtEachStep) {
  auto* trigger = Box("Plain", {0, 1, 0}, {3, 3, 3}, true)->gameObject();
  Step(2);
  auto* volume = trigger->AddComponent<CountingVolume>();
  Step(2);
  // The first two steps find no volume on the trigger. Had that result been remembered, the count
  // would stay 0 instead of reaching 2.
  EXPECT_EQ(volume->entered, 2);
}

class ToolStrokeTest : public PlayerManagerTest {
 protected:
  void SetUp() override {
    PlayerManagerTest::SetUp();
    auto controller = std::make_shared<eng::AnimatorController>("Tool");
    controller->AddParameter("UseTool", eng::AnimatorParameterType::Trigger);
    int idle = controller->AddState("Idle");
    int use = controller->AddState("Use");
    // The tests tell whether the animation was started by the state: Idle before the trigger
    // fires, Use after it.
    controller->AddTransition(idle, use).When("UseTool", eng::AnimatorConditionMode::If);
    auto* hand = Object("Hand", {0, 0.5f, 0});
    auto* clipper = Object("Clipper");
    // Passing false keeps the local pose, so the tool rests at local zero in the hand, and the
    // stroke must bring it back there.
    clipper->transform()->SetParent(hand->transform(), false);
    anim = clipper->AddComponent<eng::Animator>();
    anim->SetController(controller);
    player->currentTool = {Vesk::ToolsType::Scissors, clipper, anim, nullptr, {0, 0, 0}};
  }
  eng::Animator* anim = nullptr;
  int actions = 0;
};

TEST_F(ToolStrokeTest, EmptyHandMakesNoStroke) {
  player->currentTool.toolsType = Vesk::ToolsType::None;
  player->CuttingAnim({0, 1, 2}, [this] { ++actions; });
  // 80 steps are 1.6 s, longer than a whole stroke with its return, so a late action would be
  // caught too.
  Step(80);
  EXPECT_EQ(actions, 0);
  EXPECT_EQ(player->currentTool.toolObject->transform()->localPosition(), Vec3(0, 0, 0));
}

TEST_F(ToolStrokeTest, StrokeLandsAfterThirtyFiveHundredthsAndComesBackAtRest) {
  auto* tool = player->currentTool.toolObject->transform();
  player->CuttingAnim({0, 1, 2}, [this] { ++actions; });
  // 17 steps stop just short of 0.35 s and the 18th passes it, which pins the landing to a single
  // step. The tool then stays put through step 59 and is home by step 69.
  Step(17);  // 0.34 s
  EXPECT_EQ(actions, 0);
  EXPECT_TRUE(anim->IsInState("Idle"));
  Step(1);  // 0.36 s
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(anim->IsInState("Use"));
  EXPECT_NEAR(glm::distance(tool->position(), Vec3(0, 1, 2)), 0.0f, 1e-4f);
  Step(41);  // 1.18 s: still where it landed
  EXPECT_NEAR(glm::distance(tool->position(), Vec3(0, 1, 2)), 0.0f, 1e-4f);
  Step(10);  // 1.38 s
  EXPECT_NEAR(glm::length(tool->localPosition()), 0.0f, 1e-4f);
  EXPECT_EQ(actions, 1);
}

}  // namespace
