/*
 * Drives a particle system through frames of 1/60 s and checks its emission, its play state and
 * the motion of its particles. Expected counts come from the helper's settings: 30 particles a
 * second living 0.5 s give about 15 alive at once. A finished or stopped system lets its particles
 * run out, while deactivating its object clears them immediately.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/WorldTest.h"

namespace {

class ParticleSystemTest : public test::WorldTest {
 protected:
  // Seeds the global random generator first, so that each test draws the same sequence.
  eng::ParticleSystem* Make(bool loop, bool playOnAwake = false) {
    eng::Random::Seed(7);
    auto* o = world->CreateObject("fx");
    o->SetActive(false);  // configure before the enable step reads playOnAwake
    o->transform()->SetPosition({0, 1, 0});
    auto* ps = o->AddComponent<eng::ParticleSystem>();
    ps->loop = loop;
    ps->playOnAwake = playOnAwake;
    ps->duration = 1;
    ps->emissionRate = 30;
    ps->startLifetime = 0.5f;
    o->SetActive(true);
    return ps;
  }
};

TEST_F(ParticleSystemTest, NonLoopingSystemEmitsForItsDurationThenStopsWhenItsParticlesDie) {
  auto* ps = Make(false);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  world->RunFrames(30);  // 0.5 s: about 15 emitted, none old enough to die
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_NEAR(ps->particleCount(), 15, 1);
  // 61 frames are 1.017 s. Particles born after about 0.52 s are still alive, and they keep
  // isPlaying true although emission has ended. By frame 92, at 1.533 s, even one born at 1 s is
  // dead.
  world->RunFrames(31);  // past 1 s: emission is over, the last ones still live
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_GT(ps->particleCount(), 0);
  world->RunFrames(31);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, LoopingSystemKeepsEmittingUntilStoppedAndStopLetsParticlesRunOut) {
  auto* ps = Make(true);
  ps->Play();
  world->RunFrames(180);  // three cycles
  EXPECT_TRUE(ps->isEmitting());
  EXPECT_NEAR(ps->particleCount(), 15, 1);  // steady state: rate x lifetime
  ps->Play();  // already playing: no restart
  EXPECT_GT(ps->time(), 0);

  ps->Stop();
  // After Stop the system counts as not playing at once, even with live particles, unlike one that
  // reaches the end of its duration.
  EXPECT_FALSE(ps->isPlaying());
  int before = ps->particleCount();
  world->RunFrames(6);
  EXPECT_GT(ps->particleCount(), 0);
  EXPECT_LT(ps->particleCount(), before);
  world->RunFrames(30);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ScaledTimeFreezesAndActivationPlaysOnAwake) {
  auto* ps = Make(true, true);
  EXPECT_TRUE(ps->isPlaying());
  ps->startSpeed = 2;
  ps->coneAngle = 0;
  world->RunFrames(6);
  int count = ps->particleCount();
  EXPECT_GT(count, 0);
  const eng::Particle& p = ps->particles().front();
  EXPECT_NEAR(p.position.z, p.age * 2, 1e-4f);  // straight along forward from the emitter
  EXPECT_FLOAT_EQ(p.position.y, 1);

  // The scale is global, so it goes back to 1 before the test moves on. At scale 1 these 60 frames
  // would last twice a particle's lifetime and change the count.
  eng::Time::SetTimeScale(0);
  world->RunFrames(60);
  EXPECT_EQ(ps->particleCount(), count);
  eng::Time::SetTimeScale(1);

  ps->gameObject()->SetActive(false);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
  ps->gameObject()->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, GravityBendsThePathAndMaxParticlesCaps) {
  auto* ps = Make(false);
  ps->gravityModifier = 1;
  ps->maxParticles = 4;
  // Long enough that none die during the 0.5 s step, which keeps the indices of before and after
  // matching.
  ps->startLifetime = 10;
  ps->Emit(10);
  EXPECT_EQ(ps->particleCount(), 4);
  // A copy, so it holds the old velocities while Simulate changes the system's own.
  std::vector<eng::Particle> before = ps->particles();
  ps->Simulate(0.5f);
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_NEAR(ps->particles()[i].velocity.y, before[i].velocity.y - 9.81f * 0.5f, 1e-4f);
  }
}

}  // namespace
