/*
 * Drives an electricity box from the announced call to the moment the player's camera is given
 * back. The fixture builds one box with three plug and socket pairs and counts how often its
 * completion event fires. BreakAndUse brings the box to a started repair, and the tests go on from
 * there by stepping frames of 0.02 s. Waits are written as frame counts, so adding or dropping a
 * step shifts what every later expectation sees.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/townjobs/ElectricityBox.h"
#include "kits/indicator/OffscreenMarker.h"
#include "tests/game/townjobs/TownJobsTest.h"
#include "tests/support/TestLog.h"

namespace {

using test::TestLog;

class ElectricityBoxTest : public test::TownJobsTest {
 protected:
  void SetUp() override {
    TownJobsTest::SetUp();
    box = Site<ElectricityBox>("Box", [this](ElectricityBox& b, eng::SceneObject& o) {
      b.vCam = Child(&o, "BoxCamera")->AddComponent<eng::Camera>();
      b.door = Child(&o, "Door")->transform();
      b.m_Collider = o.AddComponent<eng::BoxCollider>();
      b.indicator = o.AddComponent<kit::OffscreenMarker>();
      b.indicator->SetEnabled(false);
      b.sparkSound = o.AddComponent<eng::AudioSource>();
      b.sparkSound->SetClip(eng::AudioSynth::Tone({.name = "spark", .duration = 1}));
      b.sparkSound->SetLoop(true);
      b.bulbMat = std::make_shared<eng::Material>();
      const eng::Color colors[] = {eng::Colors::Red, eng::Colors::Blue, {1, 1, 0, 1}};
      // The three lists run in parallel: index k stands for one wire, with its plug, its socket
      // and its colour, so they must stay equally long and in the same order.
      for (int k = 0; k < 3; ++k) {
        b.switchMale.push_back(Child(&o, "Plug", {0.3f, 0.5f, 0.3f * float(k)})->transform());
        b.switchFemale.push_back(Child(&o, "Socket", {0.1f, 1.2f, 0.3f * float(k)})->transform());
        b.color.push_back(colors[k]);
      }
      b.comp.AddBound([this] { ++completions; });
    });
  }
  void BreakAndUse() {
    box->Init(2);
    // 101 frames make 2.02 s, just past the 2 given to Init. The call has to ring before ReadCall
    // can answer it.
    Step(101);
    // A failed ASSERT leaves only this helper; the calling test would carry on with its own next
    // line.
    ASSERT_TRUE(Ringing());
    ReadCall();
    box->DoTask();
  }
  static eng::LineRenderer* Wire(int k) {
    // The wire is looked up by name at each call, and a missing one gives null. That is how the
    // test below proves there is no fourth wire.
    eng::SceneObject* o = eng::World::Current().FindObject("LineRendererObj_" + std::to_string(k));
    return o ? o->GetComponent<eng::LineRenderer>() : nullptr;
  }

  ElectricityBox* box = nullptr;
  int completions = 0;
};

TEST_F(ElectricityBoxTest, FourTapsJoinTheThreeWiresLightTheBulbAndGiveTheViewBackThreeSecondsLater) {
  EXPECT_TRUE(box->sparkSound->isPlaying()) << "the sparks sound from the start";
  BreakAndUse();
  EXPECT_FALSE(playerCamera->enabled());
  EXPECT_TRUE(Shown(box->vCam.Get()));
  EXPECT_FALSE(Shown(ui->contollerCnvs.Get()));
  EXPECT_FALSE(box->m_Collider->enabled());
  EXPECT_FALSE(TapRunning()) << "the tap game waits for the door";
  Step(51);
  EXPECT_TRUE(TapRunning());

  // Copied before the tapping, because the repair moves the plug onto its socket and the start of
  // the line is later compared with the old place.
  const eng::Vec3 plug0 = box->switchMale[0]->position();
  const int before = Coins();
  EXPECT_EQ(TapUntilDone(), 4);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    eng::LineRenderer* wire = Wire(k);
    ASSERT_NE(wire, nullptr);
    EXPECT_EQ(wire->startColor, box->color[size_t(k)]);
    EXPECT_FLOAT_EQ(wire->widthMultiplier, 0.01f);
    EXPECT_EQ(wire->material()->shader(), "Sprites/Default");
  }
  EXPECT_EQ(Wire(0)->GetPosition(0), plug0) << "the line starts where the plug was";
  EXPECT_NEAR(eng::Distance(box->switchMale[0]->position(), box->switchFemale[0]->position()), 0, 1e-3f);
  EXPECT_EQ(Wire(3), nullptr);
  EXPECT_TRUE(box->bulbMat->emissive());
  const int award = Coins() - before;
  EXPECT_TRUE(award >= 20 && award <= 45) << award;

  Step(135);  // 2.9 s after the last tap (TapUntilDone waits 0.18 s after it)
  EXPECT_FALSE(playerCamera->enabled()) << "the door is still closing";
  // Ten more frames bring the wait to about 3.08 s, past the three seconds after the last tap.
  Step(10);
  EXPECT_TRUE(playerCamera->enabled());
  EXPECT_FALSE(Shown(box->vCam.Get()));
  EXPECT_TRUE(box->isFixed());
  EXPECT_TRUE(Ticked(1));
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(TaskPanelShown());
  EXPECT_TRUE(box->sparkSound->isPlaying());
}

TEST_F(ElectricityBoxTest, AFinishedBoxTakesNoNewCall) {
  BreakAndUse();
  Step(51);
  TapUntilDone();
  // 160 frames are 3.2 s, enough for the closing part to end and the state to become Finished.
  Step(160);
  ASSERT_EQ(box->State(), JobState::Finished);
  box->Init(1);
  box->SetupMiniGame();
  EXPECT_TRUE(TestLog::Has(eng::LogLevel::Warning, "ElectricityBox::Init: the job is finished, ignored"));
  EXPECT_TRUE(TestLog::Has(eng::LogLevel::Warning, "ElectricityBox::SetupMiniGame: the job is finished, ignored"));
  // Two seconds, twice the delay just given to Init, so a call wrongly accepted would have rung by
  // now.
  Step(100);
  EXPECT_FALSE(Ringing());
  EXPECT_TRUE(box->isFixed());
}

TEST_F(ElectricityBoxTest, TheViewComesBackWhenTheBoxGoesMidRepair) {
  BreakAndUse();
  box->DoTask();
  Step(60);
  ASSERT_FALSE(playerCamera->enabled());
  // No step follows: the view must come back within the deactivation itself, as the box gets no
  // later frame to do it in.
  box->gameObject()->SetActive(false);
  EXPECT_TRUE(playerCamera->enabled());
}

}  // namespace
