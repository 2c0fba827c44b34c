/*
 * Holds the voices and emitter volumes behind one mutex, which the public calls take and the
 * private helpers expect to be held already. A voice goes from Play through Mix or Advance, which
 * move its position, until it is marked ended. It then stays in the list, ignored, until
 * RemoveEnded takes it out. Mixing resamples each clip to the output rate by linear interpolation.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/core/MathUtil.h"

namespace eng {

// At least 1, since the rate is a divisor when positions advance.
AudioMixer::AudioMixer(int outputRate) : rate(std::max(1, outputRate)) {}

AudioMixer::EmitterId AudioMixer::CreateEmitter(float volume) {
  std::lock_guard lock(mutex);
  // Incrementing before use makes the first id 1, which keeps 0 free to mean none.
  emitters[++lastEmitter] = Clamp01(volume);
  return lastEmitter;
}

void AudioMixer::SetEmitterVolume(EmitterId emitter, float volume) {
  std::lock_guard lock(mutex);
  if (auto it = emitters.find(emitter); it != emitters.end()) it->second = Clamp01(volume);
}

void AudioMixer::StopEmitter(EmitterId emitter) {
  std::lock_guard lock(mutex);
  for (Voice& v : voices) {
    // Only marks the voice, so its clip reference is not released here.
    if (v.emitter == emitter) v.ended = true;
  }
}

void AudioMixer::ReleaseEmitter(EmitterId emitter) {
  // Called before locking, because StopEmitter takes the same non-recursive mutex.
  StopEmitter(emitter);
  std::lock_guard lock(mutex);
  emitters.erase(emitter);
}

AudioMixer::VoiceId AudioMixer::Play(const VoiceStart& start) {
  if (!start.clip || start.clip->frameCount() == 0) return 0;
  const double frames = start.clip->frameCount();
  // The start is clamped to the last frame, so a new voice always has something to play: 2 s into
  // a 1 s clip at 44100 Hz starts at frame 44099.
  const double position = std::clamp(start.startSeconds * start.clip->frequency(), 0.0, frames - 1);
  std::lock_guard lock(mutex);
  voices.push_back(Voice{++lastVoice, start.emitter, start.clip, position, start.volumeScale, start.loop, false});
  return lastVoice;
}

AudioMixer::Voice* AudioMixer::FindVoice(VoiceId id) {
  return const_cast<Voice*>(std::as_const(*this).FindVoice(id));
}

const AudioMixer::Voice* AudioMixer::FindVoice(VoiceId id) const {
  if (id == 0) return nullptr;
  for (const Voice& v : voices) {
    // An ended voice counts as not found, so Stop, SetLoop and Seek on an old id do nothing.
    if (v.id == id) return v.ended ? nullptr : &v;
  }
  return nullptr;
}

void AudioMixer::Stop(VoiceId voice) {
  std::lock_guard lock(mutex);
  if (Voice* v = FindVoice(voice)) v->ended = true;
}

void AudioMixer::SetLoop(VoiceId voice, bool loop) {
  std::lock_guard lock(mutex);
  if (Voice* v = FindVoice(voice)) v->loop = loop;
}

void AudioMixer::Seek(VoiceId voice, double seconds) {
  std::lock_guard lock(mutex);
  if (Voice* v = FindVoice(voice)) {
    v->position = std::clamp(seconds * v->clip->frequency(), 0.0, double(v->clip->frameCount() - 1));
  }
}

bool AudioMixer::IsPlaying(VoiceId voice) const {
  std::lock_guard lock(mutex);
  return FindVoice(voice) != nullptr;
}

double AudioMixer::Position(VoiceId voice) const {
  std::lock_guard lock(mutex);
  const Voice* v = FindVoice(voice);
  return v ? v->position / v->clip->frequency() : 0.0;
}

int AudioMixer::PlayingVoiceCount() const {
  std::lock_guard lock(mutex);
  return int(std::count_if(voices.begin(), voices.end(), [](const Voice& v) { return !v.ended; }));
}

void AudioMixer::RemoveEnded() {
  // Declared before the lock so that it is destroyed after it; freeing a clip's samples then does
  // not hold up a thread waiting to mix.
  std::vector<Voice> ended;  // freed after the lock is released
  std::lock_guard lock(mutex);
  auto split = std::stable_partition(voices.begin(), voices.end(), [](const Voice& v) { return !v.ended; });
  std::move(split, voices.end(), std::back_inserter(ended));
  voices.erase(split, voices.end());
}

void AudioMixer::SetListenerVolume(float volume) {
  std::lock_guard lock(mutex);
  listenerVolume = Clamp01(volume);
}

float AudioMixer::ListenerVolume() const {
  std::lock_guard lock(mutex);
  return listenerVolume;
}

void AudioMixer::SetOutputRate(int outputRate) {
  std::lock_guard lock(mutex);
  rate = std::max(1, outputRate);
}

int AudioMixer::OutputRate() const {
  std::lock_guard lock(mutex);
  return rate;
}

void AudioMixer::Mix(float* out, int frames) {
  std::fill(out, out + 2 * frames, 0.0f);
  std::lock_guard lock(mutex);
  if (listenerVolume <= 0) {
    // Muted: the output stays silent, but the voices keep their time.
    for (Voice& v : voices) AdvanceVoice(v, frames);
    return;
  }
  for (Voice& v : voices) {
    if (v.ended) continue;
    auto emitter = emitters.find(v.emitter);
    // A voice without a known emitter plays at full emitter volume.
    const float emitterVolume = emitter != emitters.end() ? emitter->second : 1.0f;
    MixVoice(v, emitterVolume * v.volumeScale * listenerVolume, out, frames);
  }
  // Voices add up, so the sum is limited only at the end: two at 0.8 give 1.6, written as 1.
  for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::MixVoice(Voice& v, float gain, float* out, int frames) const {
  const float* data = v.clip->samples().data();
  const int channels = v.clip->channels();
  const int64_t count = v.clip->frameCount();
  // Clip frames per output frame: a 24000 Hz clip at a 48000 Hz output moves 0.5 each time, so
  // every second output frame falls between two clip frames.
  const double step = double(v.clip->frequency()) / rate;
  double pos = v.position;
  for (int f = 0; f < frames; ++f) {
    if (pos >= count) {
      if (!v.loop) break;
      pos = std::fmod(pos, double(count));
    }
    const int64_t i = int64_t(pos);
    // The frame to blend towards. After the last one a loop blends into frame 0 to join smoothly,
    // while a one-shot holds its last frame rather than reading past the data.
    const int64_t j = i + 1 < count ? i + 1 : (v.loop ? 0 : i);
    const float frac = float(pos - double(i));
    const float* a = data + i * channels;
    const float* b = data + j * channels;
    const float left = a[0] + (b[0] - a[0]) * frac;
    // A mono clip sends the same value to both sides.
    const float right = channels == 2 ? a[1] + (b[1] - a[1]) * frac : left;
    out[2 * f] += left * gain;
    out[2 * f + 1] += right * gain;
    pos += step;
  }
  SettleVoice(v, pos);
}

void AudioMixer::Advance(int frames) {
  std::lock_guard lock(mutex);
  for (Voice& v : voices) AdvanceVoice(v, frames);
}

void AudioMixer::AdvanceVoice(Voice& v, int frames) const {
  if (v.ended) return;
  // The same distance MixVoice covers by repeated steps, so muted voices keep time with audible
  // ones.
  SettleVoice(v, v.position + double(frames) * double(v.clip->frequency()) / rate);
}

void AudioMixer::SettleVoice(Voice& v, double pos) {
  const double count = double(v.clip->frameCount());
  // Ending here rather than on the next pull keeps a clip's end on the frame where it ran out.
  if (pos >= count && !v.loop) v.ended = true;
  // The remainder is kept when a loop wraps: position 103 in a 100-frame clip becomes 3, not 0.
  v.position = v.loop ? std::fmod(pos, count) : pos;
}

}  // namespace eng
