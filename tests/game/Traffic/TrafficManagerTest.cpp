/*
 * Runs the traffic manager on its timers or by direct calls, and checks when cars and pedestrians
 * appear, how they share routes and that their slots come back. The manager and what it spawns
 * work on the same two counts, currentTraffic and currentPublic: a spawn raises one, and the end
 * of a lifetime or a destruction lowers it, once per object. Flags, limits and routes are set
 * while the manager is inactive, because the first pedestrian can come as soon as it starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "tests/game/Traffic/TrafficFixture.h"

namespace {

using test::TestLog;

class TrafficManagerTest : public test::TrafficFixture {
 protected:
  void SetUp() override {
    TrafficFixture::SetUp();
    // At 10 m/s a car needs about 60 s for 600 m, so here its 25 s lifetime ends first and not its
    // route.
    manager->waypointsSets = {Route({{0, 0, 0}, {0, 0, 600}}), Route({{20, 0, 0}, {20, 0, 600}})};
    for (int i = 0; i < 4; ++i) manager->humanWaypoints->push_back(Point("Walk" + std::to_string(i), {float(i) * 5, 0, 30}));
  }
};

TEST_F(TrafficManagerTest, SpawnsOnItsTimersWithinItsLimits) {
  manager->startTrafficSpawn = manager->startPublicSpawn = true;
  manager->maxTraffic = 3;
  StartManager();
  // Spawns are told by new objects: a spawn and a freed slot can fall in the same step.
  std::vector<eng::Ref<eng::Component>> seen;
  auto spawned = [&](const auto& live, std::vector<float>& times, float now) {
    for (auto* c : live) {
      if (std::find(seen.begin(), seen.end(), eng::Ref<eng::Component>(c)) != seen.end()) continue;
      seen.emplace_back(c);
      times.push_back(now);
    }
  };
  std::vector<float> carTimes, humanTimes;
  // 5000 steps are 100 s. Step 0 looks before any time has passed, to catch what the start itself
  // spawned.
  for (int step = 0; step <= 100 * 50; ++step) {
    if (step > 0) Step();
    EXPECT_GE(manager->currentTraffic, 0);
    EXPECT_LE(manager->currentTraffic, 3);
    EXPECT_GE(manager->currentPublic, 0);
    EXPECT_LE(manager->currentPublic, 5);
    spawned(LiveCars(), carTimes, float(step) * 0.02f);
    spawned(LivePedestrians(), humanTimes, float(step) * 0.02f);
    // Leaves at the first failure, which would otherwise be repeated for thousands of steps.
    if (::testing::Test::HasFailure()) return;
  }
  // Cars live 25 s: three fill the limit, then one follows at the next attempt after each goes.
  ASSERT_GE(carTimes.size(), 6u);
  // Only the first two gaps show the car timer alone, 4 to 9 s with 0.03 s of slack for the step
  // size. From the fourth car on, a spawn also waits for a free slot.
  for (size_t i = 1; i < 3; ++i) {
    const float gap = carTimes[i] - carTimes[i - 1];
    EXPECT_GE(gap, 3.97f);
    EXPECT_LE(gap, 9.03f);
  }
  ASSERT_GE(humanTimes.size(), 8u);
  // Here every gap counts: with at least 5 s between spawns and at most 19 s of life, no more than
  // four pedestrians walk at once, so the limit never holds one back.
  for (size_t i = 1; i < humanTimes.size(); ++i) {
    const float gap = humanTimes[i] - humanTimes[i - 1];
    EXPECT_GE(gap, 4.97f);
    EXPECT_LE(gap, 9.03f);
  }
}

TEST_F(TrafficManagerTest, TimersRunWithSpawningOffAndTheNextAttemptAfterItSpawns) {
  StartManager();
  Step(15 * 50);
  EXPECT_TRUE(LiveCars().empty());
  EXPECT_TRUE(LivePedestrians().empty());
  EXPECT_TRUE(manager->IsInvoking(&TrafficManager::SpawnCarsTraffic));
  EXPECT_TRUE(manager->IsInvoking(&TrafficManager::SpawnHumanTraffic));
  // The flags are read at each attempt, so raising them needs no restart of the timers.
  manager->startTrafficSpawn = manager->startPublicSpawn = true;
  // This comes to 452 steps or 9.04 s, just over the longest gap of 9 s, so an attempt of either
  // timer falls within it.
  Step(int(9.05f * 50));
  EXPECT_EQ(LiveCars().size(), 1u);
  EXPECT_EQ(LivePedestrians().size(), 1u);
}

TEST_F(TrafficManagerTest, PedestriansShareTheOneRouteAndEachSpawnShufflesIt) {
  // A fixed seed makes the shuffle the same in every run.
  eng::Random::Seed(7);
  const auto route = manager->humanWaypoints;
  // A copy of the list, as the spawn reorders the one behind the pointer.
  const Vesk::AI::Waypoints before = *route;
  manager->startPublicSpawn = true;
  StartManager();
  Step();
  std::vector<HumanTraffic*> walkers = LivePedestrians();
  ASSERT_EQ(walkers.size(), 1u);
  // Compares the pointers: walkers hold the manager's own list, so a later shuffle also reorders
  // it for those already walking.
  EXPECT_EQ(walkers[0]->waypoints, route);
  EXPECT_EQ(walkers[0]->TM.Get(), manager);
  const eng::Vec3 at = walkers[0]->transform()->position();
  EXPECT_TRUE(std::any_of(before.begin(), before.end(), [&](const auto& p) { return p->position() == at; }));
  EXPECT_EQ(walkers[0]->transform()->rotation(), eng::IdentityQuat());
  // Shuffled in place: the same points, in some order.
  Vesk::AI::Waypoints after = *route;
  EXPECT_TRUE(std::is_permutation(after.begin(), after.end(), before.begin()));
}

TEST_F(TrafficManagerTest, APedestrianGoesWithinItsLifetimeAndFreesItsSlotOnce) {
  manager->startPublicSpawn = true;
  StartManager();
  Step();
  // No second pedestrian may follow, or the count would not reach 0 when the first one frees its
  // slot.
  manager->startPublicSpawn = false;
  eng::Ref<HumanTraffic> walker(LivePedestrians().at(0));
  float freed = -1, gone = -1;
  // 21 s cover the longest lifetime of 19 s and the 0.5 s until the object goes.
  for (int step = 1; step <= 21 * 50 && gone < 0; ++step) {
    Step();
    if (freed < 0 && manager->currentPublic == 0) freed = float(step) * 0.02f;
    if (!walker.IsValid()) gone = float(step) * 0.02f;
  }
  EXPECT_GE(freed, 11.99f);
  EXPECT_LE(freed, 19.01f);
  EXPECT_NEAR(gone - freed, 0.5f, 0.03f);
  EXPECT_EQ(manager->currentPublic, 0);
}

TEST_F(TrafficManagerTest, EveryWayOfGoingFreesTheSlotExactlyOnce) {
  struct Case {
    const char* what;
    void (*end)(eng::Component&);
  };
  const Case cases[] = {
      {"lifetime ended twice", [](eng::Component& c) {
         // One function serves both kinds, so it asks for a car first; the reference cast throws
         // if the component is not a pedestrian either.
         if (auto* car = dynamic_cast<CarMover*>(&c)) {
           car->OnDes();
           car->OnDes();
         } else {
           auto& human = dynamic_cast<HumanTraffic&>(c);
           human.OnDes();
           human.OnDes();
         }
       }},
      {"destroyed by other code", [](eng::Component& c) { eng::Destroy(c.gameObject()); }},
      {"lifetime ended, then destroyed", [](eng::Component& c) {
         if (auto* car = dynamic_cast<CarMover*>(&c)) {
           car->OnDes();
         } else {
           dynamic_cast<HumanTraffic&>(c).OnDes();
         }
         eng::Destroy(c.gameObject());
       }},
  };
  StartManager();
  for (const Case& c : cases) {
    manager->startTrafficSpawn = manager->startPublicSpawn = true;
    // A second pair as witnesses: the counts must fall by one, to 1.
    for (int i = 0; i < 2; ++i) {
      manager->SpawnCarsTraffic();
      manager->SpawnHumanTraffic();
    }
    // Off again before time moves on, so the running timers cannot fill the slots whose release is
    // checked below.
    manager->startTrafficSpawn = manager->startPublicSpawn = false;
    ASSERT_EQ(manager->currentTraffic, 2) << c.what;
    ASSERT_EQ(manager->currentPublic, 2) << c.what;
    c.end(*LiveCars().front());
    c.end(*LivePedestrians().front());
    // 0.8 s outlast the 0.5 s between a freed slot and the removal of its object, so a second
    // release on destruction would show as 0 instead of 1.
    Step(40);
    EXPECT_EQ(manager->currentTraffic, 1) << c.what;
    EXPECT_EQ(manager->currentPublic, 1) << c.what;
    // Removes the witnesses, which must free their slots too, and leaves the next case to start
    // from 0.
    for (CarMover* car : LiveCars()) eng::Destroy(car->gameObject());
    for (HumanTraffic* human : LivePedestrians()) eng::Destroy(human->gameObject());
    Step();
    EXPECT_EQ(manager->currentTraffic, 0) << c.what;
    EXPECT_EQ(manager->currentPublic, 0) << c.what;
  }
}

TEST_F(TrafficManagerTest, EmptyTemplatesOrRoutesAreLoggedOnceAndSpawnNothing) {
  struct Case {
    const char* what;
    void (*empty)(TrafficManager&);
    const char* error;
  };
  const Case cases[] = {
      {"no pedestrian templates", [](TrafficManager& m) { m.humans.clear(); },
       "TrafficManager::SpawnHumanTraffic: missing scene reference, humans"},
      {"no pedestrian points", [](TrafficManager& m) { m.humanWaypoints->clear(); },
       "TrafficManager::SpawnHumanTraffic: missing scene reference, humanWaypoints"},
      {"no car templates", [](TrafficManager& m) { m.cars.clear(); },
       "TrafficManager::SpawnCarsTraffic: missing scene reference, cars"},
      {"no routes", [](TrafficManager& m) { m.waypointsSets.clear(); },
       "TrafficManager::SpawnCarsTraffic: missing scene reference, waypointsSets"},
      {"a route without points", [](TrafficManager& m) { m.waypointsSets = {WaypointsSet{}}; },
       "TrafficManager::SpawnCarsTraffic: missing scene reference, waypointsSets[0].waypoint"},
  };
  for (const Case& c : cases) {
    auto* object = world->CreateObject(std::string("Traffic ") + c.what);
    object->SetActive(false);
    auto* m = object->AddComponent<TrafficManager>(*manager);
    // Copying the manager copies only the pointer to the points. Without a list of its own, the
    // case that clears them would empty the fixture's list for the cases after it.
    m->humanWaypoints = std::make_shared<Vesk::AI::Waypoints>(*manager->humanWaypoints);
    c.empty(*m);
    m->startTrafficSpawn = m->startPublicSpawn = true;
    TestLog::ExpectError(c.error);
    object->SetActive(true);
    // In 30 s each timer makes at least three attempts, yet the error may be logged only once.
    Step(30 * 50);
    EXPECT_EQ(TestLog::Count(eng::LogLevel::Error, c.error), 1) << c.what;
    // "Cars" with a capital occurs only in the name of the car spawn method, so it tells which
    // count must stay 0. The other may rise, as that side is still complete.
    const bool cars = std::string(c.error).find("Cars") != std::string::npos;
    EXPECT_EQ(cars ? m->currentTraffic : m->currentPublic, 0) << c.what;
    object->SetActive(false);
  }
}

}  // namespace
