#pragma once
#include "engine/runtime/EngineSystems.h"
#include "tests/support/WorldTest.h"

namespace test {

/// A world with every engine system installed, as the game runs it (headless).
class GameTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    eng::InstallEngineSystems(*world);
  }
};

}  // namespace test
