/*
 * Drives mixer voices on behalf of one component. The source owns a lazily made emitter, which
 * carries its volume, and remembers the id of its main voice only; one-shots are reachable just
 * through the emitter. The start time holds a position for the next Play while no main voice is
 * playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"

namespace eng {

namespace {
AudioMixer* WorldMixer() {
  auto* system = World::Current().GetSystem<AudioSystem>();
  return system ? &system->mixer() : nullptr;
}
}  // namespace

// The emitter, main voice and start time keep their initial zeros, so the copy cannot stop or seek
// the original's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      playOnAwake(other.playOnAwake),
      clipPtr(other.clipPtr),
      volumeValue(other.volumeValue),
      looping(other.looping) {}

AudioMixer* AudioSource::Mixer(const char* method) const {
  AudioMixer* mixer = WorldMixer();
  if (!mixer) Log::Warning(std::string("AudioSource::") + method + ": no AudioSystem in the world, " + name());
  return mixer;
}

bool AudioSource::CanPlay(const char* method) const {
  if (isActiveAndEnabled()) return true;
  Log::Warning(std::string("AudioSource::") + method + ": source is disabled, " + name());
  return false;
}

AudioMixer::EmitterId AudioSource::Emitter(AudioMixer& mixer) {
  // Created on first play with the volume of that moment, which is why SetVolume has nothing to
  // forward before then.
  if (!emitter) emitter = mixer.CreateEmitter(volumeValue);
  return emitter;
}

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == clipPtr) return;
  clipPtr = std::move(clip);
  // Safe to call with id 0 or an ended voice, as the mixer finds no match.
  if (AudioMixer* mixer = WorldMixer()) mixer->Stop(mainVoice);
  mainVoice = 0;
  startTime = 0;
}

void AudioSource::SetVolume(float volume) {
  volumeValue = Clamp01(volume);
  if (!emitter) return;
  if (AudioMixer* mixer = WorldMixer()) mixer->SetEmitterVolume(emitter, volumeValue);
}

void AudioSource::SetLoop(bool loop) {
  looping = loop;
  // Reaches a voice that is already playing; one-shots never loop.
  if (AudioMixer* mixer = WorldMixer()) mixer->SetLoop(mainVoice, loop);
}

void AudioSource::Play() {
  if (!CanPlay("Play") || !clipPtr) return;
  AudioMixer* mixer = Mixer("Play");
  if (!mixer) return;
  mixer->Stop(mainVoice);
  mainVoice = mixer->Play({clipPtr, Emitter(*mixer), 1, looping, startTime});
  // The start time is used once, so a later Play begins at 0 again.
  startTime = 0;
}

void AudioSource::Stop() {
  startTime = 0;
  mainVoice = 0;
  if (!emitter) return;
  if (AudioMixer* mixer = WorldMixer()) mixer->StopEmitter(emitter);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  if (!clip) {
    Log::Warning("AudioSource::PlayOneShot: no clip, " + name());
    return;
  }
  if (!CanPlay("PlayOneShot")) return;
  // Shares the source's emitter, so SetVolume and Stop affect it, but the voice id is not kept and
  // mainVoice stays as it was.
  if (AudioMixer* mixer = Mixer("PlayOneShot")) mixer->Play({std::move(clip), Emitter(*mixer), volumeScale, false, 0});
}

bool AudioSource::isPlaying() const {
  AudioMixer* mixer = WorldMixer();
  return mixer && mixer->IsPlaying(mainVoice);
}

float AudioSource::time() const {
  AudioMixer* mixer = WorldMixer();
  // Without a playing voice this reports where the next Play would start.
  return mixer && mixer->IsPlaying(mainVoice) ? float(mixer->Position(mainVoice)) : startTime;
}

void AudioSource::SetTime(float seconds) {
  AudioMixer* mixer = WorldMixer();
  if (mixer && mixer->IsPlaying(mainVoice)) {
    mixer->Seek(mainVoice, seconds);
  } else {
    // Limited to the clip's length: 5 s on a 3 s clip stores 3, and without a clip it stores 0.
    startTime = clipPtr ? Clamp(seconds, 0, clipPtr->length()) : 0;
  }
}

void AudioSource::OnEnable() {
  if (playOnAwake && clipPtr) Play();
}

void AudioSource::OnDisable() {
  if (emitter) {
    // Ends the one-shots along with the main voice. With the id cleared below, the next play makes
    // a fresh emitter.
    if (AudioMixer* mixer = WorldMixer()) mixer->ReleaseEmitter(emitter);
  }
  emitter = 0;
  mainVoice = 0;
  startTime = 0;
}

}  // namespace eng
