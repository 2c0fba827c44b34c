/*
 * Passes the clipper's overlaps on to the ITriggerable it touches and runs the effects. Enter and
 * stay share one path, so the volume is called at each reported contact, which Hair needs to count
 * down its time.
 */
#include "game/barbershop/HairCutter.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Trigger/ITriggerable.h"

void HairCutter::OnCreate() {
  if (Vesk::RequireRef(*this, audioSource, "HairCutter::OnCreate", "audioSource"))
    Vesk::Data::SetVolume(audioSource.Get());
}

void HairCutter::OnTriggerEnter(eng::Collider& other) { Contact(other); }

void HairCutter::OnTriggerStay(eng::Collider& other) { Contact(other); }

void HairCutter::Contact(eng::Collider& other) {
  auto* volume = other.gameObject()->GetComponent<ITriggerable>();
  if (!volume) return;
  volume->OnTriggerEntered();
  // Contact repeats while the overlap lasts, so each effect is started only when it is not already
  // playing instead of being restarted at every step.
  if (Vesk::RequireRef(*this, hairParticle, "HairCutter::Contact", "hairParticle") && !hairParticle->isPlaying()) {
    hairParticle->Play();
  }
  if (Vesk::RequireRef(*this, audioSource, "HairCutter::Contact", "audioSource") && !audioSource->isPlaying()) {
    audioSource->Play();
  }
}

void HairCutter::OnTriggerExit(eng::Collider& other) {
  auto* volume = other.gameObject()->GetComponent<ITriggerable>();
  if (!volume) return;
  volume->OnTriggerExited();
  // The sound plays to its end.
  if (Vesk::RequireRef(*this, hairParticle, "HairCutter::OnTriggerExit", "hairParticle")) hairParticle->Stop();
}
