#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

enum class Waveform { Sine, Square, Triangle };

/// Attack-decay-sustain-release in seconds (sustain is a level 0..1). The
/// release happens inside the sound's duration, so a sound ends at silence.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.8f;
  float release = 0.05f;
};

struct ToneDef {
  std::string name = "tone";
  Waveform wave = Waveform::Sine;
  float frequency = 440;  ///< Hz
  float duration = 0.2f;  ///< seconds
  float amplitude = 0.5f;
  Envelope envelope;
  int sampleRate = 44100;
};

struct NoiseDef {
  std::string name = "noise";
  float duration = 0.1f;
  float amplitude = 0.5f;
  /// One-pole low-pass amount in [0, 1): 0 is white noise (a hiss), 0.9 a dull thud.
  float smoothing = 0;
  Envelope envelope;
  uint32_t seed = 1;
  int sampleRate = 44100;
};

/// A note of a melody: MIDI pitch (69 is A 440 Hz) or kRest, and its length in beats.
struct Note {
  static constexpr int kRest = -1;
  int pitch;
  float beats;
};

/// One line of a melody, played with its own waveform and envelope per note.
struct MelodyVoice {
  Waveform wave = Waveform::Square;
  float amplitude = 0.2f;
  Envelope envelope;
  std::vector<Note> notes;
};

struct MelodyDef {
  std::string name = "melody";
  float bpm = 120;
  std::vector<MelodyVoice> voices;  ///< summed; the clip lasts as long as the longest
  int sampleRate = 44100;
};

/// Mono clips made in code, so scenes need no sound files: clicks and effects
/// from tones and noise bursts, footsteps from dull noise, music from note lists.
class AudioSynth {
 public:
  /// One enveloped note.
  static AudioClipPtr Tone(const ToneDef& def);
  /// An enveloped burst of seeded noise (the same seed gives the same clip).
  static AudioClipPtr Noise(const NoiseDef& def);
  /// Voices of notes; the clip is exactly as long as its beats, so it loops without a seam.
  static AudioClipPtr Melody(const MelodyDef& def);
  /// Frequency in Hz of a MIDI pitch.
  static float PitchToFrequency(int pitch);
};

}  // namespace eng
