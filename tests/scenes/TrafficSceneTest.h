#pragma once
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Traffic/TrafficManager.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/GameTest.h"

namespace test {

/// "GamePlay" loaded for a returning player (no first-run fly-in or tutorial), and its traffic manager.
class TrafficSceneTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    scenes::RegisterScenes(*world);
    Vesk::Data::SaveData("TutorailOnce", 5);
    ASSERT_TRUE(world->LoadScene(Vesk::Data::SceneGamePlay));
    eng::SceneObject* object = world->FindObject("TrafficManager");
    ASSERT_NE(object, nullptr);
    traffic = object->GetComponent<TrafficManager>();
  }

  TrafficManager* traffic = nullptr;
};

}  // namespace test
