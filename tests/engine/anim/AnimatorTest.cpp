/*
 * Drives animators through whole world frames and checks which state they are in and where their
 * children end up. Two controllers built here serve several tests: one steered by bools, one by a
 * trigger and an exit time. The fixture adds the system that advances animators, so a parameter
 * set by a test shows its effect only after frames have run. Tests of a single rule build their
 * own small controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Time.h"
#include "tests/support/WorldTest.h"

namespace {

using eng::AnimatorConditionMode;
using eng::AnimatorParameterType;

/// Makes exactly one bool true, walking the bools in declaration order, the way walkers drive their animators.
void SetAnimation(eng::Animator& animator, const std::string& current) {
  if (animator.parameterCount() == 0) return;
  for (const eng::AnimatorParameter& p : animator.parameters()) {
    if (p.type != AnimatorParameterType::Bool) continue;
    if (p.name == current) {
      // The wanted bool is set only if it is still false, while the others are cleared even when
      // already false.
      if (!animator.GetBool(p.name)) animator.SetBool(p.name, true);
    } else {
      animator.SetBool(p.name, false);
    }
  }
}

eng::AnimationClipPtr Bob(const std::string& name, float height, float length = 1.0f, bool loop = true) {
  auto clip = std::make_shared<eng::AnimationClip>(name, length, loop);
  clip->AddPositionKey("Body", 0, {0, 0, 0});
  clip->AddPositionKey("Body", length, {0, height, 0});
  return clip;
}

/// A walker: four states reached from any state by their bool, with a float and a trigger between the bools.
eng::AnimatorControllerPtr WalkerController() {
  auto c = std::make_shared<eng::AnimatorController>("walker");
  // Idle starts out true, so its transition from any state already holds before a test sets
  // anything.
  c->AddParameter("Idle", AnimatorParameterType::Bool, 1);
  c->AddParameter("Speed", AnimatorParameterType::Float);
  c->AddParameter("Walking", AnimatorParameterType::Bool);
  c->AddParameter("Wave", AnimatorParameterType::Trigger);
  c->AddParameter("Running", AnimatorParameterType::Bool);
  c->AddParameter("Sitting", AnimatorParameterType::Bool);
  const char* bools[] = {"Idle", "Walking", "Running", "Sitting"};
  const char* states[] = {"Idle", "Walk", "Run", "Sit"};
  // Both arrays are read with the same index, so their order must match. Idle is added first and
  // is the state the animator starts in.
  for (int i = 0; i < 4; ++i) {
    int s = c->AddState(states[i], Bob(states[i], float(i)));
    c->AddAnyStateTransition(s).When(bools[i], AnimatorConditionMode::If);
  }
  return c;
}

/// A tool: a stroke on the "UseTool" trigger from any state, back to rest when the stroke's clip is done.
eng::AnimatorControllerPtr ToolController() {
  auto c = std::make_shared<eng::AnimatorController>("tool");
  c->AddParameter("UseTool", AnimatorParameterType::Trigger);
  int rest = c->AddState("Rest");
  auto stroke = std::make_shared<eng::AnimationClip>("stroke", 0.5f, false);
  stroke->AddPositionKey("Blade", 0, {0, 0, 0});
  stroke->AddPositionKey("Blade", 0.5f, {0, 0, 1});
  int strokeState = c->AddState("Stroke", stroke);
  c->AddAnyStateTransition(strokeState).When("UseTool", AnimatorConditionMode::If);
  // Exit time counts in clip lengths, so 1 means 0.5 s for this stroke.
  c->AddTransition(strokeState, rest).ExitTime(1);
  return c;
}

// Gives each test a world in which animators run; the base SetUp must come first because the
// system is added to its world.
class AnimatorTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    world->AddSystem<eng::AnimatorSystem>();
  }
  /// An object with a child per name and an animator playing the controller.
  eng::Animator* Make(eng::AnimatorControllerPtr controller, std::initializer_list<const char*> children) {
    auto* o = world->CreateObject("character");
    for (const char* name : children) world->CreateObject(name)->transform()->SetParent(o->transform());
    auto* a = o->AddComponent<eng::Animator>();
    a->SetController(std::move(controller));
    return a;
  }
  // The name must be one given to Make, as the tests use the result without a null check.
  static eng::Transform* Child(eng::Animator* a, const char* name) { return a->transform()->Find(name); }
};

TEST_F(AnimatorTest, SetAnimationLeavesOneBoolTrueAndTheStateFollows) {
  auto* a = Make(WalkerController(), {"Body"});
  // Neither a float nor a trigger may be disturbed by the walk over the bools; Speed is read back
  // at the end.
  a->SetFloat("Speed", 0.7f);
  a->SetTrigger("Wave");
  EXPECT_EQ(a->GetCurrentStateName(), "Idle");
  struct Step {
    const char* parameter;
    const char* state;
  };
  for (Step s : {Step{"Walking", "Walk"}, Step{"Running", "Run"}, Step{"Sitting", "Sit"}, Step{"Idle", "Idle"},
                 Step{"Walking", "Walk"}}) {
    // All bools change before the frame runs, so the system finds just one of them true when it
    // picks a transition.
    SetAnimation(*a, s.parameter);
    world->RunFrames(1);
    for (const char* b : {"Idle", "Walking", "Running", "Sitting"}) {
      EXPECT_EQ(a->GetBool(b), std::string(b) == s.parameter) << s.parameter << " / " << b;
    }
    EXPECT_TRUE(a->IsInState(s.state)) << s.parameter << " gave " << a->GetCurrentStateName();
  }
  EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.7f);
  EXPECT_EQ(test::TestLog::CountPrefix(eng::LogLevel::Warning, "Animator::"), 0);
}

TEST_F(AnimatorTest, WithoutParametersNothingIsCalledAndUnknownNamesWarnOnce) {
  auto noParameters = std::make_shared<eng::AnimatorController>();
  noParameters->AddState("Only", Bob("only", 1));
  // One animator has no controller at all, the other has a controller with a state but no
  // parameters; both must report an empty parameter list.
  auto* bare = Make(nullptr, {});
  auto* stateOnly = Make(noParameters, {"Body"});
  for (eng::Animator* a : {bare, stateOnly}) {
    EXPECT_EQ(a->parameterCount(), 0);
    EXPECT_TRUE(a->parameters().empty());
    SetAnimation(*a, "Walking");
  }
  EXPECT_EQ(test::TestLog::CountPrefix(eng::LogLevel::Warning, "Animator::"), 0);
  world->RunFrames(3);
  EXPECT_EQ(bare->GetCurrentStateName(), "");
  EXPECT_TRUE(stateOnly->IsInState("Only"));

  bare->SetBool("Walking", true);
  bare->SetBool("Walking", true);
  EXPECT_FALSE(bare->GetBool("Walking"));
  bare->SetTrigger("UseTool");
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning, "Animator::SetBool: no bool parameter, Walking"));
  // Four calls used unknown names, yet only two warnings remain: the repeated SetBool adds none.
  EXPECT_EQ(test::TestLog::CountPrefix(eng::LogLevel::Warning, "Animator::"), 2);
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatUsesIt) {
  auto* a = Make(ToolController(), {"Blade"});
  a->SetTrigger("UseTool");
  // No frame runs between setting and resetting, so the system never sees the trigger.
  a->ResetTrigger("UseTool");
  world->RunFrames(2);
  EXPECT_TRUE(a->IsInState("Rest")) << "a reset trigger fires nothing";

  a->SetTrigger("UseTool");
  world->RunFrames(1);
  EXPECT_TRUE(a->IsInState("Stroke"));
  // 0.6 s outlasts the 0.5 s stroke, which brings the animator back to rest.
  world->RunSeconds(0.6f);
  EXPECT_TRUE(a->IsInState("Rest"));
  // A trigger that had not been used up would start another stroke within this second.
  world->RunSeconds(1.0f);
  EXPECT_TRUE(a->IsInState("Rest")) << "the trigger fired once";

  // A trigger set during the stroke cannot enter the state it is in; it waits and strokes again after.
  a->SetTrigger("UseTool");
  // This frame enters the stroke, so the next trigger is set while the stroke is already playing.
  world->RunFrames(1);
  a->SetTrigger("UseTool");
  // The first stroke ends after about 0.5 s and the waiting trigger starts a second one, which is
  // playing at 0.55 s. Had the trigger been lost, the state would be Rest here.
  world->RunSeconds(0.55f);
  EXPECT_TRUE(a->IsInState("Stroke"));
  world->RunSeconds(0.6f);
  EXPECT_TRUE(a->IsInState("Rest"));
}

TEST_F(AnimatorTest, FloatConditionsCompareStrictly) {
  auto c = std::make_shared<eng::AnimatorController>();
  c->AddParameter("Speed", AnimatorParameterType::Float);
  int walk = c->AddState("Walk");
  int run = c->AddState("Run");
  c->AddTransition(walk, run).When("Speed", AnimatorConditionMode::Greater, 0.5f);
  c->AddTransition(run, walk).When("Speed", AnimatorConditionMode::Less, 0.5f);
  auto* a = Make(c, {});
  struct Case {
    float speed;
    const char* state;
  };
  // The order matters, as each case starts in the state the last one left. At 0.5 neither
  // condition holds, so the animator stays in Walk the first time and in Run the second.
  for (Case k : {Case{0.5f, "Walk"}, Case{0.6f, "Run"}, Case{0.5f, "Run"}, Case{0.4f, "Walk"}}) {
    a->SetFloat("Speed", k.speed);
    world->RunFrames(1);
    EXPECT_TRUE(a->IsInState(k.state)) << k.speed;
  }
}

TEST_F(AnimatorTest, CrossFadeBlendsThenStatesWithoutTheTrackRestoreTheRestPose) {
  auto c = std::make_shared<eng::AnimatorController>();
  c->AddParameter("Waving", AnimatorParameterType::Bool);
  int idle = c->AddState("Idle");
  auto wave = std::make_shared<eng::AnimationClip>("wave", 1.0f);
  // A single key holds the arm at 90 degrees for the whole clip, so any angle in between comes
  // from the fade.
  wave->AddRotationKey("Arm", 0, eng::Euler(0, 0, 90));
  int waving = c->AddState("Waving", wave);
  c->AddTransition(idle, waving).When("Waving", AnimatorConditionMode::If).CrossFade(0.5f);
  c->AddTransition(waving, idle).When("Waving", AnimatorConditionMode::IfNot);
  auto* a = Make(c, {"Arm"});
  eng::Transform* arm = Child(a, "Arm");
  // A rest rotation other than identity tells restoring the rest pose apart from resetting the
  // arm.
  const eng::Quat rest = eng::Euler(10, 0, 0);
  arm->SetLocalRotation(rest);

  world->RunFrames(1);
  a->SetBool("Waving", true);
  // This is half of the 0.5 s fade. The bounds below are wide, from 0.3 to 0.7 of the full angle,
  // so the exact frame steps do not matter.
  world->RunSeconds(0.25f);
  EXPECT_TRUE(a->IsInState("Idle")) << "the state being left stays current during the fade";
  const float halfway = eng::Angle(rest, arm->localRotation());
  const float full = eng::Angle(rest, eng::Euler(0, 0, 90));
  EXPECT_GT(halfway, 0.3f * full);
  EXPECT_LT(halfway, 0.7f * full);
  // 0.25 + 0.3 = 0.55 s, just past the end of the fade.
  world->RunSeconds(0.3f);
  EXPECT_TRUE(a->IsInState("Waving"));
  EXPECT_LT(eng::Angle(arm->localRotation(), eng::Euler(0, 0, 90)), 0.01f);

  a->SetBool("Waving", false);
  // The way back has no cross-fade, so one frame is enough to change state and restore the arm.
  world->RunFrames(1);
  EXPECT_TRUE(a->IsInState("Idle"));
  EXPECT_LT(eng::Angle(arm->localRotation(), rest), 0.01f);
}

TEST_F(AnimatorTest, FrozenAtTimeScaleZero) {
  auto* a = Make(ToolController(), {"Blade"});
  eng::Transform* blade = Child(a, "Blade");
  a->SetTrigger("UseTool");
  // Halfway through the 0.5 s stroke the blade is near z = 0.5.
  world->RunSeconds(0.25f);
  ASSERT_TRUE(a->IsInState("Stroke"));
  const eng::Vec3 mid = blade->localPosition();
  EXPECT_GT(mid.z, 0.3f);
  EXPECT_LT(mid.z, 0.7f);

  eng::Time::SetTimeScale(0);
  world->RunSeconds(2.0f);
  EXPECT_TRUE(a->IsInState("Stroke"));
  EXPECT_EQ(blade->localPosition(), mid);
  // Time scale is set through a static call, not on this world, so it is put back to 1 after each
  // frozen stretch.
  eng::Time::SetTimeScale(1);
  // Frozen time does not count: 0.25 + 0.3 = 0.55 s of stroke, enough to finish it.
  world->RunSeconds(0.3f);
  EXPECT_TRUE(a->IsInState("Rest"));

  eng::Time::SetTimeScale(0);
  a->SetTrigger("UseTool");
  world->RunSeconds(1.0f);
  EXPECT_TRUE(a->IsInState("Rest")) << "no transition fires while frozen";
  eng::Time::SetTimeScale(1);
  // The trigger set while frozen was kept and fires on the first frame that moves time.
  world->RunFrames(1);
  EXPECT_TRUE(a->IsInState("Stroke"));
}

TEST_F(AnimatorTest, CloneStartsAtTheDefaultStateAndAnimatesItsOwnChildren) {
  auto* a = Make(ToolController(), {"Blade"});
  a->SetTrigger("UseTool");
  world->RunSeconds(0.25f);
  // The original is in mid-stroke when it is cloned, yet the copy must begin at Rest while sharing
  // the same controller.
  auto* copy = world->Clone(*a->gameObject())->GetComponent<eng::Animator>();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->IsInState("Rest"));
  EXPECT_EQ(copy->controller(), a->controller());

  const eng::Vec3 original = Child(a, "Blade")->localPosition();
  world->RunSeconds(0.1f);
  copy->SetTrigger("UseTool");
  // The original is now about 0.45 s into its stroke. Running past 0.5 s would send it back to
  // Rest and break the last check, so these two runs must stay short.
  world->RunSeconds(0.1f);
  EXPECT_TRUE(copy->IsInState("Stroke"));
  EXPECT_GT(Child(copy, "Blade")->localPosition().z, 0.1f);
  EXPECT_GT(Child(a, "Blade")->localPosition().z, original.z);
}

}  // namespace
