#pragma once
#include <cstdint>

#include "engine/audio/AudioDevice.h"

namespace app {

/// Sound through SDL: a stereo float output whose callback pulls frames from
/// the engine's mixer on SDL's audio thread.
class SdlAudioDevice final : public eng::AudioDevice {
 public:
  ~SdlAudioDevice() override;
  /// Opens the default output at the mixer's rate (SDL may give another rate:
  /// the mixer is told). False, with a warning, when there is no output.
  bool Start(eng::AudioMixer& mixer) override;
  void Stop() override;
  void SetPaused(bool paused) override;

 private:
  static void Callback(void* self, uint8_t* stream, int bytes);
  eng::AudioMixer* mixer = nullptr;  ///< borrowed from Start to Stop
  uint32_t device = 0;
};

}  // namespace app
