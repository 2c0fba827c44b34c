#include "game/barbershop/HairCutter.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Trigger/ITriggerable.h"

void HairCutter::OnCreate() {
  if (auto* source = Vesk::SceneRefs::Require(*this, audioSource, "HairCutter::OnCreate", "audioSource")) {
    Vesk::Data::SetVolume(source);
  }
}

void HairCutter::OnTriggerEnter(eng::Collider& other) { Contact(other); }

void HairCutter::OnTriggerStay(eng::Collider& other) { Contact(other); }

void HairCutter::Contact(eng::Collider& other) {
  auto* volume = other.gameObject()->GetComponent<ITriggerable>();
  if (!volume) return;
  volume->OnTriggerEntered();
  if (auto* particle = Vesk::SceneRefs::Require(*this, hairParticle, "HairCutter::Contact", "hairParticle")) {
    if (!particle->isPlaying()) particle->Play();
  }
  if (auto* source = Vesk::SceneRefs::Require(*this, audioSource, "HairCutter::Contact", "audioSource")) {
    if (!source->isPlaying()) source->Play();
  }
}

void HairCutter::OnTriggerExit(eng::Collider& other) {
  auto* volume = other.gameObject()->GetComponent<ITriggerable>();
  if (!volume) return;
  volume->OnTriggerExited();
  // The sound plays to its end.
  if (auto* particle = Vesk::SceneRefs::Require(*this, hairParticle, "HairCutter::OnTriggerExit", "hairParticle")) {
    particle->Stop();
  }
}
