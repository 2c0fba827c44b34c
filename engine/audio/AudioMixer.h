#pragma once
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

/// Mixes the playing voices into interleaved stereo float frames at the output
/// rate. The main thread starts, stops and adjusts voices; an audio thread (or
/// the null device on the main thread) pulls frames with Mix, which advances
/// the play positions. Every call is thread-safe.
///
/// Voices belong to emitters (one per audio source): an emitter's volume
/// scales all its voices, so a source's volume reaches its one-shots too.
class AudioMixer {
 public:
  using VoiceId = uint64_t;    ///< 0 is never a voice
  using EmitterId = uint64_t;  ///< 0 is never an emitter

  struct VoiceStart {
    AudioClipPtr clip;
    EmitterId emitter = 0;
    float volumeScale = 1;
    bool loop = false;
    double startSeconds = 0;
  };

  explicit AudioMixer(int outputRate = 48000);

  /// Makes an emitter with a volume in [0, 1].
  EmitterId CreateEmitter(float volume);
  void SetEmitterVolume(EmitterId emitter, float volume);
  /// Ends every voice of the emitter; the emitter stays.
  void StopEmitter(EmitterId emitter);
  /// Ends every voice of the emitter and forgets it.
  void ReleaseEmitter(EmitterId emitter);

  /// Starts a voice; a null or empty clip gives 0.
  VoiceId Play(const VoiceStart& start);
  void Stop(VoiceId voice);
  void SetLoop(VoiceId voice, bool loop);
  /// Moves the play position (seconds, clamped into the clip).
  void Seek(VoiceId voice, double seconds);
  /// True from Play until the voice ends or is stopped.
  bool IsPlaying(VoiceId voice) const;
  /// Play position in seconds, 0 for a voice that is not playing.
  double Position(VoiceId voice) const;
  int PlayingVoiceCount() const;
  /// Drops ended voices (main thread, so clips are freed there, not on the audio thread).
  void RemoveEnded();

  /// The global listener volume in [0, 1]; 0 silences everything.
  void SetListenerVolume(float volume);
  float ListenerVolume() const;

  /// Devices set the rate they obtained before they start pulling.
  void SetOutputRate(int rate);
  int OutputRate() const;

  /// Writes frames × 2 floats (left, right) and advances every playing voice by
  /// that many output frames. Safe to call from the audio callback thread.
  void Mix(float* out, int frames);
  /// Advances every playing voice by frames output frames, as Mix would, without
  /// producing samples: for outputs that nobody hears.
  void Advance(int frames);

 private:
  struct Voice {
    VoiceId id;
    EmitterId emitter;
    AudioClipPtr clip;
    double position;  ///< in clip frames
    float volumeScale;
    bool loop;
    bool ended;
  };
  Voice* FindVoice(VoiceId id);
  const Voice* FindVoice(VoiceId id) const;
  void MixVoice(Voice& v, float gain, float* out, int frames) const;
  void AdvanceVoice(Voice& v, int frames) const;
  /// Sets where a voice stands after moving to pos (clip frames), ending a one-shot past its last frame.
  static void SettleVoice(Voice& v, double pos);

  mutable std::mutex mutex;
  std::vector<Voice> voices;
  std::unordered_map<EmitterId, float> emitters;
  VoiceId lastVoice = 0;
  EmitterId lastEmitter = 0;
  float listenerVolume = 1;
  int rate;
};

}  // namespace eng
