/*
 * Counts a timer down while the controller is grounded and moving, and plays one random clip each
 * time it runs out.
 */
#include "game/player/FootstepHandle.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "game/Scripts/Managers/SceneRefs.h"

void FootstepHandle::OnStart() {
  if (!characterController) characterController = gameObject()->GetComponent<eng::CharacterController>();
  stepTimer = 0;
}

void FootstepHandle::OnFrame() {
  if (!useFootsteps) return;
  if (!Vesk::RequireRef(*this, characterController, "FootstepHandle::OnFrame", "characterController")) return;
  // The length includes the vertical velocity; the 0.1 threshold keeps very small movements
  // silent.
  if (characterController->isGrounded() && glm::length(characterController->velocity()) > 0.1f) {
    stepTimer -= eng::Time::DeltaTime();
    if (stepTimer <= 0) {
      PlayFootstep();
      // Set back to the full interval, not added to, so a long frame gives one step and no burst
      // of late ones.
      stepTimer = stepInterval;
    }
  } else {
    // The first step after a stop or a landing sounds at once.
    stepTimer = 0;
  }
}

void FootstepHandle::PlayFootstep() {
  // An empty list offers no index to draw, so the step is skipped.
  if (footstepClips.empty()) return;
  if (!Vesk::RequireRef(*this, audioSource, "FootstepHandle::PlayFootstep", "audioSource")) return;
  audioSource->PlayOneShot(footstepClips[size_t(eng::Random::Range(0, int(footstepClips.size())))]);
}
