#pragma once
#include "engine/core/Component.h"
#include "game/EngineTypes.h"

class ITriggerable;

/// The clipper's trigger: on every physics step of an overlap it tells the
/// touched trigger volume it is entered and plays the falling hair and the sound.
class HairCutter : public eng::Component {
 public:
  eng::Ref<eng::AudioSource> audioSource;
  eng::Ref<eng::ParticleSystem> hairParticle;

  void OnCreate() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

 private:
  void Contact(eng::Collider& other);
};
