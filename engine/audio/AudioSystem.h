#pragma once
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/WorldSystem.h"

namespace eng {

/// The world's audio: owns the mixer that every AudioSource plays through and
/// the output device that pulls from it (a NullAudioDevice until SetDevice).
class AudioSystem final : public WorldSystem {
 public:
  explicit AudioSystem(int outputRate = 48000);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  AudioMixer& mixer() { return mixerState; }
  /// Stops the current device and starts this one. When it fails to start, the
  /// null device takes over and false is returned.
  bool SetDevice(std::unique_ptr<AudioDevice> device);
  /// Pumps the device with the frame's real time and drops ended voices.
  void FrameUpdate(float dt) override;
  /// The application in the background holds the output with the rest of the game.
  void OnAppPause(bool paused) override;

 private:
  AudioMixer mixerState;
  std::unique_ptr<AudioDevice> device;  ///< after the mixer, so it stops first
};

}  // namespace eng
