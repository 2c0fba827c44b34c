#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/EngineTypes.h"

/// Plays a random footstep clip at a fixed interval while a character controller walks on the ground.
class FootstepHandle : public eng::Component {
 public:
  eng::Ref<eng::CharacterController> characterController;
  eng::Ref<eng::AudioSource> audioSource;
  std::vector<std::shared_ptr<eng::AudioClip>> footstepClips;
  float stepInterval = 0.5f;
  bool useFootsteps = false;

  void OnStart() override;
  void OnFrame() override;

 private:
  void PlayFootstep();
  float stepTimer = 0;
};
