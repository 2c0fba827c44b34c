#pragma once
#include <chrono>
#include <string>
#include <vector>

namespace app {

/// Times a run for its closing log line: the scene load, when the first frame
/// was done (on screen, in a window) counted from the start of the process,
/// that frame's own cost against the median of the later ones, and the peak
/// resident memory. Start-up regressions show in every run's log.
class RunTimer {
 public:
  using Clock = std::chrono::steady_clock;

  /// Marks the start of the scene load.
  void SceneLoading() { loadStart = Clock::now(); }
  /// Marks the start of a frame.
  void FrameStarting() { frameStart = Clock::now(); }
  /// Marks the end of the frame begun last (after its buffer swap, in a window).
  void FrameDone();
  /// "Run timing (<mode>): ..." at Info level; nothing before the first frame.
  void Report(const std::string& mode) const;

  /// Seconds since the kernel started this process (before the loader and static constructors).
  static double SecondsSinceProcessStart();
  /// The process's peak resident set, in bytes.
  static long PeakMemoryBytes();

 private:
  Clock::time_point loadStart, frameStart;
  double firstFrameSinceStart = -1;
  double loadMs = 0;
  std::vector<double> frameMs;
};

}  // namespace app
