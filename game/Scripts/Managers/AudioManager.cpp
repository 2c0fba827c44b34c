/*
 * Plays the background music and button clicks, and keeps the first-created manager as the shared
 * instance. The create step writes the audio defaults before the start step applies the stored
 * volume to both sources.
 */
#include "game/Scripts/Managers/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/Scripts/Managers/Data.h"

namespace Vesk {

void AudioManager::OnCreate() {
  if (!instance) instance = this;
  // Every copy survives scene loads, not only the one that became the instance.
  eng::World::Current().KeepAcrossLoads(gameObject());
  if (!Data::OnceDone("FirstTimeAudioManager", 1)) {
    Data::SaveData(Data::musicData, 1);
    Data::SaveDataFloat(Data::volumeData, 1.0f);
    // Written after the defaults, so the flag is not set before the values it vouches for.
    Data::SaveData("FirstTimeAudioManager", 1);
  }
}

void AudioManager::OnStart() {
  Data::SetVolume(bgMusic.Get());
  Data::SetVolume(source.Get());
}

void AudioManager::PlayBackground(std::shared_ptr<eng::AudioClip> _clip) {
  auto* music = bgMusic.Get();
  if (!music) return;
  music->SetClip(std::move(_clip));
  if (!music->isPlaying() && music->clip()) music->Play();
}

void AudioManager::ClickButton(int x) {
  auto* click = source.Get();
  if (!click) return;
  // Any index other than 1 selects the second click sound.
  click->SetClip(x == 1 ? button1 : button2);
  // Stopping first makes a quick second click start its sound from the beginning.
  click->Stop();
  click->Play();
}

}  // namespace Vesk
