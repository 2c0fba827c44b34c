#pragma once
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

/// Receives every log line. Sinks are borrowed: remove one before it dies.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view text) = 0;
};

/// The one logger. Without sinks it writes to standard error.
class Log {
 public:
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  static void AddSink(LogSink* sink);
  static void RemoveSink(LogSink* sink);
  /// Whether the standard-error sink is used while other sinks are installed.
  static void SetEchoToStderr(bool echo);
};

/// Shortest round-trip text of a number, as log texts print them.
std::string FormatNumber(double value);
std::string FormatNumber(float value);
/// "True" / "False", as the game's texts print booleans.
const char* FormatBool(bool value);

}  // namespace eng
