#pragma once
#include "engine/audio/AudioDevice.h"

namespace eng {

/// A device without output, for headless runs and tests: each frame it advances
/// the voices by as many frames as the real time elapsed, without mixing them, so
/// clips end when they would on a real device and runs with a fixed frame time
/// stay deterministic.
class NullAudioDevice final : public AudioDevice {
 public:
  bool Start(AudioMixer& mixer) override;
  void Stop() override;
  void Pump(double realSeconds) override;

 private:
  AudioMixer* mixer = nullptr;  ///< borrowed from Start to Stop
  double pendingFrames = 0;
};

}  // namespace eng
