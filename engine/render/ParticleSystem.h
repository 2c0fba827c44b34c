#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace eng {

/// One live particle, in world space.
struct Particle {
  Vec3 position{0, 0, 0};
  Vec3 velocity{0, 0, 0};
  float age = 0;
  float lifetime = 1;
  float size = 1;
  Color color = Colors::White;
};

/// A CPU particle effect: emits from its object's position into a cone around
/// its forward axis, at a steady rate over a duration, and moves particles in
/// world space under gravity. It steps itself every frame with scaled time.
/// Play starts a cycle; a looping system starts cycle after cycle until Stop; a
/// non-looping one stops emitting after its duration and stops playing once its
/// last particle died. Stop ends emission at once; live particles run out.
class ParticleSystem final : public Component {
 public:
  bool loop = true;
  /// Seconds of one emission cycle.
  float duration = 5;
  /// Play when enabled (on activation of the object).
  bool playOnAwake = true;
  /// Particles per second while emitting.
  float emissionRate = 10;
  float startLifetime = 5;
  float startSpeed = 5;
  float startSize = 1;
  Color startColor = Colors::White;
  /// Multiple of 9.81 m/s^2 pulling along -Y.
  float gravityModifier = 0;
  /// Half-angle of the emission cone in degrees (0: straight along forward).
  float coneAngle = 25;
  int maxParticles = 1000;
  /// How the renderer draws the particles (camera-facing quads); null: unlit, tinted by each colour.
  MaterialPtr material;

  /// Starts playing from the start of a cycle; nothing when already playing.
  void Play();
  /// Stops emitting (isPlaying false at once); clear also removes the live particles.
  void Stop(bool clear = false);
  /// Removes every live particle.
  void Clear();
  /// Emits count particles now, playing or not.
  void Emit(int count);
  /// Advances by dt seconds: ages, moves and removes particles, emits while emitting.
  void Simulate(float dt);

  bool isPlaying() const { return playing; }
  bool isEmitting() const { return emitting; }
  /// Seconds into the current cycle.
  float time() const { return cycleTime; }
  int particleCount() const { return int(live.size()); }
  const std::vector<Particle>& particles() const { return live; }

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  bool playing = false;
  bool emitting = false;
  float cycleTime = 0;
  float emitCarry = 0;
  std::vector<Particle> live;
};

}  // namespace eng
