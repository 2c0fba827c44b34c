/*
 * Sends each log line to standard error and to the installed sinks, and turns numbers and booleans
 * into text. The sink list and the echo switch are shared by the whole process and have no lock.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

namespace eng {

namespace {
struct LogState {
  std::vector<LogSink*> sinks;
  bool echo = true;
};
// Built on first use, so logging works even from other static initialisers.
LogState& State() {
  static LogState state;
  return state;
}
const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  if (s.sinks.empty() || s.echo) {
    // A string_view need not end in a null, so the length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(text.size()), text.data());
  }
  // Copy: a sink may remove itself while writing.
  auto sinks = s.sinks;
  for (LogSink* sink : sinks) sink->Write(level, text);
}

void Log::AddSink(LogSink* sink) { State().sinks.push_back(sink); }

void Log::RemoveSink(LogSink* sink) {
  auto& v = State().sinks;
  v.erase(std::remove(v.begin(), v.end(), sink), v.end());
}

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }

std::string FormatNumber(double value) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

std::string FormatNumber(float value) {
  char buf[64];
  // The float overload matters: 0.1f prints as 0.1, but widened to double it would print as
  // 0.10000000149011612.
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

const char* FormatBool(bool value) { return value ? "True" : "False"; }

}  // namespace eng
