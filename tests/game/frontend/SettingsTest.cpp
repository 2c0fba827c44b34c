/*
 * Checks the sound, volume and quality settings from stored value to visible effect. A test puts
 * values in the preferences, loads the menu, and compares the store, the global audio and quality
 * state and the widgets, or it works the widgets first and reads the store afterwards.
 * Out-of-range values are expected to be corrected in the store as well as on screen. The rig
 * counts the slider's change events, which shows whether code or a user-like change moved it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/AudioListener.h"
#include "engine/core/Transform.h"
#include "engine/io/PrefStore.h"
#include "engine/render/QualitySettings.h"
#include "game/Scripts/Managers/Data.h"
#include "tests/game/frontend/MenuRig.h"

namespace {

using Vesk::Data;

class SettingsTest : public test::MenuTest {
 protected:
  // The quality level is global to the engine, so a test that lowered it would affect the ones
  // that follow.
  void TearDown() override {
    eng::QualitySettings::SetQualityLevel(2);
    MenuTest::TearDown();
  }
  /// Stored settings of an earlier run, so the audio manager leaves them alone.
  void Stored(int music, float volume) {
    // Everything is cleared before the first-time flag is set. Without that flag the audio manager
    // would take the load for a first run and replace the values under test.
    eng::Prefs::Store().DeleteAll();
    Data::SaveData("FirstTimeAudioManager", 1);
    Data::SaveData(Data::musicData, music);
    Data::SaveDataFloat(Data::volumeData, volume);
  }
  // The button on show offers the opposite of the current state: a visible Off button means that
  // the sound is on.
  bool SoundShownOn() {
    return rig().settings->Off_BTN->gameObject()->activeSelf() && !rig().settings->On_BTN->gameObject()->activeSelf();
  }
};

TEST_F(SettingsTest, AFirstRunStartsWithTheSoundOnAndFullVolume) {
  rig().Load();
  EXPECT_EQ(Data::LoadData(Data::musicData), 1);
  EXPECT_TRUE(SoundShownOn());
  EXPECT_EQ(eng::AudioListener::volume(), 1.0f);
  EXPECT_EQ(rig().settings->volumeSlider->value(), 1.0f);
  EXPECT_EQ(rig().volumeEvents, 0) << "setting the slider at start raises no change";
}

TEST_F(SettingsTest, TheSoundButtonsSwitchEverySoundAndAreStored) {
  rig().Load();
  Press(rig().settings->Off_BTN);
  EXPECT_FALSE(SoundShownOn());
  EXPECT_EQ(Data::LoadData(Data::musicData), 0);
  EXPECT_EQ(eng::AudioListener::volume(), 0.0f);
  Press(rig().settings->On_BTN);
  EXPECT_TRUE(SoundShownOn());
  EXPECT_EQ(Data::LoadData(Data::musicData), 1);
  EXPECT_EQ(eng::AudioListener::volume(), 1.0f);
}

// Only a stored 1 means on, so 7 and -1 are off and are written back as 0. The volume is clamped
// to 0 to 1: 3.5 becomes 1 and -2 becomes 0. The listener follows the switch alone, so it is at 1
// in the first row although the slider stands at 0.25.
TEST_F(SettingsTest, StoredSoundAndVolumeAreReadWithinTheirRangesAtStart) {
  struct Case {
    int music;
    float volume;
    bool on;
    float slider;
  } cases[] = {
      {1, 0.25f, true, 0.25f},
      {0, 3.5f, false, 1.0f},
      {7, -2.0f, false, 0.0f},
      {-1, 0.6f, false, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.music) + " / " + std::to_string(c.volume));
    Stored(c.music, c.volume);
    // The rig and its counter live through all rows, so events are counted anew for each load.
    rig().volumeEvents = 0;
    rig().Load();
    EXPECT_EQ(SoundShownOn(), c.on);
    EXPECT_EQ(Data::LoadData(Data::musicData), c.on ? 1 : 0) << "stored as on or off";
    EXPECT_EQ(eng::AudioListener::volume(), c.on ? 1.0f : 0.0f);
    EXPECT_EQ(rig().settings->volumeSlider->value(), c.slider);
    EXPECT_EQ(rig().volumeEvents, 0);
  }
}

TEST_F(SettingsTest, TheVolumeSliderStoresAClampedVolumeAndGivesItToTheSourcesWithoutRecursion) {
  rig().Load();
  rig().settings->volumeSlider->SetValue(0.4f);
  EXPECT_EQ(rig().volumeEvents, 1);
  EXPECT_FLOAT_EQ(Data::LoadDataFloat(Data::volumeData), 0.4f);
  EXPECT_FLOAT_EQ(rig().audio->bgMusic->volume(), 0.4f);
  EXPECT_FLOAT_EQ(rig().audio->source->volume(), 0.4f);
  for (float bad : {7.0f, std::numeric_limits<float>::quiet_NaN()}) {
    // Moves the volume away from full first, so the 1.0 read below must come from the bad value.
    // Both 7 and NaN end at full volume.
    rig().settings->VolumeStatus(0.2f);
    rig().settings->VolumeStatus(bad);
    EXPECT_EQ(Data::LoadDataFloat(Data::volumeData), 1.0f) << bad;
    EXPECT_EQ(rig().settings->volumeSlider->value(), 1.0f) << bad;
  }
  // Still the single event from SetValue: VolumeStatus moves the slider without raising its change
  // event, which would call VolumeStatus again.
  EXPECT_EQ(rig().volumeEvents, 1);
}

// Levels run from 0 to 2, so 7 becomes 2 and -3 becomes 0, and the corrected level is stored.
TEST_F(SettingsTest, TheStoredQualityIsClampedAppliedAndMarkedAtStart) {
  struct Case {
    int stored;
    int level;
  } cases[] = {{1, 1}, {7, 2}, {-3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Data::SaveData(Data::Quality, c.stored);
    rig().Load();
    world->RunSeconds(1.1f);
    EXPECT_EQ(Data::LoadData(Data::Quality), c.level);
    EXPECT_EQ(eng::QualitySettings::GetQualityLevel(), c.level);
    EXPECT_FALSE(rig().menu->settingsPanel->activeSelf());
    EXPECT_EQ(Vesk::AudioManager::instance->source->clip(), Vesk::AudioManager::instance->button2);
    eng::Button* buttons[] = {rig().quality->lowButton.Get(), rig().quality->mediumButton.Get(),
                              rig().quality->highButton.Get()};
    // The button index equals the quality level. The selected one is scaled to 1.1 with its marker
    // on and a black label, and the other two must be back at plain scale with a white label.
    for (int i = 0; i < 3; ++i) {
      const bool selected = i == c.level;
      eng::Transform* t = buttons[i]->transform();
      EXPECT_EQ(t->localScale(), eng::Vec3(selected ? 1.1f : 1.0f)) << i;
      EXPECT_EQ(t->GetChild(0)->gameObject()->activeSelf(), selected) << i;
      EXPECT_EQ(t->GetChild(1)->gameObject()->GetComponent<eng::Text>()->color,
                selected ? eng::Color(0, 0, 0, 1) : eng::Color(1, 1, 1, 1))
          << i;
    }
  }
}

TEST_F(SettingsTest, AQualityButtonChoosesItsLevelBesideTheScenesOwnListener) {
  rig().Load();
  // The panel is opened first, so finding it closed afterwards is the work of the button.
  rig().menu->SettingFunc(true);
  Press(rig().quality->mediumButton);
  EXPECT_EQ(rig().sceneQualityClicks, 1);
  EXPECT_EQ(Data::LoadData(Data::Quality), 1);
  EXPECT_EQ(eng::QualitySettings::GetQualityLevel(), 1);
  EXPECT_FALSE(rig().menu->settingsPanel->activeSelf()) << "closed after the choice";
}

}  // namespace
