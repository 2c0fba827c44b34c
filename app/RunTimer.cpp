/*
 * Collects clock marks around the scene load and each frame, then condenses them into one log
 * line. The process start and peak memory come from Linux itself, since no code here runs early
 * enough to time the start.
 */
#include "app/RunTimer.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace app {

namespace {
double Milliseconds(RunTimer::Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
}  // namespace

double RunTimer::SecondsSinceProcessStart() {
  // Field 22 of /proc/self/stat: start time in clock ticks after boot. The command
  // name (field 2) may hold spaces, so fields are counted from its closing parenthesis.
  std::ifstream in("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The last parenthesis, because the command name may contain some of its own.
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  // Skips ") " so that the stream begins at field 3.
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  // Reads away fields 3 to 21, 19 in all, which leaves field 22 next.
  for (int i = 3; i < 22 && fields >> field; ++i) {
  }
  unsigned long long ticks = 0;
  if (!(fields >> ticks)) return 0;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  // At 100 ticks a second, 12345 ticks give 123.45 seconds after boot.
  const double started = double(ticks) / double(sysconf(_SC_CLK_TCK));
  return std::max(0.0, double(now.tv_sec) + double(now.tv_nsec) * 1e-9 - started);
}

long RunTimer::PeakMemoryBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes.
  return usage.ru_maxrss * 1024L;
}

void RunTimer::FrameDone() {
  // Taken first, so that reading /proc below does not count towards the first frame.
  const Clock::time_point now = Clock::now();
  if (frameMs.empty()) {
    firstFrameSinceStart = SecondsSinceProcessStart();
    loadMs = Milliseconds(frameStart - loadStart);
  }
  frameMs.push_back(Milliseconds(now - frameStart));
}

void RunTimer::Report(const std::string& mode) const {
  // Without a frame, begin() + 1 and front() below would be undefined.
  if (frameMs.empty()) return;
  std::vector<double> later(frameMs.begin() + 1, frameMs.end());
  double median = 0;
  if (!later.empty()) {
    // Works on a copy, as it reorders the values. For an even count it picks the upper middle: 1,
    // 2, 3, 4 give 3.
    std::nth_element(later.begin(), later.begin() + later.size() / 2, later.end());
    median = later[later.size() / 2];
  }
  char line[256];
  std::snprintf(line, sizeof line,
                "Run timing (%s): first frame done %.0f ms after process start; scene load %.1f ms, "
                "first frame %.1f ms, median frame %.2f ms of %zu; peak memory %.1f MB",
                mode.c_str(), firstFrameSinceStart * 1000, loadMs, frameMs.front(), median, later.size(),
                double(PeakMemoryBytes()) / (1024.0 * 1024.0));
  eng::Log::Info(line);
}

}  // namespace app
