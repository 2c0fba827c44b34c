/*
 * Builds mono audio clips by computing every sample. Tone and Melody size a silent buffer and let
 * AddTone add enveloped oscillator notes into it, so overlapping voices sum without a limit on the
 * result. Noise fills its buffer itself from a seeded generator run through a low-pass filter.
 * Nothing is kept between calls, so a clip depends on its definition alone.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

float EnvelopeLevel(const Envelope& e, float t, float duration) {
  auto held = [&](float x) {
    // The strict comparisons let an attack or decay of 0 skip its stage, so neither division sees
    // a zero.
    if (x < e.attack) return x / e.attack;
    x -= e.attack;
    if (x < e.decay) return 1 - (1 - e.sustain) * (x / e.decay);
    return e.sustain;
  };
  // The release takes the last part of the duration. With duration 0.2, release 0.05 and sustain
  // 0.8 the gate ends at 0.15, and at 0.175 the level is 0.8 * 0.5 = 0.4.
  const float gateEnd = std::max(0.0f, duration - e.release);
  if (t <= gateEnd) return held(t);
  return held(gateEnd) * std::max(0.0f, 1 - (t - gateEnd) / std::max(e.release, 1e-6f));
}

float Oscillate(Waveform wave, float phase) {  // phase in cycles, [0, 1)
  switch (wave) {
    case Waveform::Sine: return std::sin(2 * std::numbers::pi_v<float> * phase);
    case Waveform::Square: return phase < 0.5f ? 1.0f : -1.0f;
    case Waveform::Triangle: return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
  }
  return 0;
}

int Frames(float seconds, int rate) { return std::max(0, int(std::lround(seconds * rate))); }

/// Adds one enveloped note into out from frame start on (clipped to the buffer).
void AddTone(std::vector<float>& out, int start, Waveform wave, float frequency, float duration, float amplitude,
             const Envelope& envelope, int rate) {
  // Start and length are rounded separately and may overrun the buffer by a frame; a start past
  // the end makes n negative and the loop adds nothing.
  const int n = std::min(Frames(duration, rate), int(out.size()) - start);
  double phase = 0;
  const double step = double(frequency) / rate;
  for (int i = 0; i < n; ++i) {
    out[start + i] += amplitude * EnvelopeLevel(envelope, float(i) / rate, duration) * Oscillate(wave, float(phase));
    phase += step;
    // Wrapping keeps the phase in the one cycle Oscillate expects and stops long notes from losing
    // precision in the cast to float.
    phase -= std::floor(phase);
  }
}

}  // namespace

float AudioSynth::PitchToFrequency(int pitch) { return 440.0f * std::exp2((pitch - 69) / 12.0f); }

AudioClipPtr AudioSynth::Tone(const ToneDef& def) {
  std::vector<float> out(Frames(def.duration, def.sampleRate));
  AddTone(out, 0, def.wave, def.frequency, def.duration, def.amplitude, def.envelope, def.sampleRate);
  return std::make_shared<AudioClip>(def.name, 1, def.sampleRate, std::move(out));
}

AudioClipPtr AudioSynth::Noise(const NoiseDef& def) {
  std::vector<float> out(Frames(def.duration, def.sampleRate));
  // Xorshift never leaves state 0, so seed 0 plays as seed 1.
  uint32_t state = def.seed ? def.seed : 1;
  float filtered = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    state ^= state << 13;  // xorshift32: its own stream, so effects never move the game's random sequence
    state ^= state >> 17;
    state ^= state << 5;
    const float white = float(state) / float(UINT32_MAX) * 2 - 1;
    // Smoothing 0.9 moves a tenth of the way to the new white sample, which damps fast changes.
    filtered += (1 - def.smoothing) * (white - filtered);
    out[i] = def.amplitude * EnvelopeLevel(def.envelope, float(i) / def.sampleRate, def.duration) * filtered;
  }
  return std::make_shared<AudioClip>(def.name, 1, def.sampleRate, std::move(out));
}

AudioClipPtr AudioSynth::Melody(const MelodyDef& def) {
  const float secondsPerBeat = 60.0f / def.bpm;
  float beats = 0;
  for (const MelodyVoice& v : def.voices) {
    float total = 0;
    for (const Note& n : v.notes) total += n.beats;
    beats = std::max(beats, total);
  }
  std::vector<float> out(Frames(beats * secondsPerBeat, def.sampleRate));
  for (const MelodyVoice& v : def.voices) {
    float at = 0;
    for (const Note& n : v.notes) {
      if (n.pitch != Note::kRest) {
        // Each start comes from the beat total, not from summed frame counts, so rounding errors
        // don't pile up over a long melody.
        AddTone(out, Frames(at * secondsPerBeat, def.sampleRate), v.wave, PitchToFrequency(n.pitch),
                n.beats * secondsPerBeat, v.amplitude, v.envelope, def.sampleRate);
      }
      at += n.beats;
    }
  }
  return std::make_shared<AudioClip>(def.name, 1, def.sampleRate, std::move(out));
}

}  // namespace eng
