#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace test {

/// Every log line of the running test. An error-level line that the test did
/// not announce with ExpectError fails the test when it ends.
class TestLog {
 public:
  struct Line {
    eng::LogLevel level;
    std::string text;
  };
  static const std::vector<Line>& Lines();
  static void Clear();
  /// Announces an error line the test provokes on purpose (exact text).
  static void ExpectError(const std::string& text);
  /// Number of lines with exactly this level and text.
  static int Count(eng::LogLevel level, const std::string& text);
  static bool Has(eng::LogLevel level, const std::string& text) { return Count(level, text) > 0; }
  /// Number of lines at the level that start with the prefix.
  static int CountPrefix(eng::LogLevel level, const std::string& prefix);
};

}  // namespace test
