#include "engine/audio/AudioSystem.h"

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/World.h"

namespace eng {

AudioSystem::AudioSystem(int outputRate) : mixerState(outputRate) { SetDevice(std::make_unique<NullAudioDevice>()); }

AudioSystem::~AudioSystem() { device->Stop(); }

bool AudioSystem::SetDevice(std::unique_ptr<AudioDevice> next) {
  if (device) device->Stop();
  device = std::move(next);
  if (device->Start(mixerState)) return true;
  device = std::make_unique<NullAudioDevice>();
  device->Start(mixerState);
  return false;
}

void AudioSystem::FrameUpdate(float /*dt*/) {
  // Sound goes on at time scale 0, so the device is fed with real time.
  device->Pump(World::Current().clock().unscaledDeltaTime);
  mixerState.RemoveEnded();
}

void AudioSystem::OnAppPause(bool paused) { device->SetPaused(paused); }

}  // namespace eng
