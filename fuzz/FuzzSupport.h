#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/core/Log.h"

namespace fuzz {

/// Counts the log lines of one input instead of printing them (printing would slow every run).
class QuietLog : public eng::LogSink {
 public:
  QuietLog() {
    eng::Log::SetEchoToStderr(false);
    eng::Log::AddSink(this);
  }
  void Write(eng::LogLevel level, std::string_view text) override {
    ++lines;
    if (level == eng::LogLevel::Error) lastError = text;
  }
  int lines = 0;
  std::string lastError;
};

/// Stops the run with a message libFuzzer records with the input: a property of the loaders broke.
[[noreturn]] inline void Broken(const std::string& what) {
  std::fprintf(stderr, "property broken: %s\n", what.c_str());
  std::abort();
}

/// A folder of this process for a target's files, in memory where possible (loaders flush to disk).
inline std::filesystem::path ScratchFolder(const std::string& target) {
  const std::filesystem::path base =
      std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
  return base / ("fs-fuzz-" + target + "-" + std::to_string(::getpid()));
}

inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

}  // namespace fuzz
