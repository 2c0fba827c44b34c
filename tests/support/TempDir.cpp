/*
 * Process id and counter keep the folders of concurrent test processes apart.
 */
#include "tests/support/TempDir.h"

#include <unistd.h>

#include <atomic>
#include <string>

namespace test {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  dir = std::filesystem::temp_directory_path() /
        ("fs-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // A killed process with the same id may have left files here.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace test
