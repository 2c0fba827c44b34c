/*
 * Checks the life of a hydrant job: announced, broken once the call is read, repaired by tapping,
 * then idle and ready for another call. The fixture builds the hydrant with its wrench, jet and
 * leak sound, and Break takes it through the first two stages. Most tests start with Break and
 * DoTask, then step 0.02 s frames to look at the wrench, the tap bar or the closing events at
 * chosen moments. The calls must come in that order, since the hydrant offers nothing until its
 * call has been read.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/townjobs/FireHydrant.h"
#include "kits/indicator/OffscreenMarker.h"
#include "tests/game/townjobs/TownJobsTest.h"
#include "tests/support/TestLog.h"

namespace {

using test::TestLog;

class FireHydrantTest : public test::TownJobsTest {
 protected:
  void SetUp() override {
    TownJobsTest::SetUp();
    hydrant = Site<FireHydrant>("Hydrant", [this](FireHydrant& h, eng::SceneObject& o) {
      h.vCam = Child(&o, "CloseUp");
      h.wrench = Child(&o, "Wrench");
      h.wrench->SetActive(false);
      // The body starts off its place by 0.3 on two axes, so that the repair test can see it
      // travel to zero.
      h.wrenchBody = Child(h.wrench.Get(), "Body", {0.3f, 0.3f, 0})->transform();
      h.indicator = o.AddComponent<kit::OffscreenMarker>();
      h.indicator->SetEnabled(false);
      h.waterSound = Child(&o, "Leak")->AddComponent<eng::AudioSource>();
      h.waterSound->SetClip(eng::AudioSynth::Tone({.name = "leak", .duration = 2}));
      h.waterParticle = Child(&o, "Jet")->AddComponent<eng::ParticleSystem>();
      h.waterParticle->playOnAwake = false;
      h.comp.AddBound([this] { ++completions; });
    });
  }
  /// Announced with Init(1) and the call read: the hydrant is broken.
  void Break() {
    hydrant->Init(1);
    // 1.02 s, just past the one-second delay given to Init.
    Step(51);
    ReadCall();
  }
  float WrenchPitch() const {
    // Euler angles may come back in the range 0 to 360, so a raised wrench can read 325. Folding
    // values above 180 turns that into -35 and leaves 20 as 20, which lets the tests compare with
    // plain less and greater.
    float x = hydrant->wrench->transform()->localEulerAngles().x;
    return x > 180 ? x - 360 : x;
  }

  FireHydrant* hydrant = nullptr;
  int completions = 0;
};

TEST_F(FireHydrantTest, TheCallRingsOneSecondOfGameTimeAfterInitAndNotWhilePaused) {
  hydrant->Init(1);
  eng::Time::SetTimeScale(0);
  // Two seconds' worth of frames with game time stopped. If the delay ran on unscaled time, the
  // call would ring here.
  Step(100);
  EXPECT_FALSE(Ringing());
  eng::Time::SetTimeScale(1);
  // 48 frames are 0.96 s, still short of the delay; the three after them reach 1.02 s. The paused
  // frames must not have counted towards either.
  Step(48);
  EXPECT_FALSE(Ringing());
  Step(3);
  EXPECT_TRUE(Ringing());
  // Until the call is read the hydrant is fixed and dry, and offers nothing.
  hydrant->Hit_Activity(true);
  EXPECT_FALSE(Shown(ui->actionButton.Get()));
  EXPECT_FALSE(hydrant->waterParticle->isPlaying());
  EXPECT_EQ(RouteTo(), nullptr);
}

TEST_F(FireHydrantTest, ReadingTheCallBreaksItAndTheRepairRunsToItsEnd) {
  Break();
  EXPECT_FALSE(hydrant->isFixed());
  EXPECT_TRUE(hydrant->indicator->enabled());
  EXPECT_TRUE(hydrant->waterParticle->isPlaying());
  EXPECT_TRUE(hydrant->waterSound->isPlaying());
  EXPECT_EQ(RouteTo(), hydrant->transform());
  hydrant->Hit_Activity(true);
  EXPECT_TRUE(Shown(ui->actionButton.Get()));

  // The end ticks the entry while the wrench still shows, then hides it, then raises comp.
  bool wrenchShownAtTick = false, tickedAndHiddenAtComp = false;
  // The order can only be seen from inside the callbacks, since after the end all of these states
  // hold together. Both lambdas refer to locals of this test, so they must not fire once it has
  // returned.
  ui->minitaskToggleBTNs[0]->onValueChanged.AddBound([&](bool) { wrenchShownAtTick = Shown(hydrant->wrench.Get()); });
  hydrant->comp.AddBound([&] { tickedAndHiddenAtComp = Ticked(0) && !Shown(hydrant->wrench.Get()); });

  const int before = Coins();
  hydrant->DoTask();
  EXPECT_TRUE(Shown(hydrant->vCam.Get()));
  EXPECT_FALSE(hydrant->indicator->enabled());
  EXPECT_TRUE(Shown(hydrant->wrench.Get()));
  EXPECT_TRUE(TapRunning());
  EXPECT_EQ(ui->tapSystem->tapInstruction.IsValid(), true);
  Step(51);
  EXPECT_NEAR(glm::length(hydrant->wrenchBody->localPosition()), 0, 1e-3f) << "the wrench body came to its place";

  // The bar drains: it takes steady tapping, and at least eight taps.
  EXPECT_GE(TapUntilDone(), 8);
  EXPECT_FALSE(TapRunning());
  EXPECT_TRUE(hydrant->isFixed());
  EXPECT_FALSE(Shown(hydrant->vCam.Get()));
  EXPECT_FALSE(hydrant->waterParticle->isPlaying());
  EXPECT_EQ(RouteTo(), nullptr);
  const int award = Coins() - before;
  EXPECT_TRUE(award >= 20 && award <= 45 && award % 5 == 0) << award;
  // 0.6 s, which covers the half second the wrench stays visible.
  Step(30);
  EXPECT_FALSE(Shown(hydrant->wrench.Get())) << "hidden 0.5 s after the end";
  EXPECT_TRUE(Ticked(0));
  EXPECT_TRUE(wrenchShownAtTick);
  EXPECT_TRUE(tickedAndHiddenAtComp);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(TaskPanelShown());
  EXPECT_EQ(hydrant->gameObject()->layer, eng::Layers::kDefault);
  EXPECT_EQ(hydrant->State(), JobState::Idle) << "a later call may break it again";
}

TEST_F(FireHydrantTest, EachTapSwingsTheWrenchDownThenBackUp) {
  Break();
  hydrant->DoTask();
  // The wrench takes about a second to reach its place, so the tap comes after 1.1 s and its swing
  // is measured alone.
  Step(55);
  Tap();
  Step(15);  // 0.34 s after the tap
  EXPECT_GT(WrenchPitch(), 15);
  Step(15);  // the 0.25 s back up is under way
  EXPECT_LT(WrenchPitch(), 10);
  // About 0.84 s after the tap the swing is over and the wrench is back at its rest pitch of -35.
  Step(10);
  EXPECT_NEAR(WrenchPitch(), -35, 0.5f);
}

TEST_F(FireHydrantTest, ActingOnARunningRepairKeepsItsBar) {
  Break();
  hydrant->DoTask();
  Step(10);
  Tap();
  Tap();
  Step(8);
  const float bar = ui->tapSystem->tapSlider->value();
  // The bar must stand well above the margin of 2 used below; otherwise a bar restarted from
  // nothing would pass as well.
  ASSERT_GT(bar, 10);
  hydrant->Hit_Activity(true);
  EXPECT_FALSE(Shown(ui->actionButton.Get())) << "a running repair is not offered";
  hydrant->DoTask();
  Step();
  // The bar drains with time, so it may be a little lower than before, but not by 2 or more after
  // one frame.
  EXPECT_GT(ui->tapSystem->tapSlider->value(), bar - 2) << "the bar was not restarted";
}

TEST_F(FireHydrantTest, OnlyAnIdleHydrantTakesACall) {
  hydrant->Init(1);
  // The first Init has not rung yet, so this one meets an announced job. The third, further down,
  // meets a broken one.
  hydrant->Init(1);
  EXPECT_TRUE(TestLog::Has(eng::LogLevel::Warning, "FireHydrant::Init: the job is announced, ignored"));
  Step(51);
  ReadCall();
  hydrant->Init(1);
  EXPECT_TRUE(TestLog::Has(eng::LogLevel::Warning, "FireHydrant::Init: the job is broken, ignored"));
  // Two seconds outlast the delay of the refused calls, so a second ring would show.
  Step(100);
  EXPECT_FALSE(Ringing()) << "one call only";
}

}  // namespace
