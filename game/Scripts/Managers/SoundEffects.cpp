/*
 * Fills the shared instance and plays one-shot clips; the overloads end in the two-argument
 * PlaySound, which ignores a null source or clip.
 */
#include "game/Scripts/Managers/SoundEffects.h"

#include "engine/audio/AudioSource.h"

namespace Vesk {

void SoundEffects::OnCreate() {
  if (!instance) instance = this;
}

void SoundEffects::PlaySound(const std::shared_ptr<eng::AudioClip>& clip) { PlaySound(audioSource.Get(), clip); }

void SoundEffects::PlaySound(eng::AudioSource* _sourse, const std::shared_ptr<eng::AudioClip>& clip) {
  if (_sourse && clip) _sourse->PlayOneShot(clip);
}

void SoundEffects::PlaySound(eng::AudioSource* _sourse, const std::shared_ptr<eng::AudioClip>& clip, float _vol) {
  if (!_sourse) return;
  // The volume is set on the source itself, so it stays for later clips too.
  _sourse->SetVolume(_vol);
  PlaySound(_sourse, clip);
}

void SoundEffects::PlayEffect(std::shared_ptr<eng::AudioClip> SoundEffects::*clip) {
  if (SoundEffects* effects = instance.Get()) effects->PlaySound(effects->*clip);
}

}  // namespace Vesk
