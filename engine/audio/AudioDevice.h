#pragma once

namespace eng {

class AudioMixer;

/// An output that pulls frames from the mixer. A real device calls
/// AudioMixer::Mix from its own audio thread; the null device pulls on the
/// main thread in Pump. The mixer is borrowed from Start until Stop returns.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  /// Opens the output and begins pulling; may set the mixer's output rate to the one
  /// obtained. False (after logging) when the output cannot be opened.
  virtual bool Start(AudioMixer& mixer) = 0;
  /// Stops pulling; once it returns the mixer is not touched again.
  virtual void Stop() = 0;
  /// Holds the output (silence, nothing pulled) or lets it go on; main thread.
  virtual void SetPaused(bool /*paused*/) {}
  /// Main thread, once per frame, with the real seconds since the previous frame.
  virtual void Pump(double /*realSeconds*/) {}
};

}  // namespace eng
