/*
 * Tests the walking base class without any customer logic on top, so a state set by a test is not
 * overruled by seat decisions. Each step turns the current state into agent speed, body mode and
 * animator bools, and measures the distance that moves the walker along its waypoints. A walker
 * acts once it knows the game manager; tests that do not care about the search hand it over before
 * the first step.
 */
#include <gtest/gtest.h>

#include "tests/game/Ai_System/CustomerFixture.h"

namespace {

using Vesk::AI::States;

/// The base alone, as the pedestrians use it.
struct Walker : Vesk::AI::Ai_System {
  // Lets a test fill in GM beforehand and so skip the search, which takes about a second.
  void SetGameManager(Vesk::GameManager* gm) { GM = gm; }
};

class WalkerTest : public test::CustomerFixture {
 protected:
  eng::Vec3 Destination(const Walker* w) const { return w->m_Agent->destination(); }
  static void MoveTo(Walker* w, const eng::Transform* p) { w->transform()->SetPosition(p->position()); }
};

TEST_F(WalkerTest, StandsUntilTheGameManagerIsKnownUnlessTheSceneSetIt) {
  eng::Transform* a = Point("A", {0, 0, 10});
  auto* preset = Character<Walker>("Preset", {0, 0, 0});
  preset->SetGameManager(gm);
  auto* searching = Character<Walker>("Searching", {5, 0, 0});
  // Both get the same waypoint, so the game manager is what makes them differ.
  for (Walker* w : {preset, searching}) w->waypoints->push_back(a);
  Step();
  EXPECT_EQ(preset->currentState, States::Patrolling);
  EXPECT_EQ(searching->currentState, States::Idle);
  EXPECT_TRUE(searching->isAlive);
  // With the step before, this is 0.92 s, still inside the search; the 0.2 s below pass the
  // one-second mark.
  RunFor(0.9f);
  EXPECT_EQ(searching->currentState, States::Idle);
  EXPECT_TRUE(searching->m_Body->isKinematic());
  EXPECT_EQ(searching->m_Agent->speed, 0.0f);
  RunFor(0.2f);
  EXPECT_EQ(searching->currentState, States::Patrolling);
}

TEST_F(WalkerTest, WalksTheWaypointsInOrderAndLoops) {
  eng::Transform* a = Point("A", {0, 0, 10});
  eng::Transform* b = Point("B", {10, 0, 10});
  eng::Transform* c = Point("C", {10, 0, 0});
  auto* w = Character<Walker>("Walker", {0, 0, 0});
  *w->waypoints = {a, b, c};
  // Standing while it looks for the game manager, it measures its distance to the first point.
  RunFor(1.1f);
  ASSERT_EQ(w->currentState, States::Patrolling);
  EXPECT_EQ(Destination(w), a->position());
  EXPECT_EQ(w->m_Agent->speed, 2.2f);
  EXPECT_FALSE(w->m_Body->isKinematic());

  // The step that measures a distance below 1 keeps the point; the next one moves on.
  for (eng::Transform* next : {b, c, a}) {
    // The loop starts with a as the destination, so ending on a again shows the wrap from the last
    // waypoint to the first.
    eng::Vec3 current = Destination(w);
    // Placing the walker 0.5 from its destination, within the limit of 1, saves the walk there.
    w->transform()->SetPosition(current + eng::Vec3(0.5f, 0, 0));
    Step();
    EXPECT_EQ(Destination(w), current);
    Step();
    Step();
    EXPECT_EQ(Destination(w), next->position());
  }
}

TEST_F(WalkerTest, OneWaypointStaysTheDestination) {
  eng::Transform* a = Point("A", {0, 0, 3});
  auto* w = Character<Walker>("Walker", {0, 0, 0});
  w->SetGameManager(gm);
  w->waypoints->push_back(a);
  Step();
  MoveTo(w, a);
  // More steps than the three that change the destination in the loop above; with a single
  // waypoint, moving on leads back to index 0.
  Step(4);
  EXPECT_EQ(Destination(w), a->position());
  EXPECT_LT(w->dis, 1.0f);
}

TEST_F(WalkerTest, SittingSnapsOncePerEntryAndAgainWhenCleared) {
  eng::Transform* seat = Point("Seat", {2, 0.5f, 4}, eng::Euler(0, 90, 0));
  eng::Transform* other = Point("Other", {-3, 0.5f, 1}, eng::Euler(0, -90, 0));
  auto* w = Character<Walker>("Walker", {0, 0, 0});
  w->SetGameManager(gm);
  w->waypoints->push_back(seat);
  Step();
  w->currentState = States::Sitting;
  Step();
  EXPECT_TRUE(w->isSitting);
  EXPECT_EQ(w->transform()->position(), seat->position());
  EXPECT_LT(eng::Angle(w->transform()->rotation(), seat->rotation()), 0.01f);
  EXPECT_EQ(w->m_Agent->speed, 0.0f);
  EXPECT_TRUE(w->m_Body->isKinematic());

  // isSitting is still true, so the snap counts as done and the walker stays where it was put.
  w->transform()->SetPosition({9, 0, 9});
  Step(2);
  EXPECT_EQ(w->transform()->position(), eng::Vec3(9, 0, 9));

  (*w->waypoints)[0] = other;
  // Exchanging the waypoint is not enough by itself; the flag has to be cleared before the next
  // step snaps to the new seat.
  w->isSitting = false;
  Step();
  EXPECT_EQ(w->transform()->position(), other->position());
}

TEST_F(WalkerTest, StateBoolsAreExclusiveAndOtherParametersUntouched) {
  eng::Transform* target = Point("Target", {0, 0, 20});
  auto* w = Character<Walker>("Walker", {0, 0, 0});
  w->SetGameManager(gm);
  w->waypoints->push_back(target);
  // Chase runs towards target, while the other states here manage with the waypoint.
  w->target = target;
  Step();
  eng::Animator& anim = *w->m_Anim;
  // Differs from the controller's default of 0.5, so a reset of all parameters would be noticed as
  // well as a direct write.
  anim.SetFloat("Blend", 0.25f);
  struct Case {
    States state;
    const char* expected;
  } cases[] = {{States::Chase, "Running"}, {States::Idle, "Idle"}, {States::Sitting, "Sitting"},
               {States::Patrolling, "Walking"}, {States::Conversation, "Walking"}};
  for (const Case& c : cases) {
    w->currentState = c.state;
    Step();
    for (const char* name : {"Idle", "Walking", "Running", "Sitting"}) {
      // Compares all four bools each time, so one left on from the previous state fails as surely
      // as a missing one.
      EXPECT_EQ(anim.GetBool(name), std::string(name) == c.expected) << int(c.state) << " " << name;
    }
  }
  EXPECT_EQ(anim.GetFloat("Blend"), 0.25f);
}

TEST_F(WalkerTest, AnimatorWithoutParametersIsNotCalled) {
  auto empty = std::make_shared<eng::AnimatorController>("Empty");
  empty->AddState("Idle");
  // Two ways of having no parameters: a controller that declares none, and no controller at all.
  for (eng::AnimatorControllerPtr controller : {eng::AnimatorControllerPtr(empty), eng::AnimatorControllerPtr()}) {
    test::TestLog::Clear();
    auto* w = Character<Walker>("Walker", {0, 0, 0});
    w->waypoints->push_back(Point("A", {0, 0, 5}));
    w->m_Anim = w->gameObject()->GetComponent<eng::Animator>();
    w->m_Anim->SetController(controller);
    Step(3);
    // A call with an unknown parameter would leave a warning with this prefix, so zero means the
    // setters were not reached.
    EXPECT_EQ(test::TestLog::CountPrefix(eng::LogLevel::Warning, "Animator::"), 0);
  }
}

TEST_F(WalkerTest, MissingReferencesAreLoggedOnceAndSkipped) {
  const char* kAgent = "Ai_System::Walking: missing scene reference, m_Agent";
  const char* kSeat = "Ai_System::OnPhysicsStep: missing scene reference, waypoints[0]";
  test::TestLog::ExpectError(kAgent);
  test::TestLog::ExpectError(kSeat);
  auto* w = Character<Walker>("Walker", {0, 0, 0});
  w->SetGameManager(gm);
  eng::Destroy(w->gameObject()->GetComponent<eng::NavMeshAgent>());
  // There is no waypoint yet, so these five steps meet the missing seat; the next five have one
  // and meet the missing agent. Each error still appears once.
  Step(5);
  w->waypoints->push_back(Point("A", {0, 0, 4}));
  Step(5);
  EXPECT_EQ(test::TestLog::Count(eng::LogLevel::Error, kSeat), 1);
  EXPECT_EQ(test::TestLog::Count(eng::LogLevel::Error, kAgent), 1);
  EXPECT_EQ(w->currentState, States::Patrolling);
  // The distance is measured even without an agent: the walker still stands at the origin, 4 units
  // from the point.
  EXPECT_EQ(w->dis, 4.0f);
}

}  // namespace
