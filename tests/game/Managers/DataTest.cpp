/*
 * Tests the static Data helpers over the preference store: integer and float keys, the write
 * observer, shuffling, shared waits, listener replacement and volume. Stored values are read back
 * through Data, and an absent key reads as 0 for both number types. The observer is static state,
 * so the test that sets it also clears it. Random checks use a fixed seed and give the same result
 * on each run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <tuple>

#include "engine/core/Time.h"
#include "game/Scripts/Managers/Data.h"
#include "tests/support/WorldTest.h"

namespace {

using Vesk::Data;
using DataTest = test::WorldTest;

TEST_F(DataTest, UpdateDataAddsToTheStoredValueAndSaturatesAtTheIntegerLimits) {
  struct Case {
    int stored;
    bool present;
    int delta;
    int expected;
  } cases[] = {{0, false, 7, 7}, {50, true, -100, -50}, {2500, true, 500, 3000}, {-3, true, 0, -3},
                 {INT_MAX - 100, true, 500, INT_MAX}, {INT_MAX, true, 500, INT_MAX},
                 {INT_MIN + 5, true, -100, INT_MIN}, {INT_MAX, true, -500, INT_MAX - 500}};
  // The store is wiped for each case, so present = false really means no key. INT_MAX - 100 plus
  // 500 would pass the limit by 400 and stops at INT_MAX; INT_MAX minus 500 is plain arithmetic,
  // so a saturated value can come down again.
  for (auto& c : cases) {
    eng::Prefs::Store().DeleteAll();
    if (c.present) Data::SaveData(Data::coin, c.stored);
    Data::UpdateData(Data::coin, c.delta);
    EXPECT_EQ(Data::LoadData(Data::coin), c.expected) << c.stored << " + " << c.delta;
  }
}

TEST_F(DataTest, TheObserverHearsEveryIntegerWriteWithTheValueBefore) {
  std::vector<std::tuple<std::string, int, int>> heard;
  Data::intWriteObserver = [&](const std::string& key, int before, int after) { heard.emplace_back(key, before, after); };
  Data::SaveData(Data::coin, 2500);
  Data::UpdateData(Data::coin, -300);
  Data::UpdateData("MainMenuOnce", 1);
  Data::RemoveData("MainMenuOnce");
  Data::SaveDataFloat(Data::volumeData, 0.5f);
  // The lambda refers to a local vector and must be gone before the test returns. The update below
  // then has to work with no observer and add nothing to the list.
  Data::intWriteObserver = nullptr;
  Data::UpdateData(Data::coin, 1);
  // An absent key is reported as 0 before, removal as a write of 0, and the float write not at
  // all.
  const std::vector<std::tuple<std::string, int, int>> expected{
      {Data::coin, 0, 2500}, {Data::coin, 2500, 2200}, {"MainMenuOnce", 0, 1}, {"MainMenuOnce", 1, 0}};
  EXPECT_EQ(heard, expected);
}

TEST_F(DataTest, RemoveDataKeepsTheKeyAtZeroAndFloatsReadZeroWhenAbsent) {
  Data::SaveData("MainMenuOnce", 1);
  Data::RemoveData("MainMenuOnce");
  EXPECT_TRUE(eng::Prefs::HasKey("MainMenuOnce"));
  EXPECT_EQ(Data::LoadData("MainMenuOnce"), 0);
  EXPECT_EQ(Data::LoadDataFloat(Data::volumeData), 0.0f);
  Data::SaveDataFloat(Data::volumeData, 0.4f);
  EXPECT_EQ(Data::LoadDataFloat(Data::volumeData), 0.4f);
}

TEST_F(DataTest, ShuffleIsUniformOverPermutationsAndLeavesTinyListsAlone) {
  eng::Random::Seed(2024);
  std::vector<int> one{42};
  Data::ShuffleList(one);
  EXPECT_EQ(one, std::vector<int>{42});
  std::vector<int> none;
  Data::ShuffleList(none);
  EXPECT_TRUE(none.empty());

  int swapped = 0;
  const int kTwoRuns = 4000;
  for (int i = 0; i < kTwoRuns; ++i) {
    std::vector<int> two{1, 2};
    Data::ShuffleList(two);
    swapped += two[0] == 2;
  }
  // With 4000 runs the standard deviation is about 0.008, so 0.04 allows some five of them.
  EXPECT_NEAR(double(swapped) / kTwoRuns, 0.5, 0.04);

  // All 6 orders of three elements, each about a sixth of the time (chi-square, 5 degrees of freedom).
  std::map<std::vector<int>, int> seen;
  const int kRuns = 6000;
  for (int i = 0; i < kRuns; ++i) {
    int three[3] = {1, 2, 3};
    Data::ShuffleArray(three);
    seen[{three[0], three[1], three[2]}]++;
  }
  // Checked first because the sum below covers just the orders that occurred and would miss an
  // absent one.
  ASSERT_EQ(seen.size(), 6u);
  double chi = 0;
  // Each order is expected 1000 times; one seen 1030 times adds 30 * 30 / 1000 = 0.9.
  for (auto& [perm, n] : seen) chi += (n - kRuns / 6.0) * (n - kRuns / 6.0) / (kRuns / 6.0);
  EXPECT_LT(chi, 20.5);  // p < 0.001 for a fair shuffle
}

struct Waiter : eng::Component {
  bool done = false;
  eng::Routine WaitTwo() {
    co_await Data::wait2;
    done = true;
  }
};

TEST_F(DataTest, ASharedWaitStallsWhilePausedAndServesManyRoutines) {
  auto* a = world->CreateObject("a")->AddComponent<Waiter>();
  auto* b = world->CreateObject("b")->AddComponent<Waiter>();
  a->StartRoutine(a->WaitTwo());
  world->RunSeconds(1.0f);
  // b starts one second after a on the same wait object, so each routine must keep its own end
  // time.
  b->StartRoutine(b->WaitTwo());
  eng::Time::SetTimeScale(0);
  // Ten seconds at time scale 0 would finish both waits if they counted unscaled time.
  world->RunSeconds(10.0f);
  EXPECT_FALSE(a->done);
  eng::Time::SetTimeScale(1);
  // Scaled time waited is now about 2.05 s for a and 1.05 s for b; one more second completes b.
  world->RunSeconds(1.05f);
  EXPECT_TRUE(a->done);
  EXPECT_FALSE(b->done);
  world->RunSeconds(1.0f);
  EXPECT_TRUE(b->done);
}

}  // namespace

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace {

TEST_F(DataTest, ListenerHelpersReplaceCodeAddedListenersAndKeepSceneBoundOnes) {
  auto* button = world->CreateObject("b")->AddComponent<eng::Button>();
  std::vector<std::string> calls;
  button->onClick.AddBound([&] { calls.push_back("scene"); });
  Data::ButtonListener(button, [&] { calls.push_back("first"); });
  Data::ButtonListener(button, [&] { calls.push_back("second"); });
  button->onClick.Invoke();
  // The second call removed "first" but not the listener added with AddBound, which still runs
  // before it.
  EXPECT_EQ(calls, (std::vector<std::string>{"scene", "second"}));

  eng::Event<> done;
  int first = 0, second = 0;
  Data::EventListener(done, [&] { ++first; });
  Data::EventListener(done, [&] { ++second; });
  done.Invoke();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  auto* slider = world->CreateObject("s")->AddComponent<eng::Slider>();
  // -1 would mean that no listener ran, -2 that the replaced one had the last word.
  float got = -1;
  Data::SliderListener(slider, [&](float) { got = -2; });
  Data::SliderListener(slider, [&](float v) { got = v; });
  slider->SetValue(0.5f);
  EXPECT_EQ(got, 0.5f);
}

TEST_F(DataTest, SetVolumeFollowsTheStoredVolumeAndIsSilentWhenItIsAbsent) {
  auto* source = world->CreateObject("a")->AddComponent<eng::AudioSource>();
  Data::SetVolume(source);
  // An absent volume reads as 0, so a source stays silent until a volume has been stored, as the
  // audio manager's first run does.
  EXPECT_EQ(source->volume(), 0.0f);
  Data::SaveDataFloat(Data::volumeData, 0.6f);
  Data::SetVolume(source);
  EXPECT_FLOAT_EQ(source->volume(), 0.6f);
}

}  // namespace
