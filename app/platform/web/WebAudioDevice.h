#pragma once
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioDevice.h"

namespace app {

/// Sound through Web Audio: a stereo script processor whose callback pulls frames from the engine's
/// mixer on the page's main thread, between frames. Browsers start a page's audio only after a
/// gesture: the page resumes it at the first touch, click or key (page.js); until then the
/// voices advance with the real time as nobody hears them, so clips end when they would.
class WebAudioDevice final : public eng::AudioDevice {
 public:
  ~WebAudioDevice() override;
  /// Opens an audio context at the device's rate (the mixer is told). False, with a warning,
  /// when the browser has no Web Audio.
  bool Start(eng::AudioMixer& mixer) override;
  void Stop() override;
  void SetPaused(bool paused) override;
  void Pump(double realSeconds) override;

  /// The output's callback: frames × 2 floats (left, right).
  void Mix(float* out, int frames);

 private:
  eng::AudioMixer* mixer = nullptr;  ///< borrowed from Start to Stop
  bool paused = false;
  eng::NullAudioDevice unheard;  ///< advances the voices while the context is not running yet
};

}  // namespace app
