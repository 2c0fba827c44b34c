/*
 * Log lines reach one shared State through the sink that InstallTestLog registers, and the counts
 * and the end-of-test check read them there. Clear drops lines and expectations together, so it
 * must run before a test announces its errors.
 */
#include "tests/support/TestLog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace test {

namespace {
struct State : eng::LogSink {
  std::vector<TestLog::Line> lines;
  std::vector<std::string> expected;
  void Write(eng::LogLevel level, std::string_view text) override { lines.push_back({level, std::string(text)}); }
};
State& S() {
  // Built on first use and kept until exit, so the pointer given to AddSink outlives the tests.
  static State s;
  return s;
}
}  // namespace

const std::vector<TestLog::Line>& TestLog::Lines() { return S().lines; }

void TestLog::Clear() {
  S().lines.clear();
  S().expected.clear();
}

void TestLog::ExpectError(const std::string& text) { S().expected.push_back(text); }

int TestLog::Count(eng::LogLevel level, const std::string& text) {
  return int(std::count_if(S().lines.begin(), S().lines.end(),
                           [&](const Line& l) { return l.level == level && l.text == text; }));
}

int TestLog::CountPrefix(eng::LogLevel level, const std::string& prefix) {
  return int(std::count_if(S().lines.begin(), S().lines.end(),
                           [&](const Line& l) { return l.level == level && l.text.rfind(prefix, 0) == 0; }));
}

void InstallTestLog() {
  eng::Log::AddSink(&S());
  eng::Log::SetEchoToStderr(false);
}

void CheckUnexpectedErrors() {
  for (auto& l : S().lines) {
    if (l.level != eng::LogLevel::Error) continue;
    auto& e = S().expected;
    // One announcement covers every repeat of its text, and an announced error that never appears
    // is not reported.
    if (std::find(e.begin(), e.end(), l.text) == e.end()) ADD_FAILURE() << "unexpected error log: " << l.text;
  }
}

}  // namespace test
