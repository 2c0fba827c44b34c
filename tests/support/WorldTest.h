#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PrefStore.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"

namespace test {

void CheckUnexpectedErrors();

/// A fresh world with its own data folder and preference store for each test.
/// Fails the test on an error-level log line it did not announce.
class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::DataFolder::SetOverride(dataDir.path());
    eng::Prefs::Store().Open(dataDir.path() / eng::Prefs::kFileName);
    world = std::make_unique<eng::World>(Settings());
  }
  void TearDown() override {
    world.reset();
    eng::DataFolder::ClearOverride();
    CheckUnexpectedErrors();
  }
  virtual eng::WorldSettings Settings() const { return {}; }

  TempDir dataDir;
  std::unique_ptr<eng::World> world;
};

/// For tests without a world: only the log check.
class LoggedTest : public ::testing::Test {
 protected:
  void TearDown() override { CheckUnexpectedErrors(); }
};

}  // namespace test
