/*
 * Runs a particle effect on the CPU. OnFrame passes the frame time to Simulate, which moves the
 * live particles, removes expired ones and then turns elapsed time into a count for Emit. Simulate
 * does not depend on playing, so particles left after Stop still age and die.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderList.h"

namespace eng {

namespace {
constexpr float kGravity = 9.81f;
}  // namespace

void ParticleSystem::Play() {
  if (playing) return;
  playing = true;
  emitting = true;
  cycleTime = 0;
  emitCarry = 0;
}

void ParticleSystem::Stop(bool clear) {
  playing = false;
  emitting = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() { live.clear(); }

void ParticleSystem::Emit(int count) {
  Transform* t = transform();
  Vec3 origin = t->position();
  Quat rotation = t->rotation();
  float cosMax = std::cos(glm::radians(Clamp(coneAngle, 0, 180)));
  // Capped to the room left; a negative result, after maxParticles was lowered, emits nothing.
  count = std::min(count, maxParticles - particleCount());
  for (int i = 0; i < count; ++i) {
    // Uniform over the spherical cap around forward.
    float cosTheta = Lerp(1.0f, cosMax, Random::Value());
    float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    float phi = glm::radians(Random::Range(0.0f, 360.0f));
    Vec3 direction = rotation * Vec3(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
    live.push_back({origin, direction * startSpeed, 0, startLifetime, startSize, startColor});
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  Vec3 gravity{0, -kGravity * gravityModifier * dt, 0};
  for (Particle& p : live) {
    p.age += dt;
    p.velocity += gravity;
    p.position += p.velocity * dt;
  }
  std::erase_if(live, [](const Particle& p) { return p.age >= p.lifetime; });

  if (emitting) {
    float emitTime = dt;
    cycleTime += dt;
    if (cycleTime >= duration) {
      if (loop) {
        cycleTime = duration > 0 ? std::fmod(cycleTime, duration) : 0;
      } else {
        // Only the part of the step inside the cycle emits: going from 4.99 to 5.01 with a
        // duration of 5 leaves 0.01 s.
        emitTime -= cycleTime - duration;
        cycleTime = duration;
        emitting = false;
      }
    }
    // Fractions carry over between steps: at 10 per second and steps of 0.016 s, the seventh
    // reaches 1.12, emits one and keeps 0.12.
    emitCarry += std::max(0.0f, emissionRate) * emitTime;
    int count = int(emitCarry);
    emitCarry -= float(count);
    Emit(count);
  }
  if (playing && !emitting && live.empty()) playing = false;
}

void ParticleSystem::OnEnable() {
  RenderList<ParticleSystem>::Add(this);
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  RenderList<ParticleSystem>::Remove(this);
  // Also resets playing, without which Play would return early on the next enable.
  Stop(true);
}

void ParticleSystem::OnFrame() { Simulate(Time::DeltaTime()); }

}  // namespace eng
