/*
 * Feeds the engine's mixer to an SDL output as interleaved stereo floats. Start opens the device,
 * hands it the mixer and only then lets it play; from there SDL's audio thread calls Callback
 * whenever it needs frames. Stop closes the device before it forgets the mixer, so a callback
 * never finds the pointer null.
 */
#include "app/platform/SdlAudioDevice.h"

#include <SDL.h>

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace app {

SdlAudioDevice::~SdlAudioDevice() { Stop(); }

bool SdlAudioDevice::Start(eng::AudioMixer& m) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    eng::Log::Warning(std::string("SdlAudioDevice::Start: no audio, ") + SDL_GetError());
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = m.OutputRate();
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudioDevice::Callback;
  want.userdata = this;
  SDL_AudioSpec got{};
  // The mixer resamples to any rate; format and channel count stay ours.
  device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    eng::Log::Warning(std::string("SdlAudioDevice::Start: no output device, ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mixer = &m;
  m.SetOutputRate(got.freq);
  // SDL opens a device paused, so no callback runs before this line; the mixer pointer and its
  // rate must be set above it.
  SDL_PauseAudioDevice(device, 0);
  eng::Log::Info("Audio output: " + std::to_string(got.freq) + " Hz");
  return true;
}

void SdlAudioDevice::Stop() {
  if (device == 0) return;
  // Closing waits for a running callback, so the mixer is free once this returns.
  SDL_CloseAudioDevice(device);
  device = 0;
  mixer = nullptr;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::SetPaused(bool paused) {
  if (device != 0) SDL_PauseAudioDevice(device, paused ? 1 : 0);
}

void SdlAudioDevice::Callback(void* self, uint8_t* stream, int bytes) {
  auto* d = static_cast<SdlAudioDevice*>(self);
  // SDL counts bytes, the mixer frames: a stereo float frame takes 8 bytes, so 8192 bytes make
  // 1024 frames.
  d->mixer->Mix(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
}

}  // namespace app
