// Ten minutes of street traffic in "GamePlay", headless: the counts, lifetimes and turns of
// every car and pedestrian, a player stepping in front of a car, and the scene back to its
// baseline once spawning stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSystem.h"
#include "game/Traffic/CarMover.h"
#include "game/Traffic/HumanTraffic.h"
#include "tests/scenes/TrafficSceneTest.h"

namespace {

/// One car or pedestrian seen alive: when it appeared and how far it has turned.
struct Seen {
  eng::Ref<eng::Component> walker;
  double born = 0;
  eng::Quat last = eng::IdentityQuat();
  float turned = 0;  ///< degrees about any axis, summed over its life
  int stoppedFrames = 0;
  bool car = false;
};

int SubtreeSize(const eng::Transform& t) {
  int n = 1;
  for (int i = 0; i < t.childCount(); ++i) n += SubtreeSize(*t.GetChild(i));
  return n;
}

class TrafficSoakTest : public test::TrafficSceneTest {
 protected:
  void SetUp() override {
    TrafficSceneTest::SetUp();
    world->RunFrames(1);
    nav = world->GetSystem<eng::NavMeshSystem>();
  }
  int TrafficObjects() const {
    return SubtreeSize(*traffic->spawnCarParent) + SubtreeSize(*traffic->spawnParent) - 2;
  }
  /// Records what is alive now and checks it against the limits and lifetimes; false on a failure.
  bool Check() {
    const double now = eng::Time::Now();
    const auto cars = world->FindComponents<CarMover>();
    const auto walkers = world->FindComponents<HumanTraffic>();
    maxCars = std::max(maxCars, traffic->currentTraffic);
    maxWalkers = std::max(maxWalkers, traffic->currentPublic);
    if (traffic->currentTraffic < 0 || traffic->currentTraffic > traffic->maxTraffic ||
        traffic->currentPublic < 0 || traffic->currentPublic > traffic->maxPublic) {
      ADD_FAILURE() << "at " << now << " s: " << traffic->currentTraffic << " cars, " << traffic->currentPublic
                    << " pedestrians counted";
      return false;
    }
    for (eng::Component* c : cars) {
      if (!Track(c, now, 25.5)) return false;
    }
    for (eng::Component* c : walkers) {
      if (!Track(c, now, 19.5)) return false;
    }
    return true;
  }
  bool Track(eng::Component* c, double now, double lifetime) {
    auto it = std::find_if(seen.begin(), seen.end(), [c](const Seen& s) { return s.walker.Get() == c; });
    if (it == seen.end()) {
      const bool car = dynamic_cast<CarMover*>(c) != nullptr;
      seen.push_back({c, now, c->transform()->rotation(), 0, 0, car});
      (car ? spawnedCars : spawnedWalkers)++;
      return true;
    }
    const eng::Quat rotation = c->transform()->rotation();
    it->turned += eng::Angle(it->last, rotation);
    it->last = rotation;
    if (auto* car = dynamic_cast<CarMover*>(c); car && !car->pathClear) ++it->stoppedFrames;
    if (now - it->born > lifetime + 0.05) {
      ADD_FAILURE() << c->gameObject()->name << " alive " << now - it->born << " s";
      return false;
    }
    // Cars keep to the town's ground, inside its edges; pedestrians to its walkable ground.
    const eng::Vec3 at = c->transform()->position();
    if (std::max(std::abs(at.x), std::abs(at.z)) > 68 || std::abs(at.y) > 0.3f) {
      ADD_FAILURE() << c->gameObject()->name << " at " << at.x << ", " << at.y << ", " << at.z;
      return false;
    }
    // A route turns at most once after the first swing: a car past a full turn circles a point.
    if (dynamic_cast<CarMover*>(c) && it->turned > 450) {
      ADD_FAILURE() << c->gameObject()->name << " turned " << it->turned << " degrees at "
                    << c->transform()->position().x << ", " << c->transform()->position().z;
      return false;
    }
    return true;
  }
  /// Runs frames of 1/60 s for the seconds, checking each; false on a failure.
  bool Run(double seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5); ++i) {
      world->RunFrames(1);
      if (!Check()) return false;
    }
    return true;
  }

  eng::NavMeshSystem* nav = nullptr;
  std::vector<Seen> seen;
  int maxCars = 0, maxWalkers = 0, spawnedCars = 0, spawnedWalkers = 0;
};

