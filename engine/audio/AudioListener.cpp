/*
 * Forwards the global volume to the mixer of the current world's AudioSystem, looked up on each
 * call, so the value lives in the mixer and nothing is stored here.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

float AudioListener::volume() {
  auto* system = World::Current().GetSystem<AudioSystem>();
  return system ? system->mixer().ListenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
  auto* system = World::Current().GetSystem<AudioSystem>();
  if (!system) {
    Log::Warning("AudioListener::SetVolume: no AudioSystem in the world");
    return;
  }
  system->mixer().SetListenerVolume(volume);
}

}  // namespace eng
