// The splash and the main menu as built by their builders, loaded headless with every engine system.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "game/Scripts/Managers/AudioManager.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/GameTest.h"

namespace {

// Runs the real front-end scenes in the test world. The audio manager outlives scene loads and is
// reached through a static reference, so each test has to leave that reference empty.
class FrontEndScenesTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    scenes::RegisterScenes(*world);
    // Announced before any scene is loaded, because the screens log these lines while they run
    // without those managers.
    for (const char* missing : {"Splash::StartAnalyticsBoot: missing scene reference, AnalyticsManager.Instance",
                                "MainMenu::OfferAppOpenAd: missing scene reference, AnalyticsManager.Instance",
                                "MainMenu::HideBannerAd: missing scene reference, AdsManager.Instance"}) {
      test::TestLog::ExpectError(missing);
    }
  }
  void TearDown() override {
    // Cleared before the base class tears down, so the next test does not start with this test's
    // object.
    Vesk::AudioManager::instance = nullptr;
    GameTest::TearDown();
  }
  // A failed ASSERT leaves only this helper; the test itself goes on.
  void Press(const char* name) { ASSERT_TRUE(world->GetSystem<eng::UiSystem>()->PressWidget(name)) << name; }
  bool Loaded(const char* scene) const { return world->ActiveScene()->name == scene; }
  size_t AudioManagers() const { return world->FindComponents<Vesk::AudioManager>(true).size(); }
};

TEST_F(FrontEndScenesTest, TheAppStartsAtTheSplashAndGoesOnThroughTheMenuWithOneAudioObject) {
  ASSERT_EQ(scenes::StartScene(), "Splash");
  world->LoadScene(scenes::StartScene());
  world->RunSeconds(11);
  ASSERT_TRUE(Loaded("MainMenu"));
  EXPECT_EQ(AudioManagers(), 1u);
  world->RunFrames(2);
  Press("CloseProfileButton");
  Press("PlayButton");
  // Leaves time for the menu to hand over to the gameplay scene.
  world->RunSeconds(3.2f);
  ASSERT_TRUE(Loaded("GamePlay"));
  EXPECT_EQ(AudioManagers(), 1u) << "made once per process, wherever the app starts";
}

TEST_F(FrontEndScenesTest, EachScreenStartsWithEveryReferenceSetAndTheMenuMusicOn) {
  // The menu is loaded after the splash in the same world, so the count of one also shows that it
  // made no second audio object.
  for (const char* scene : {"Splash", "MainMenu"}) {
    SCOPED_TRACE(scene);
    world->LoadScene(scene);
    world->RunFrames(3);
    ASSERT_TRUE(Loaded(scene));
    EXPECT_EQ(AudioManagers(), 1u);
  }
  const auto* audio = Vesk::AudioManager::instance.Get();
  EXPECT_EQ(audio->bgMusic->clip(), audio->mainMenu);
  EXPECT_TRUE(audio->bgMusic->isPlaying());
}

}  // namespace
