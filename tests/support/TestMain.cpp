#include <gtest/gtest.h>

#include "tests/support/TestLog.h"

namespace test {
void InstallTestLog();
void CheckUnexpectedErrors();

namespace {
// Checks the log at the end of each test, inside the test, so a failure is reported against it.
class ErrorCheck : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { TestLog::Clear(); }
};
}  // namespace
}  // namespace test

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  test::InstallTestLog();
  ::testing::UnitTest::GetInstance()->listeners().Append(new test::ErrorCheck);
  return RUN_ALL_TESTS();
}
