#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/Scripts/Managers/Data.h"
#include "game/TimelineSystem/TimelineContoller.h"
#include "game/TimelineSystem/TimelineEvents.h"
#include "kits/timeline/TimelineDirector.h"
#include "tests/game/Managers/HudRig.h"
#include "tests/support/GameTest.h"

namespace {

using test::HudRig;
using test::TestLog;
using Vesk::Timeline::TimelineContoller;
using Vesk::Timeline::TimelineEvents;

/// One cut-scene as a scene sets it up: a director with a timeline of the given length,
/// its events with content, a camera and a sound, and its controller; the events count
/// their start and end.
struct Cutscene {
  TimelineContoller* controller = nullptr;
  TimelineEvents* events = nullptr;
  kit::TimelineDirector* director = nullptr;
  eng::SceneObject* content = nullptr;
  eng::Camera* camera = nullptr;
  int starts = 0, ends = 0;

  Cutscene(eng::World& world, double length, bool withSound = true) {
    auto* root = world.CreateObject("Cutscene");
    // Inactive while it is wired, as a scene builds it: creation and activation steps see the references.
    root->SetActive(false);
    content = world.CreateObject("Content");
    auto* cameraObject = world.CreateObject("CutsceneCamera");
    cameraObject->SetActive(false);
    camera = cameraObject->AddComponent<eng::Camera>();
    director = root->AddComponent<kit::TimelineDirector>();
    director->timeline = std::make_shared<kit::Timeline>();
    director->timeline->length = length;
    events = root->AddComponent<TimelineEvents>();
    events->container = content;
    events->camTimeline = camera;
    if (withSound) events->audioSource = world.CreateObject("CutsceneSound")->AddComponent<eng::AudioSource>();
    events->startEvent.AddBound([this] { ++starts; });
    events->endEvent.AddBound([this] { ++ends; });
    controller = root->AddComponent<TimelineContoller>();
    controller->playableDirector = director;
    controller->events = events;
    root->SetActive(true);
  }
};

class CutsceneTest : public test::HudTest {
 protected:
  /// Whole frames of 1/60 s up to the given number of seconds from now.
  void Run(double seconds) { world->RunFrames(int(seconds * 60 + 0.5)); }
  bool Controls() const { return HudRig::Shown(rig->ui->contollerCnvs); }
};

TEST_F(CutsceneTest, PlaysAllButTheLastHalfSecondAndGivesTheControlsBack) {
  Cutscene scene(*world, 12);
  EXPECT_FALSE(scene.content->activeSelf());
  EXPECT_FLOAT_EQ(scene.controller->durationTime, 11.5f);
  rig->ui->miniGamesPanel->SetActive(true);

  scene.controller->PlayTimeline();
  EXPECT_TRUE(scene.director->isPlaying());
  EXPECT_TRUE(scene.content->activeSelf());
  EXPECT_TRUE(scene.camera->gameObject()->activeSelf());
  EXPECT_FALSE(rig->playerCamera->enabled());
  EXPECT_FALSE(Controls());
  EXPECT_EQ(scene.starts, 1);
  Run(0.95);
  EXPECT_TRUE(HudRig::Shown(rig->ui->miniGamesPanel));
  Run(0.1);
  EXPECT_FALSE(HudRig::Shown(rig->ui->miniGamesPanel));

  Run(11.4 - 1.05);
  EXPECT_TRUE(scene.director->isPlaying());
  EXPECT_EQ(scene.ends, 0);
  Run(0.15);
  EXPECT_FALSE(scene.director->isPlaying());
  EXPECT_FALSE(scene.content->activeSelf());
  EXPECT_FALSE(scene.camera->gameObject()->activeSelf());
  EXPECT_TRUE(rig->playerCamera->enabled());
  EXPECT_TRUE(Controls());
  EXPECT_EQ(scene.ends, 1);
}

TEST_F(CutsceneTest, ASecondPlayWhileItPlaysRestartsItUnderTheFirstStopAndSchedulesItsOwn) {
  Cutscene scene(*world, 12);
  scene.controller->PlayTimeline();
  Run(5);
  scene.controller->PlayTimeline();
  EXPECT_EQ(scene.starts, 2);
  EXPECT_NEAR(scene.director->time(), 0.0, 0.02);
  // The first stop, due at 11.5 s, ends the replay 6.5 s into it and gives the controls back.
  Run(6.4);
  EXPECT_TRUE(scene.director->isPlaying());
  EXPECT_EQ(scene.ends, 0);
  Run(0.2);
  EXPECT_FALSE(scene.director->isPlaying());
  EXPECT_EQ(scene.ends, 1);
  EXPECT_TRUE(Controls());
  EXPECT_TRUE(rig->playerCamera->enabled());
  // The second stop comes at its own time and raises the end again.
  Run(4.8);
  EXPECT_EQ(scene.ends, 1);
  Run(0.2);
  EXPECT_EQ(scene.ends, 2);
  EXPECT_FALSE(scene.content->activeSelf());
  EXPECT_TRUE(Controls());
}

TEST_F(CutsceneTest, ShortTimelinesStopWithTheNextFrame) {
  for (double length : {0.5, 0.2, 0.0}) {
    Cutscene scene(*world, length);
    EXPECT_FLOAT_EQ(scene.controller->durationTime, float(length) - 0.5f) << length;
    scene.controller->PlayTimeline();
    Run(1.0 / 60);
    EXPECT_EQ(scene.ends, 1) << length;
    EXPECT_TRUE(Controls());
  }
}

TEST_F(CutsceneTest, PauseHoldsTheCutsceneAndItsStop) {
  Cutscene scene(*world, 3);
  scene.controller->PlayTimeline();
  Run(1);
  eng::Time::SetTimeScale(0);
  Run(5);
  EXPECT_TRUE(scene.director->isPlaying());
  EXPECT_NEAR(scene.director->time(), 1.0, 0.02);
  EXPECT_EQ(scene.ends, 0);
  eng::Time::SetTimeScale(1);
  Run(1.55);
  EXPECT_EQ(scene.ends, 1);
}

TEST_F(CutsceneTest, ADelayedPlayStartsLaterAndAMissingSoundIsLoggedAndSkipped) {
  TestLog::ExpectError("TimelineEvents::OnCreate: missing scene reference, audioSource");
  Cutscene scene(*world, 4, false);
  scene.controller->PlayTimelineDelay(3);
  Run(2.9);
  EXPECT_EQ(scene.starts, 0);
  Run(0.15);
  EXPECT_EQ(scene.starts, 1);
  EXPECT_TRUE(scene.director->isPlaying());
}

/// Without the gameplay hub a cut-scene does not start, now or delayed.
class CutsceneWithoutHubTest : public test::GameTest {};

TEST_F(CutsceneWithoutHubTest, NothingStarts) {
  Cutscene scene(*world, 4);
  scene.controller->PlayTimeline();
  scene.controller->PlayTimelineDelay(1);
  world->RunFrames(120);
  EXPECT_FALSE(scene.director->isPlaying());
  EXPECT_EQ(scene.starts, 0);
  EXPECT_FALSE(scene.content->activeSelf());
}

}  // namespace
