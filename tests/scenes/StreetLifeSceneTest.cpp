// The street traffic of "GamePlay" as its scene data sets it up.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/Traffic/CarMover.h"
#include "game/Traffic/CarTrigger.h"
#include "game/Traffic/HumanTraffic.h"
#include "scenes/gameplay/StreetLife.h"
#include "tests/scenes/TrafficSceneTest.h"

namespace {

using scenes::gameplay::kCarRouteEnd;

// Checks the traffic set-up that the gameplay scene hands to its traffic component: the car and
// pedestrian templates, the car routes and the pedestrian points. The tests read this data through
// the fixture's traffic and world and run no frames of their own, so they judge the layout and not
// how anything moves. The route limits come from the constant in the scene's own header, so moving
// the edge there moves the expectation too.
class StreetLifeSceneTest : public test::TrafficSceneTest {
 protected:
  /// Whether the coordinate lies on a lane: 2.5 m either side of a street's centre line.
  static bool OnLane(float v) {
    // For the street at 20 the lanes are 17.5 and 22.5: |22.5 - 20| is 2.5 and matches, while the
    // centre line itself gives 0 and does not.
    for (float street : {-60.0f, -20.0f, 20.0f, 60.0f}) {
      if (std::abs(std::abs(v - street) - 2.5f) < 0.01f) return true;
    }
    return false;
  }
};

TEST_F(StreetLifeSceneTest, TemplatesWaitUnderAnInactiveRootAndSpawningIsOn) {
  EXPECT_TRUE(traffic->startTrafficSpawn);
  EXPECT_TRUE(traffic->startPublicSpawn);
  EXPECT_EQ(traffic->maxTraffic, 10);
  EXPECT_EQ(traffic->maxPublic, 5);
  ASSERT_FALSE(traffic->cars.empty());
  for (const auto& car : traffic->cars) {
    ASSERT_TRUE(car.IsValid());
    // Tests the state in the hierarchy, so a template counts as inactive when a parent is switched
    // off, even if its own flag is on.
    EXPECT_FALSE(car->gameObject()->activeInHierarchy());
    EXPECT_TRUE(car->gameObject()->CompareTag("Car"));
    EXPECT_TRUE(car->gameObject()->GetComponent<eng::Rigidbody>()->isKinematic());
    eng::Transform* front = car->transform()->Find("FrontTrigger");
    ASSERT_NE(front, nullptr);
    EXPECT_NE(front->gameObject()->GetComponent<CarTrigger>(), nullptr);
    for (const auto* wheel : {&car->frontLeftWheel, &car->frontRightWheel, &car->rearLeftWheel, &car->rearRightWheel}) {
      EXPECT_TRUE(wheel->IsValid());
    }
  }
  ASSERT_FALSE(traffic->humans.empty());
  for (const auto& human : traffic->humans) {
    ASSERT_TRUE(human.IsValid());
    EXPECT_FALSE(human->gameObject()->activeInHierarchy());
    EXPECT_TRUE(human->m_Agent.IsValid());
  }
}

TEST_F(StreetLifeSceneTest, CarRoutesRunOnLanesFromEdgeToEdgeWithPointsFarApart) {
  ASSERT_FALSE(traffic->waypointsSets.empty());
  for (size_t r = 0; r < traffic->waypointsSets.size(); ++r) {
    const auto& route = traffic->waypointsSets[r].waypoint;
    ASSERT_GE(route.size(), 2u) << "route " << r;
    for (size_t i = 0; i < route.size(); ++i) {
      const eng::Vec3 p = route[i]->position();
      // The larger of |x| and |z| measures distance to a square edge around the origin, so a point
      // may be at the limit on one axis and on a lane on the other.
      EXPECT_LE(std::max(std::abs(p.x), std::abs(p.z)), kCarRouteEnd + 0.01f) << "route " << r << " point " << i;
      // The first point has no predecessor to measure from, so the spacing and lane checks start
      // at the second.
      if (i == 0) continue;
      const eng::Vec3 q = route[i - 1]->position();
      EXPECT_GE(eng::Distance(p, q), 10.0f) << "route " << r << " point " << i;
      // Straight stretches keep to a lane; the last stretch after a turn runs into one.
      EXPECT_TRUE(OnLane(p.x) || OnLane(p.z)) << "route " << r << " point " << i;
    }
    // Both ends must lie on the edge itself, where the loop above only forbids going past it.
    for (const eng::Transform* end : {route.front().Get(), route.back().Get()}) {
      const eng::Vec3 p = end->position();
      EXPECT_NEAR(std::max(std::abs(p.x), std::abs(p.z)), kCarRouteEnd, 0.01f) << "route " << r << " ends inside";
    }
  }
}

TEST_F(StreetLifeSceneTest, PedestrianPointsLieOnTheWalkableSidewalks) {
  auto* nav = world->GetSystem<eng::NavMeshSystem>();
  ASSERT_TRUE(nav->HasMesh());
  ASSERT_GE(traffic->humanWaypoints->size(), 4u);
  for (const auto& point : *traffic->humanWaypoints) {
    const eng::Vec3 p = point->position();
    const auto onMesh = nav->NearestPoint(p);
    ASSERT_TRUE(onMesh.has_value()) << point->gameObject()->name;
    // The distance includes height, so a point floating well above the mesh fails just as one
    // beside it does.
    EXPECT_LT(eng::Distance(*onMesh, p), 0.3f) << point->gameObject()->name;
    EXPECT_FLOAT_EQ(p.y, 0.15f) << point->gameObject()->name;
  }
}

}  // namespace
