#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace eng {

/// Plays a clip (its main clip) and any number of overlapping one-shots
/// through the world's AudioSystem. Disabling or destroying the source stops
/// everything it plays. Audio runs on real time: time scale 0 does not pause it.
class AudioSource final : public Component {
 public:
  AudioSource() = default;
  /// Copies clip, volume, loop and playOnAwake; the copy plays nothing yet.
  AudioSource(const AudioSource& other);

  /// Plays the clip each time the source becomes enabled (a source given a clip
  /// while its scene is built then plays as the scene starts). Off by default,
  /// so only sources a scene marks start by themselves.
  bool playOnAwake = false;

  const AudioClipPtr& clip() const { return clipPtr; }
  /// A different clip stops the main clip (one-shots go on); the same clip changes nothing.
  void SetClip(AudioClipPtr clip);
  float volume() const { return volumeValue; }
  /// Clamped to [0, 1]; applies at once to the main clip and the one-shots.
  void SetVolume(float volume);
  bool loop() const { return looping; }
  void SetLoop(bool loop);

  /// Starts the main clip from the beginning (or from the time set while stopped),
  /// restarting it if it plays. No clip: nothing. A disabled source warns and does nothing.
  void Play();
  /// Stops the main clip and the one-shots.
  void Stop();
  /// Plays a clip once at volume × volumeScale, overlapping everything else;
  /// the source's clip and isPlaying are left alone. A null clip warns.
  void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
  /// Whether the main clip plays (one-shots do not count).
  bool isPlaying() const;
  /// Play position of the main clip in seconds.
  float time() const;
  /// Seeks the playing main clip, or sets where the next Play starts.
  void SetTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The world's mixer; null, with a warning naming the method, without an AudioSystem.
  AudioMixer* Mixer(const char* method) const;
  bool CanPlay(const char* method) const;
  AudioMixer::EmitterId Emitter(AudioMixer& mixer);

  AudioClipPtr clipPtr;
  float volumeValue = 1;
  bool looping = false;
  float startTime = 0;
  AudioMixer::EmitterId emitter = 0;
  AudioMixer::VoiceId mainVoice = 0;
};

}  // namespace eng
