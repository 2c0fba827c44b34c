/*
 * Checks which pairs of colliders produce trigger calls, in what order, and when they begin and
 * end. TriggerLog components write each call they receive as a line into one shared list, and Take
 * empties that list so the next check sees only newer calls. Overlaps are worked out in Step, so
 * each test arranges objects, steps, then compares the lines.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace {

using eng::Vec3;
using Lines = std::vector<std::string>;

class TriggerTest : public test::PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    // The list is static and outlives a test, so lines from an earlier test would otherwise appear
    // in this one.
    test::TriggerLog::Lines().clear();
  }
  Lines Take() {
    Lines lines = std::move(test::TriggerLog::Lines());
    // A moved-from vector is valid but its contents are unspecified, so it is cleared explicitly.
    test::TriggerLog::Lines().clear();
    return lines;
  }
  /// A logged box on a kinematic body.
  eng::BoxCollider* Body(const std::string& name, Vec3 position, bool trigger = false, int layer = 0) {
    auto* box = Box(name, position, {1, 1, 1}, trigger, layer);
    box->gameObject()->AddComponent<eng::Rigidbody>()->SetKinematic(true);
    box->gameObject()->AddComponent<test::TriggerLog>();
    return box;
  }
  /// A logged static trigger box.
  eng::BoxCollider* Zone(const std::string& name, Vec3 position, Vec3 size = {2, 2, 2}) {
    auto* box = Box(name, position, size, true);
    box->gameObject()->AddComponent<test::TriggerLog>();
    return box;
  }
};

TEST_F(TriggerTest, EnterOnceStayEveryLaterStepExitOnceOnLeaving) {
  Zone("zone", {0, 0, 0});
  auto* mover = Body("mover", {-5, 0, 0});
  Step();
  EXPECT_TRUE(Take().empty());

  mover->transform()->SetPosition({0, 0, 0});
  Step(5);
  Lines expected = {"zone:Enter:mover", "mover:Enter:zone"};
  // Five steps give one Enter pair and then four Stay pairs, ten lines in all, with the zone
  // called before the mover each time.
  for (int i = 0; i < 4; ++i) expected.insert(expected.end(), {"zone:Stay:mover", "mover:Stay:zone"});
  EXPECT_EQ(Take(), expected);

  mover->gameObject()->GetComponent<eng::Rigidbody>()->MovePosition({5, 0, 0});
  // The first step carries the body out and reports the exit; the second shows that it is not
  // reported again.
  Step(2);
  EXPECT_EQ(Take(), (Lines{"zone:Exit:mover", "mover:Exit:zone"}));
}

TEST_F(TriggerTest, OnlyPairsWithATriggerAndABodyWhoseLayersTouchReport) {
  enum class Other { StaticSolid, StaticTrigger, Body, TriggerOnBody, BodyOnIgnoredLayer, Controller, DynamicSphere };
  // The zone is a static trigger, so a pair reports only if the other side has a body or is a
  // character controller, and their layers are not set to ignore each other. Two static colliders
  // stay silent even when both are triggers.
  const struct {
    Other other;
    bool reports;
  } cases[] = {{Other::StaticSolid, false},  {Other::StaticTrigger, false},      {Other::Body, true},
               {Other::TriggerOnBody, true}, {Other::BodyOnIgnoredLayer, false}, {Other::Controller, true},
               {Other::DynamicSphere, true}};
  const int ghost = 12;
  eng::Physics::IgnoreLayerCollision(ghost, eng::Layers::kDefault);
  for (const auto& c : cases) {
    auto* zone = Zone("zone", {0, 0, 0});
    switch (c.other) {
      case Other::StaticSolid: Box("other", {0, 0, 0}); break;
      case Other::StaticTrigger: Box("other", {0, 0, 0}, {1, 1, 1}, true); break;
      case Other::Body: Body("other", {0, 0, 0}); break;
      case Other::TriggerOnBody: Body("other", {0, 0, 0}, true); break;
      case Other::BodyOnIgnoredLayer: Body("other", {0, 0, 0}, false, ghost); break;
      case Other::Controller: Object("other", {0, 0, 0})->AddComponent<eng::CharacterController>(); break;
      case Other::DynamicSphere: {
        auto* o = Object("other", {0, 0, 0});
        o->AddComponent<eng::SphereCollider>();
        o->AddComponent<eng::Rigidbody>()->SetUseGravity(false);
        break;
      }
    }
    Step();
    Lines lines = Take();
    // Judged from the zone's side, because several of the other objects carry no log of their own.
    EXPECT_EQ(!lines.empty() && lines.front() == "zone:Enter:other", c.reports) << int(c.other);
    world->Destroy(zone->gameObject());
    // Looked up by name, since the cases create different kinds of object and keep no common
    // pointer.
    world->Destroy(world->FindObject("other"));
  }
}

TEST_F(TriggerTest, ABodysOwnCollidersNeverTriggerEachOther) {
  auto* body = Body("car", {0, 0, 0});
  auto* front = Object("front", {0, 0, 0.5f});
  front->transform()->SetParent(body->transform());
  // This trigger overlaps the car's own box, and the log on the car would record any call between
  // the two.
  front->AddComponent<eng::BoxCollider>()->SetTrigger(true);
  Step(2);
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, CallsReachEveryComponentOfBothSidesAndTheBodysObject) {
  Box("wall", {0, 0, 3})->gameObject()->AddComponent<test::TriggerLog>();
  auto* car = Object("car", {0, 0, 0});
  car->AddComponent<eng::Rigidbody>()->SetKinematic(true);
  car->AddComponent<test::TriggerLog>();
  auto* front = Object("front", {0, 0, 2});
  front->transform()->SetParent(car->transform());
  front->AddComponent<eng::BoxCollider>()->SetTrigger(true);
  front->AddComponent<test::TriggerLog>()->SetEnabled(false);  // disabled components are called too
  Step();
  // The wall is told about the collider it met, front, and not about the body's object. On the
  // other side the collider's object is called first, then the car that holds the body.
  EXPECT_EQ(Take(), (Lines{"wall:Enter:front", "front:Enter:wall", "car:Enter:wall"}));
  EXPECT_EQ(front->GetComponent<eng::Collider>()->attachedRigidbody(), car->GetComponent<eng::Rigidbody>());
}

TEST_F(TriggerTest, HidingEndsOverlapsSilentlyAndShowingEntersAgain) {
  struct Case {
    const char* how;
    std::function<void(eng::BoxCollider*)> hide, show;
  };
  const Case cases[] = {
      {"disable", [](eng::BoxCollider* b) { b->SetEnabled(false); }, [](eng::BoxCollider* b) { b->SetEnabled(true); }},
      {"deactivate", [](eng::BoxCollider* b) { b->gameObject()->SetActive(false); },
       [](eng::BoxCollider* b) { b->gameObject()->SetActive(true); }},
      {"scale to 0",
       [](eng::BoxCollider* b) {
         // Zero on one axis leaves the box without volume, which must end the overlap just as
         // disabling does.
         b->transform()->SetLocalScale({1, 0, 1});
       },
       [](eng::BoxCollider* b) {
         b->transform()->SetLocalScale({1, 1, 1});
       }},
      {"destroy", [](eng::BoxCollider* b) { eng::Destroy(b->gameObject()); }, nullptr},
  };
  for (const Case& c : cases) {
    auto* zone = Zone("zone", {0, 0, 0});
    auto* body = Body("body", {0, 0, 0});
    Step(2);
    // Throws away the Enter and Stay lines, so any Exit sent after hiding would stand out.
    Take();
    c.hide(body);
    Step(2);
    EXPECT_TRUE(Take().empty()) << c.how;
    if (c.show) {
      c.show(body);
      Step();
      EXPECT_EQ(Take(), (Lines{"zone:Enter:body", "body:Enter:zone"})) << c.how;
      world->Destroy(body->gameObject());
    }
    world->Destroy(zone->gameObject());
  }
}

/// Disables a collider when its object's trigger is entered.
class Hider : public eng::Component {
 public:
  eng::Ref<eng::Collider> victim;
  void OnTriggerEnter(eng::Collider& other) override {
    // The zone is entered by another body too, so only the chosen collider is switched off.
    if (&other == victim.Get()) other.SetEnabled(false);
  }
};

TEST_F(TriggerTest, AColliderHiddenDuringDispatchGetsNoFurtherCallsThatStep) {
  auto* zone = world->CreateObject("zone");
  zone->AddComponent<eng::BoxCollider>()->SetTrigger(true);
  // Added before the zone's log so that it acts first: the victim is already disabled when the
  // log's turn comes, and not even the zone's own Enter line for it may appear.
  auto* hider = zone->AddComponent<Hider>();
  zone->AddComponent<test::TriggerLog>();
  auto* victim = Body("victim", {0, 0, 0});
  Body("other", {0.5f, 0, 0});
  Zone("zone2", {0, 0, 0}, {1, 1, 1});  // pairs: (zone, victim), (zone, other), (victim, zone2), ...
  hider->victim = victim;
  Step();
  Lines lines = Take();
  for (const auto& line : lines) EXPECT_EQ(line.find("victim"), std::string::npos) << line;
  // Hiding the victim cancels only its own pairs; the remaining body must still enter both zones
  // exactly once.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "zone:Enter:other"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "zone2:Enter:other"), 1);
}

TEST_F(TriggerTest, TriggersFollowTheirBodyThroughTheStep) {
  // Covers y from -4 to -2, in the path of the sphere falling from 0. A trigger does not hold the
  // body up, so it enters, passes through and leaves.
  Zone("zone", {0, -3, 0});
  auto* o = Object("falling", {0, 0, 0});
  o->AddComponent<eng::SphereCollider>()->SetTrigger(true);
  o->AddComponent<eng::Rigidbody>();
  Step(50);
  Lines lines = Take();
  ASSERT_FALSE(lines.empty());
  // Only the zone has a log, so every line is from its side: the first must be the entry and the
  // last the exit.
  EXPECT_EQ(lines.front(), "zone:Enter:falling");
  EXPECT_EQ(lines.back(), "zone:Exit:falling");
  EXPECT_LT(o->transform()->position().y, -5);
}

}  // namespace
