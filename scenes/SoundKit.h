#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSynth.h"

// Generated clips shared by the scene builders.
namespace scenes::sound {

eng::AudioClipPtr Tone(std::string name, eng::Waveform wave, float hz, float seconds, float amplitude = 0.4f);
/// Filtered noise with a short attack and a release over its second half.
eng::AudioClipPtr Noise(std::string name, float seconds, float smoothing, uint32_t seed, float amplitude = 0.5f);
/// A short run of notes, one beat each at the tempo.
eng::AudioClipPtr Jingle(std::string name, float bpm, std::vector<int> pitches,
                         eng::Waveform wave = eng::Waveform::Triangle);
/// A lead over a bass line, four bars of four beats on the chord roots given; loops without a seam.
eng::AudioClipPtr Loop(std::string name, float bpm, const std::vector<eng::Note>& lead, const int (&roots)[4]);

}  // namespace scenes::sound