TEST_F(TrafficSoakTest, TenMinutesOfTrafficStayWithinTheLimitsAndLeaveNothingBehind) {
  // The baseline once the town's garbage is all out (a piece every 2 s): what stays without traffic.
  ASSERT_TRUE(Run(60));
  const size_t baseObjects = world->ObjectCount() - size_t(TrafficObjects());
  const int baseAgents = nav->AgentCount() - int(world->FindComponents<HumanTraffic>().size());

  ASSERT_TRUE(Run(60));
  // The player steps onto the lane 4.5 m in front of a car that drives: it stops, and the horn sounds within 5 s.
  CarMover* car = nullptr;
  for (int tries = 0; tries < 600 && !car; ++tries) {
    for (CarMover* c : world->FindComponents<CarMover>()) {
      auto it = std::find_if(seen.begin(), seen.end(), [c](const Seen& s) { return s.walker.Get() == c; });
      const eng::Vec3 at = c->transform()->position();
      if (c->pathClear && it != seen.end() && eng::Time::Now() - it->born < 8 && std::abs(at.x) < 50 &&
          std::abs(at.z) < 50) {
        car = c;
      }
    }
    if (!car) {
      ASSERT_TRUE(Run(1.0 / 60));
    }
  }
  ASSERT_NE(car, nullptr) << "no car on a straight stretch";
  eng::Ref<CarMover> blocked(car);
  eng::SceneObject* player = world->FindWithTag("Player");
  const eng::Vec3 home = player->transform()->position();
  player->transform()->SetPosition(car->transform()->position() + car->transform()->forward() * 4.5f);
  ASSERT_TRUE(Run(0.2));
  ASSERT_TRUE(blocked.IsValid());
  EXPECT_FALSE(car->pathClear);
  const eng::Vec3 held = car->transform()->position();
  eng::AudioSource* horn = car->transform()->Find("FrontTrigger")->gameObject()->GetComponent<eng::AudioSource>();
  bool honked = false;
  for (int i = 0; i < 5 * 60 && blocked.IsValid(); ++i) {
    ASSERT_TRUE(Run(1.0 / 60));
    honked = honked || (blocked.IsValid() && horn->isPlaying());
  }
  EXPECT_TRUE(honked);
  if (blocked.IsValid()) {
    EXPECT_LT(eng::Distance(car->transform()->position(), held), 0.05f);
  }
  player->transform()->SetPosition(home);
  ASSERT_TRUE(Run(0.2));
  if (blocked.IsValid()) {
    EXPECT_TRUE(car->pathClear);
  }

  ASSERT_TRUE(Run(600 - 125.4));
  traffic->startTrafficSpawn = traffic->startPublicSpawn = false;
  ASSERT_TRUE(Run(30));
  EXPECT_EQ(traffic->currentTraffic, 0);
  EXPECT_EQ(traffic->currentPublic, 0);
  EXPECT_EQ(TrafficObjects(), 0);
  EXPECT_EQ(world->ObjectCount(), baseObjects);
  EXPECT_EQ(nav->AgentCount(), baseAgents);
  EXPECT_GT(spawnedCars, 60);
  EXPECT_GT(spawnedWalkers, 50);
  float turned = 0, stopped = 0;
  for (const Seen& s : seen) {
    if (!s.car) continue;
    turned = std::max(turned, s.turned);
    stopped = std::max(stopped, float(s.stoppedFrames) / 60);
  }
  std::cout << "traffic soak: " << spawnedCars << " cars and " << spawnedWalkers << " pedestrians in 10 min, at most "
            << maxCars << " cars and " << maxWalkers << " pedestrians counted at once; largest turn of a car "
            << turned << " degrees, longest stop " << stopped << " s\n";
}

}  // namespace
