/*
 * Drives a tutorial component through set-up, freeze and end, and reads the outcome from the
 * panel, the HUD controls, the time scale, the playing voices and the saved record. The first
 * fixture builds a HUD, a sound player and a hidden panel; the second does without the HUD and the
 * sounds. Time is counted in frames, 60 to the second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/SoundEffects.h"
#include "game/frontend/Tutorail.h"
#include "tests/game/Managers/HudRig.h"
#include "tests/support/GameTest.h"

namespace {

using test::HudRig;
using Vesk::Data;

class TutorailTest : public test::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    auto* sounds = world->CreateObject("SoundEffects")->AddComponent<Vesk::SoundEffects>();
    sounds->audioSource = world->CreateObject("Effects")->AddComponent<eng::AudioSource>();
    sounds->pickup = eng::AudioSynth::Tone({.name = "pickup", .duration = 0.5f});
    panel = world->CreateObject("TutorialPanel");
    // Hidden from the start, so a panel found active later was shown by the tutorial.
    panel->SetActive(false);
    tutorial = world->CreateObject("Tutorail")->AddComponent<Tutorail>();
    tutorial->CompPanel = panel;
    world->RunFrames(1);
  }
  void TearDown() override {
    // The pointer is static and would carry over into the next test.
    Vesk::SoundEffects::instance = nullptr;
    GameTest::TearDown();
  }
  bool Controls() const { return HudRig::Shown(rig->ui->contollerCnvs); }
  // Counts every voice in the mixer, so an expected 1 also means that nothing else is playing.
  int Voices() const { return world->GetSystem<eng::AudioSystem>()->mixer().PlayingVoiceCount(); }

  eng::SceneObject* panel = nullptr;
  Tutorail* tutorial = nullptr;
};

TEST_F(TutorailTest, SetupSwapsTheControlsForThePanelAfterItsWait) {
  tutorial->Setup_Tutorail(2);
  // The 2 s wait is 120 frames: 114 stop just short of it, and the 8 after that reach 122.
  world->RunFrames(114);
  EXPECT_TRUE(Controls());
  EXPECT_FALSE(panel->activeSelf());
  world->RunFrames(8);
  EXPECT_FALSE(Controls());
  EXPECT_TRUE(panel->activeSelf());
}

TEST_F(TutorailTest, FunFreezesAndResumesTheGameWithThePickupSound) {
  tutorial->Fun(0);
  EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
  EXPECT_EQ(Voices(), 1);
  // The wait runs on game time: frozen, the panel never comes.
  tutorial->Setup_Tutorail(1);
  world->RunFrames(180);
  EXPECT_FALSE(panel->activeSelf());
  tutorial->Fun(1);
  EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
  // Sound runs on real time: the first pickup ended during the 3 s frozen, this is the second.
  EXPECT_EQ(Voices(), 1);
  // None of the 1 s wait passed while frozen, so its 60 frames are all still due.
  world->RunFrames(62);
  EXPECT_TRUE(panel->activeSelf());
}

TEST_F(TutorailTest, EndGivesTheControlsBackAndRecordsTheTutorialAsDone) {
  tutorial->Setup_Tutorail(0);
  world->RunFrames(1);
  // Stops here if the controls are still up, since End could not then be seen to bring them back.
  ASSERT_FALSE(Controls());
  EXPECT_EQ(Data::LoadData("TutorailOnce"), 0);
  tutorial->End();
  EXPECT_TRUE(Controls());
  EXPECT_EQ(Data::LoadData("TutorailOnce"), 5);
}

/// Without the gameplay hub only the control swaps are skipped.
class TutorailWithoutHubTest : public test::GameTest {};

TEST_F(TutorailWithoutHubTest, PanelAndRecordStillHappen) {
  auto* panel = world->CreateObject("TutorialPanel");
  panel->SetActive(false);
  auto* tutorial = world->CreateObject("Tutorail")->AddComponent<Tutorail>();
  tutorial->CompPanel = panel;
  tutorial->Setup_Tutorail(0);
  world->RunFrames(1);
  EXPECT_TRUE(panel->activeSelf());
  tutorial->End();
  EXPECT_EQ(Data::LoadData("TutorailOnce"), 5);
}

}  // namespace
