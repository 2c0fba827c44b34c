#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "game/Scripts/Managers/Data.h"
#include "tests/game/Managers/HudRig.h"
#include "tests/support/GameTest.h"

namespace {

using Vesk::Data;

class TapSystemTest : public test::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    input = world->GetSystem<eng::InputSystem>();
  }

  void Start(int multiplier, bool drain) {
    rig->tap->Re_Initialize("Tap to fix wires...", drain, multiplier, [this] { events.push_back("complete"); },
                            [this] { events.push_back("tap"); });
  }
  bool Won() const { return !events.empty() && events.back() == "complete"; }

  /// One tap: the pointer goes down for one frame of dt and comes up in the next.
  void Tap(float dt) {
    input->SetMouseButton(0, true);
    world->Frame(dt);
    input->SetMouseButton(0, false);
    world->Frame(dt);
  }
  /// Taps at the rate until the game is won or the time is up; returns the taps made.
  int TapUntilWon(float fps, float tapsPerSecond, float seconds) {
    int frames = int(fps / tapsPerSecond);
    int taps = 0;
    for (float t = 0; t < seconds && !Won(); t += float(frames) / fps) {
      Tap(1 / fps);
      ++taps;
      for (int i = 2; i < frames; ++i) world->Frame(1 / fps);
    }
    return taps;
  }

  eng::InputSystem* input = nullptr;
  std::vector<std::string> events;
};

TEST_F(TapSystemTest, BothJobSettingsAreWonAtFiveTapsASecondAndPayTheAward) {
  struct Case {
    const char* job;
    int multiplier;
    bool drain;
    float fps;
    int expectedTaps;  // 0: any number within the time
  } cases[] = {
      {"electricity box", 35, false, 60, 4},
      {"electricity box", 35, false, 30, 4},
      {"fire hydrant", 15, true, 60, 0},
      {"fire hydrant", 15, true, 30, 0},
  };
  eng::Random::Seed(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.job) + " at " + std::to_string(int(c.fps)) + " fps");
    events.clear();
    int before = Data::LoadData(Data::coin);
    Start(c.multiplier, c.drain);
    EXPECT_TRUE(rig->tap->tapPanel->activeSelf());
    EXPECT_FALSE(rig->ui->contollerCnvs->activeSelf());

    int taps = TapUntilWon(c.fps, 5, 20);
    ASSERT_TRUE(Won());
    if (c.expectedTaps) {
      EXPECT_EQ(taps, c.expectedTaps);
    }
    // Every tap ran the per-tap callback, the winning one before the completion.
    EXPECT_EQ(std::count(events.begin(), events.end(), "tap"), taps);
    EXPECT_FALSE(rig->tap->tapPanel->activeSelf());
    EXPECT_TRUE(rig->ui->contollerCnvs->activeSelf());
    // The award is paid every time, also at a balance of 0 and after another award.
    int award = Data::LoadData(Data::coin) - before;
    EXPECT_EQ(award % 5, 0);
    EXPECT_GE(award, 20);
    EXPECT_LE(award, 45);
  }
}

TEST_F(TapSystemTest, ATapBelowNinetyFiveDoesNotWinEvenIfItFillsTheBar) {
  Start(35, false);
  rig->tap->tapSlider->SetValue(94.9f);
  Tap(1 / 60.0f);
  world->RunSeconds(0.3f);
  EXPECT_FALSE(Won());
  EXPECT_EQ(rig->tap->tapSlider->value(), 100);
  Tap(1 / 60.0f);
  EXPECT_TRUE(Won());
}

TEST_F(TapSystemTest, TheBarDrainsOnlyWhenAskedAndGrowsWhileTheScreenIsHeld) {
  for (bool drain : {false, true}) {
    Start(15, drain);
    rig->tap->tapSlider->SetValue(50);
    world->RunSeconds(1);
    if (drain) {
      EXPECT_LT(rig->tap->tapSlider->value(), 49.5f);
    } else {
      EXPECT_EQ(rig->tap->tapSlider->value(), 50);
    }
  }
  eng::Transform* bar = rig->tap->tapSlider->transform();
  input->SetMouseButton(0, true);
  world->RunSeconds(1.5f);
  EXPECT_NEAR(bar->localScale().x, 1.3f, 0.01f);
  input->SetMouseButton(0, false);
  world->RunSeconds(1.5f);
  EXPECT_NEAR(bar->localScale().x, 1.0f, 0.01f);
}

}  // namespace
