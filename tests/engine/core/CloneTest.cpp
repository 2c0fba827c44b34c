/*
 * Clones template objects in a test world and checks what the copy shares with its template and
 * what it gets for itself. References to things inside the template must lead to their
 * counterparts in the copy, while references to outside objects stay as they are. Further tests
 * fix the copy's pose under a parent, its pose version after an immediate move, and the dormancy
 * of templates kept under an inactive holder.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "tests/support/WorldTest.h"

namespace {

struct Counter : eng::Component {
  int count = 0;
  void Bump() { ++count; }
};

// Holds one of each kind of state that a clone has to carry over: references into and out of the
// template, a list mixing both, an event and plain values.
struct Wiring : eng::Component {
  eng::Ref<eng::Transform> seat;      // inside the template
  eng::Ref<Counter> counter;          // inside the template
  eng::Ref<eng::SceneObject> world_;  // outside the template
  std::vector<eng::Ref<eng::Transform>> points;
  eng::Event<> clicked;
  float speed = 2.2f;
  int created = 0;
  void OnCreate() override { ++created; }
};

using CloneTest = test::WorldTest;

TEST_F(CloneTest, ReferencesInsideTheTemplateAreRewiredToTheClone) {
  auto* outside = world->CreateObject("hub");
  auto* tmpl = world->CreateObject("Customer");
  auto* seat = world->CreateObject("Seat");
  seat->transform()->SetParent(tmpl->transform());
  auto* counter = seat->AddComponent<Counter>();
  auto* w = tmpl->AddComponent<Wiring>();
  w->seat = seat->transform();
  w->counter = counter;
  w->world_ = outside;
  w->points = {seat->transform(), outside->transform()};
  w->speed = 3.5f;
  eng::Ref<Counter> bound(counter);
  // The listener reaches its target through the captured Ref; the Invoke at the end shows that the
  // copy's listener bumps the copy's own Counter.
  w->clicked.AddBound([bound] {
    if (auto* c = bound.Get()) c->Bump();
  });
  w->clicked.AddListener([] { FAIL() << "code-added listeners are not cloned"; });

  auto* copy = world->Clone(*tmpl, {.position = eng::Vec3(1, 2, 3)});
  auto* cw = copy->GetComponent<Wiring>();
  ASSERT_NE(cw, nullptr);
  EXPECT_EQ(copy->name, "Customer(Clone)");
  EXPECT_EQ(cw->speed, 3.5f);
  // The template was active when it got the component, so its count is 1; the copy takes over that
  // 1 and its own creation step makes it 2.
  EXPECT_EQ(cw->created, w->created + 1);  // field values are copied, then its own creation step runs
  eng::Transform* cseat = copy->transform()->Find("Seat");
  ASSERT_NE(cseat, nullptr);
  EXPECT_EQ(cw->seat.Get(), cseat);
  EXPECT_EQ(cw->counter.Get(), cseat->gameObject()->GetComponent<Counter>());
  EXPECT_EQ(cw->world_.Get(), outside);
  // Lists are rewired entry by entry: the first pointed into the template, the second did not.
  EXPECT_EQ(cw->points[0].Get(), cseat);
  EXPECT_EQ(cw->points[1].Get(), outside->transform());
  EXPECT_EQ(copy->transform()->position(), eng::Vec3(1, 2, 3));

  cw->clicked.Invoke();
  EXPECT_EQ(cw->counter->count, 1);
  EXPECT_EQ(counter->count, 0);
}

TEST_F(CloneTest, CloneUnderAParentKeepsTheTemplatesLocalPose) {
  auto* tmpl = world->CreateObject("t");
  tmpl->transform()->SetLocalPosition({0, 1, 0});
  auto* holder = world->CreateObject("holder");
  holder->transform()->SetPosition({5, 0, 0});
  auto* copy = world->Clone(*tmpl, {.parent = holder->transform()});
  EXPECT_EQ(copy->transform()->parent(), holder->transform());
  // The local (0, 1, 0) is kept under a holder at (5, 0, 0), which gives (5, 1, 0) in the world.
  EXPECT_EQ(copy->transform()->position(), eng::Vec3(5, 1, 0));
}

// Physics and navigation see a moved transform by its pose version: a clone moved the moment it is made
// (a bought piece put down on its spot) must not keep the version it was made with.
TEST_F(CloneTest, AMoveRightAfterCloningGivesANewPoseVersion) {
  auto* tmpl = world->CreateObject("t");
  auto* holder = world->CreateObject("holder");
  holder->transform()->SetPosition({5, 0, 0});
  eng::CloneOptions where{.parent = holder->transform(), .position = eng::Vec3(5, 0, 0)};
  for (int i = 0; i < 3; ++i) {
    eng::Transform* copy = world->Clone(*tmpl, where)->transform();
    const uint64_t made = copy->PoseVersion();
    copy->SetPosition({5, 0, 1.2f * float(i + 1)});
    EXPECT_NE(copy->PoseVersion(), made) << i;
  }
}

TEST_F(CloneTest, AnInactiveTemplateHolderKeepsTemplatesDormant) {
  auto* holder = world->CreateObject("Templates");
  holder->SetActive(false);
  auto* tmpl = world->CreateObject("t");
  tmpl->transform()->SetParent(holder->transform());
  auto* w = tmpl->AddComponent<Wiring>();
  EXPECT_EQ(w->created, 0);
  // Cloned without a parent, the copy lands outside the inactive holder, so it is active and runs
  // its creation step within the call.
  auto* copy = world->Clone(*tmpl);
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_EQ(copy->GetComponent<Wiring>()->created, 1);
  EXPECT_EQ(w->created, 0);
}

}  // namespace
