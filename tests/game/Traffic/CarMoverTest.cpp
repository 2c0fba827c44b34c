/*
 * Steps cars along routes in steps of 0.02 s and checks how they move, when they leave and what
 * makes them stop. Cars come from SpawnOne, or from Car when a test places one by hand, and report
 * back through the manager's currentTraffic, which must fall by one for a car that goes. A car
 * removes itself, so tests that may outlive one hold it in an eng::Ref and ask IsValid before they
 * read it.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/Traffic/TrafficFixture.h"

namespace {

using test::TestLog;

class CarMoverTest : public test::TrafficFixture {
 protected:
  void SetUp() override {
    TrafficFixture::SetUp();
    // The manager runs with spawning off, so its timers add no cars and the count moves only with
    // what a test does.
    StartManager();
    Step();
  }
  /// One car spawned on the route by the manager.
  CarMover* SpawnOne(const std::vector<eng::Vec3>& route) {
    // With a single route there is no choice to make, so the car's path is known. The flag is up
    // just for the direct call, as the timers would otherwise add cars in later steps.
    manager->waypointsSets = {Route(route)};
    manager->startTrafficSpawn = true;
    manager->SpawnCarsTraffic();
    manager->startTrafficSpawn = false;
    std::vector<CarMover*> cars = LiveCars();
    // The list follows the order of the parent's children, so the last entry is taken as the
    // newest car while earlier ones still drive.
    return cars.empty() ? nullptr : cars.back();
  }
  /// Steps until the condition holds or the seconds are up; the seconds it took.
  template <class F>
  float StepUntil(float seconds, F condition) {
    int steps = 0;
    // The condition is asked before each step, so one that already holds costs 0 s. When time runs
    // out the full time comes back: callers wait 5.1 s and accept at most 5.0 s, which makes a
    // timeout fail. Adding 0.5 keeps 5.1 / 0.02 at 255 steps if the float quotient falls just
    // below it.
    for (; steps < int(seconds / 0.02f + 0.5f) && !condition(); ++steps) Step();
    return float(steps) * 0.02f;
  }
};

TEST_F(CarMoverTest, SpawnsAtItsFirstPointTurnsTowardsTheNextAndGoesAtTheEnd) {
  CarMover* car = SpawnOne({{0, 0, 0}, {20, 0, 0}});
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->transform()->position(), eng::Vec3(0, 0, 0));
  EXPECT_EQ(car->TM.Get(), manager);
  EXPECT_EQ(manager->currentTraffic, 1);
  eng::Transform* wheel = car->frontLeftWheel.Get();
  Step(2);
  const eng::Quat before = wheel->localRotation();
  Step();
  // 10 m/s and 360 degrees per metre: 72 degrees a step.
  EXPECT_NEAR(eng::Angle(before, wheel->localRotation()), 72.0f, 0.1f);
  Step(20);
  // The first point counted as reached at once; the car has swung round towards +x.
  EXPECT_GT(car->transform()->forward().x, 0.7f);

  eng::Ref<CarMover> ref(car);
  eng::Vec3 last{0};
  const float took = StepUntil(10, [&] {
    // Stays at the last position seen while the car lived, as the Ref is invalid once the car has
    // gone.
    if (ref.IsValid()) last = ref->transform()->position();
    return manager->currentTraffic == 0;
  });
  // 20 m at 10 m/s take 2 s; the rest is room for the swing from +z towards +x.
  EXPECT_LT(took, 4.0f);
  // Gone in the step that found it within 1 m of its last point.
  EXPECT_FALSE(ref.IsValid());
  EXPECT_LT(eng::Distance(last, {20, 0, 0}), 1.0f);
}

TEST_F(CarMoverTest, FreesItsSlotOnceAtTheEndOfItsRouteOrOfItsLifetime) {
  // The times follow from the speed: 30 m counts as reached at 29 m, after 2.9 s; 400 m is far off
  // when 25 s end at 250 m; 253 m is reached at 252 m, after 25.2 s, between the freeing at 25 s
  // and the removal due at 25.5 s.
  struct Case {
    const char* what;
    float routeLength;  // straight ahead along +z
    float freedAt;      // seconds after the spawn
    float goneAfter;    // seconds after the slot was freed
  };
  // 10 m/s from the first point; a point counts as reached 1 m before it.
  const Case cases[] = {
      {"route ends first: gone at once", 30, 2.9f, 0},
      {"still driving at 25 s: gone 0.5 s later", 400, 25.0f, 0.5f},
      {"last point passed in the last half second: freed once", 253, 25.0f, 0.24f},
  };
  for (const Case& c : cases) {
    manager->currentTraffic = 0;
    CarMover* car = SpawnOne({{0, 0, 0}, {0, 0, c.routeLength}});
    ASSERT_NE(car, nullptr) << c.what;
    eng::Ref<CarMover> ref(car);
    // A slot given back twice would take the count to -1, which the final value alone need not
    // reveal.
    int lowest = 1;
    float freed = -1, gone = -1;
    // 1400 steps are 28 s, past the latest removal at 25.5 s.
    for (int step = 1; step <= 1400 && gone < 0; ++step) {
      Step();
      lowest = std::min(lowest, manager->currentTraffic);
      if (freed < 0 && manager->currentTraffic == 0) freed = float(step) * 0.02f;
      if (!ref.IsValid()) gone = float(step) * 0.02f;
    }
    EXPECT_NEAR(freed, c.freedAt, 0.05f) << c.what;
    EXPECT_NEAR(gone - freed, c.goneAfter, 0.05f) << c.what;
    EXPECT_EQ(lowest, 0) << c.what;
    EXPECT_EQ(manager->currentTraffic, 0) << c.what;
  }
}

TEST_F(CarMoverTest, ACarWithoutARouteStandsAndIsStillRemovedAfterItsLifetime) {
  TestLog::ExpectError(" ----- Waypoints not assigned! ----- ");
  // This car did not come from a spawn, so its slot is counted by hand; otherwise there would be
  // nothing to free.
  manager->currentTraffic = 1;
  CarMover* car = Car("ByHand", {5, 0, 5});
  car->TM = manager;
  eng::Ref<CarMover> ref(car);
  EXPECT_NEAR(StepUntil(30, [&] { return manager->currentTraffic == 0; }), 25.0f, 0.05f);
  // The car may still be read here, because it stays for 0.5 s after its slot is freed.
  EXPECT_EQ(car->transform()->position(), eng::Vec3(5, 0, 5));
  EXPECT_NEAR(StepUntil(2, [&] { return !ref.IsValid(); }), 0.5f, 0.03f);
  EXPECT_EQ(TestLog::Count(eng::LogLevel::Error, " ----- Waypoints not assigned! ----- "), 1);
}

TEST_F(CarMoverTest, APlayerInFrontStopsTheCarAndTheHornSoundsUntilThePathIsClear) {
  // Set on the template, so the spawned copy carries it. The fixture's 1 s tone would run out by
  // itself and hide whether the car stops the horn.
  Horn(carTemplate)->SetClip(eng::AudioSynth::Tone({.name = "long horn", .duration = 20}));
  CarMover* car = SpawnOne({{0, 0, 0}, {0, 0, 200}});
  Step();
  eng::BoxCollider* player = PlayerAt({0, 0, 6});
  Step(2);
  EXPECT_FALSE(car->pathClear);
  const eng::Vec3 held = car->transform()->position();
  eng::AudioSource* horn = Horn(car);
  EXPECT_LE(StepUntil(5.1f, [&] { return horn->isPlaying(); }), 5.0f);
  EXPECT_TRUE(horn->isPlaying());
  EXPECT_NEAR(eng::Distance(car->transform()->position(), held), 0.0f, 0.01f);

  player->transform()->SetPosition({30, 0, 0});
  Step(2);
  EXPECT_TRUE(car->pathClear);
  EXPECT_GT(car->transform()->position().z, held.z + 0.1f);
  EXPECT_TRUE(horn->isPlaying());
  EXPECT_LE(StepUntil(5.1f, [&] { return !horn->isPlaying(); }), 5.0f);
  EXPECT_FALSE(horn->isPlaying());
}

TEST_F(CarMoverTest, ACarWaitsSilentlyBehindAnother) {
  CarMover* front = SpawnOne({{0, 0, 0}, {0, 0, 200}});
  // In 1 s the front car gets about 10 m ahead, so the rear one spawns clear of it and has to
  // drive up.
  Step(50);
  PlayerAt(front->transform()->position() + eng::Vec3(0, 0, 6));
  CarMover* rear = SpawnOne({{0, 0, 0}, {0, 0, 200}});
  Step(100);
  EXPECT_FALSE(front->pathClear);
  EXPECT_FALSE(rear->pathClear);
  // The rear car stops as the front car's body reaches its front trigger (2.4 m to 6.4 m ahead).
  const float gap = front->transform()->position().z - rear->transform()->position().z;
  // The front car's body reaches 2.2 m back from its centre, so it touches the trigger at gaps
  // from 2.4 + 2.2 = 4.6 m to 6.4 + 2.2 = 8.6 m.
  EXPECT_GT(gap, 4.6f);
  EXPECT_LT(gap, 8.7f);
  bool rearHorn = false, frontHorn = false;
  // The condition is never true, so it samples both horns over the full 6 s, longer than the 5 s
  // within which a horn starts.
  StepUntil(6, [&] {
    rearHorn = rearHorn || Horn(rear)->isPlaying();
    frontHorn = frontHorn || Horn(front)->isPlaying();
    return false;
  });
  EXPECT_FALSE(rearHorn);
  EXPECT_TRUE(frontHorn);
}

TEST_F(CarMoverTest, ABlockerThatGoesOrIsSwitchedOffNoLongerBlocks) {
  struct Case {
    const char* what;
    void (*act)(eng::BoxCollider*);
  };
  const Case cases[] = {
      {"destroyed", [](eng::BoxCollider* b) { eng::Destroy(b->gameObject()); }},
      {"collider disabled", [](eng::BoxCollider* b) { b->SetEnabled(false); }},
      {"object deactivated", [](eng::BoxCollider* b) { b->gameObject()->SetActive(false); }},
  };
  float x = 0;
  for (const Case& c : cases) {
    CarMover* car = SpawnOne({{x, 0, 0}, {x, 0, 200}});
    Step();
    eng::BoxCollider* blocker = PlayerAt({x, 0, 6});
    blocker->gameObject()->tag = "Car";
    Step(10);
    ASSERT_FALSE(car->pathClear) << c.what;
    c.act(blocker);
    Step(2);
    EXPECT_TRUE(car->pathClear) << c.what;
    // Each case gets a lane of its own, 10 m over, since the cars of earlier cases are still on
    // the road.
    x += 10;
  }
}

}  // namespace
