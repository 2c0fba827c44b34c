/*
 * Turns a few parameters into definitions for eng::AudioSynth and returns the clips it makes. Tone
 * and Noise each describe a single sound, while Jingle and Loop write notes into voices for
 * Melody.
 */
#include "scenes/SoundKit.h"

namespace scenes::sound {

eng::AudioClipPtr Tone(std::string name, eng::Waveform wave, float hz, float seconds, float amplitude) {
  eng::ToneDef def;
  def.name = std::move(name);
  def.wave = wave;
  def.frequency = hz;
  def.duration = seconds;
  def.amplitude = amplitude;
  return eng::AudioSynth::Tone(def);
}

eng::AudioClipPtr Noise(std::string name, float seconds, float smoothing, uint32_t seed, float amplitude) {
  eng::NoiseDef def;
  def.name = std::move(name);
  def.duration = seconds;
  def.smoothing = smoothing;
  def.seed = seed;
  def.amplitude = amplitude;
  // Only the release scales with the clip: 0.2 s of noise fades over its last 0.1 s.
  def.envelope = {0.002f, 0.03f, 0.4f, seconds * 0.5f};
  return eng::AudioSynth::Noise(def);
}

eng::AudioClipPtr Jingle(std::string name, float bpm, std::vector<int> pitches, eng::Waveform wave) {
  eng::MelodyVoice voice;
  voice.wave = wave;
  voice.amplitude = 0.3f;
  for (int p : pitches) voice.notes.push_back({p, 1});
  return eng::AudioSynth::Melody({std::move(name), bpm, {voice}});
}

eng::AudioClipPtr Loop(std::string name, float bpm, const std::vector<eng::Note>& lead, const int (&roots)[4]) {
  eng::MelodyVoice melody{eng::Waveform::Triangle, 0.22f, {0.01f, 0.08f, 0.6f, 0.08f}, lead};
  eng::MelodyVoice bass{eng::Waveform::Square, 0.08f, {0.01f, 0.1f, 0.5f, 0.05f}, {}};
  for (int root : roots) {
    // Even beats play the root and odd ones the fifth, 7 semitones up: root 40 gives 40, 47, 40,
    // 47.
    for (int beat = 0; beat < 4; ++beat) bass.notes.push_back({root + (beat % 2 ? 7 : 0), 1});
  }
  return eng::AudioSynth::Melody({std::move(name), bpm, {melody, bass}});
}

}  // namespace scenes::sound
