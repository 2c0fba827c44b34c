/*
 * Tests the audio manager's first-run defaults, its shared instance, its click sounds and its
 * background music. MakeManager builds a manager with two sources and two short tones, and the
 * tests call it directly or through Data, which reaches it by the static instance. No test steps a
 * frame, so what is checked happens within the calls themselves.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/io/PrefStore.h"
#include "game/Scripts/Managers/AudioManager.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/SoundEffects.h"
#include "tests/support/GameTest.h"

namespace {

using Vesk::AudioManager;
using Vesk::Data;

class AudioManagerTest : public test::GameTest {
 protected:
  AudioManager* MakeManager() {
    auto* o = world->CreateObject("Audio");
    auto* bg = o->AddComponent<eng::AudioSource>();
    auto* click = o->AddComponent<eng::AudioSource>();
    // The creation step runs inside AddComponent, before the sources and clips below are assigned;
    // the stored defaults and the instance are already set when this returns.
    auto* m = o->AddComponent<AudioManager>();
    m->bgMusic = bg;
    m->source = click;
    m->button1 = Tone(440);
    m->button2 = Tone(660);
    return m;
  }
  static eng::AudioClipPtr Tone(float hz) {
    eng::ToneDef def;
    def.frequency = hz;
    def.duration = 0.2f;
    return eng::AudioSynth::Tone(def);
  }
  void TearDown() override {
    // Static, so it is emptied here; otherwise the next test's manager would not become the
    // instance.
    AudioManager::instance = nullptr;
    GameTest::TearDown();
  }
};

TEST_F(AudioManagerTest, FirstRunWritesTheAudioDefaultsOnceAndEveryCopyIsKept) {
  auto* first = MakeManager();
  EXPECT_EQ(Data::LoadData(Data::musicData), 1);
  EXPECT_EQ(Data::LoadDataFloat(Data::volumeData), 1.0f);
  EXPECT_EQ(Data::LoadData("FirstTimeAudioManager"), 1);
  EXPECT_EQ(AudioManager::instance.Get(), first);
  EXPECT_EQ(first->gameObject()->SceneId(), 0);

  // Differs from the default of 1, so a second write of the defaults would show.
  Data::SaveData(Data::musicData, 0);
  auto* second = MakeManager();
  EXPECT_EQ(Data::LoadData(Data::musicData), 0);  // later runs leave the keys alone
  EXPECT_EQ(AudioManager::instance.Get(), first);
  EXPECT_EQ(second->gameObject()->SceneId(), 0);

  // A damaged flag is no first run either: the player's sound settings stay.
  eng::Prefs::SetString("FirstTimeAudioManager", "1");
  Data::SaveDataFloat(Data::volumeData, 0.3f);
  MakeManager();
  EXPECT_EQ(Data::LoadData(Data::musicData), 0);
  EXPECT_EQ(Data::LoadDataFloat(Data::volumeData), 0.3f);
  EXPECT_EQ(Data::LoadData("FirstTimeAudioManager"), 1);
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning,
                                 "Data::OnceDone: damaged one-time flag counted as done, FirstTimeAudioManager"));
}

TEST_F(AudioManagerTest, ClicksAndBackgroundMusic) {
  auto* m = MakeManager();
  struct Case {
    int index;
    // Index 7 has no button of its own and gets the second sound.
    eng::AudioClipPtr expected;
  } cases[] = {{1, m->button1}, {2, m->button2}, {7, m->button2}};
  for (auto& c : cases) {
    m->ClickButton(c.index);
    EXPECT_EQ(m->source->clip(), c.expected) << c.index;
    EXPECT_TRUE(m->source->isPlaying());
  }
  // Null means silence: the music stops, and the direct call below also leaves the source without
  // a clip.
  Data::SoundBackground(nullptr);
  EXPECT_FALSE(m->bgMusic->isPlaying());
  m->PlayBackground(nullptr);
  EXPECT_FALSE(m->bgMusic->clip());
  EXPECT_FALSE(m->bgMusic->isPlaying());
  auto music = Tone(220);
  Data::SoundBackground(music);
  EXPECT_EQ(m->bgMusic->clip(), music);
  EXPECT_TRUE(m->bgMusic->isPlaying());
}

}  // namespace
