#pragma once
#include "engine/io/AtomicFile.h"
#include "engine/ui/UiScreen.h"
#include "game/Scripts/Managers/Data.h"
#include "kits/services/LocalConsentService.h"
#include "kits/services/Services.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/GameTest.h"

namespace test {

/// The game's scenes ready to load, as a player who has seen the tutorial and answered the ads
/// question finds them; the screen back at 1280 x 720 afterwards.
class SceneTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    scenes::RegisterScenes(*world);
    Vesk::Data::SaveData("TutorailOnce", 5);
    eng::AtomicFile::Write(dataDir.path() / kit::LocalConsentService::kFileName, R"({"answer": "accepted"})");
  }
  void TearDown() override {
    eng::UiScreen::SetSize({1280, 720});
    kit::Services::Reset();
    GameTest::TearDown();
  }
};

}  // namespace test
