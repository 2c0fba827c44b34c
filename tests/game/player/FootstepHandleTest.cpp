#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "game/player/FootstepHandle.h"
#include "tests/game/GameplayTest.h"

namespace {

/// Walks its controller along x at a set speed, pressed to the ground, before the footsteps look.
class Walker : public eng::Component {
 public:
  static constexpr int kStepOrder = -1;
  float speed = 0;
  void OnFrame() override {
    float dt = eng::Time::DeltaTime();
    gameObject()->GetComponent<eng::CharacterController>()->Move({speed * dt, -0.5f * dt, 0});
  }
};

class FootstepHandleTest : public test::GameplayTest {
 protected:
  void SetUp() override {
    GameplayTest::SetUp();
    Box("Ground", {0, -0.5f, 0}, {200, 1, 200});
    auto* body = Object("Walker", {0, 0.05f, 0});
    body->AddComponent<eng::CharacterController>()->SetCenter({0, 1, 0});
    walker = body->AddComponent<Walker>();
    steps = body->AddComponent<FootstepHandle>();
    steps->audioSource = body->AddComponent<eng::AudioSource>();
    eng::ToneDef longStep;
    longStep.duration = 30;  // every step still sounds when the test counts
    steps->footstepClips = {eng::AudioSynth::Tone(longStep)};
    steps->useFootsteps = true;
    Step(5);  // settle on the ground
  }
  int Sounding() { return world->GetSystem<eng::AudioSystem>()->mixer().PlayingVoiceCount(); }

  Walker* walker = nullptr;
  FootstepHandle* steps = nullptr;
};

TEST_F(FootstepHandleTest, StepsByMotionAndSwitch) {
  struct Case {
    bool useFootsteps;
    float speed;
    int frames;
    int sounded;
  } cases[] = {
      {true, 1.0f, 60, 3},   // at once, then every half second: 0, 0.5, 1.0 s
      {false, 1.0f, 60, 0},  // off: whatever the motion
      {true, 0.05f, 60, 0},  // too slow to count as walking
  };
  for (auto& c : cases) {
    steps->useFootsteps = c.useFootsteps;
    walker->speed = c.speed;
    int before = Sounding();
    Step(c.frames);
    EXPECT_EQ(Sounding() - before, c.sounded) << c.useFootsteps << " " << c.speed;
    walker->speed = 0;
    Step(2);
  }
}

TEST_F(FootstepHandleTest, FirstStepAfterAStopSoundsAtOnce) {
  walker->speed = 1;
  Step(5);
  EXPECT_EQ(Sounding(), 1);
  walker->speed = 0;
  Step(3);
  walker->speed = 1;
  Step(1);
  EXPECT_EQ(Sounding(), 2);
}

}  // namespace
