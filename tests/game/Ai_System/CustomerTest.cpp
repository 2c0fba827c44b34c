/*
 * Follows single customers through their decisions: walking, sitting, running home and being
 * destroyed, and the parts and hair objects shown on the way. Most tests put the customer at a
 * chosen distance from its seat or home and run fixed steps, so the outcome hangs on the distance,
 * the waiting flag and the time since creation. The hair tests condense all visibility flags into
 * one string. The last test adds a nav mesh and a spawner and plays the whole visit from door to
 * seat and back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Random.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/physics/Collider.h"
#include "tests/game/Ai_System/CustomerFixture.h"

namespace {

using Vesk::AI::States;

using CustomerTest = test::CustomerFixture;

TEST_F(CustomerTest, DecidesOnlyFromThreeSecondsAfterItsCreation) {
  eng::Transform* seat = Point("Seat", {0, 0, 0});
  // It is created on its seat, at distance 0, so nothing but the delay keeps it from sitting down.
  SampleAi* c = Customer("Customer", seat->position(), seat);
  RunFor(0.5f);
  EXPECT_EQ(c->currentState, States::Idle);
  // 0.5 + 2.4 = 2.9 s stays just short of the three-second mark; the 0.2 s further down cross it
  // at 3.1 s.
  RunFor(2.4f);
  EXPECT_EQ(c->currentState, States::Patrolling) << "walking from its first second, not yet deciding";
  RunFor(0.2f);
  EXPECT_EQ(c->currentState, States::Sitting);
}

TEST_F(CustomerTest, SitsBelowOneFromItsSeatAndGoesBelowOneAndAHalfFromHome) {
  struct Case {
    bool waiting;
    float distance;
    bool destroyed;
    // Not compared when the customer is destroyed, so the Idle of the third row is a filler.
    States state;
  } cases[] = {{true, 0.99f, false, States::Sitting},
               {true, 1.0f, false, States::Patrolling},
               {false, 1.49f, true, States::Idle},
               {false, 1.5f, false, States::Chase}};
  // A Ref reads as null once its object is destroyed, which is how the third case is recognised; a
  // raw pointer would dangle.
  std::vector<eng::Ref<SampleAi>> customers;
  for (int i = 0; i < 4; ++i) {
    const Case& c = cases[i];
    // Standing 20 units apart keeps each customer far from the points and bodies of the others.
    eng::Vec3 at(20.0f * float(i), 0, 0);
    eng::Transform* point = Point("Point" + std::to_string(i), at + eng::Vec3(c.distance, 0, 0));
    SampleAi* customer = Customer("Customer" + std::to_string(i), at, point);
    customer->waiting = c.waiting;
    // The same point is seat and home, so waiting alone decides which limit applies: below 1 sits
    // down, below 1.5 goes away.
    customer->target = point;
    customers.push_back(customer);
  }
  RunFor(3.1f);
  for (int i = 0; i < 4; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(testing::Message() << "waiting " << c.waiting << ", distance " << c.distance);
    EXPECT_EQ(!customers[size_t(i)], c.destroyed);
    if (!c.destroyed) {
      EXPECT_EQ(customers[size_t(i)]->currentState, c.state);
    }
  }
}

TEST_F(CustomerTest, SittingHidesItsPartsAndColliderWalkingAndRunningShowThem) {
  eng::Transform* seat = Point("Seat", {0, 0, 0});
  eng::Transform* bench = Point("Bench", {10, 0, 0});
  SampleAi* dressed = Customer("Dressed", {3, 0, 0}, seat);
  SampleAi* plain = Customer("Plain", {13, 0, 0}, bench);
  auto* hat = world->CreateObject("Hat");
  hat->transform()->SetParent(dressed->transform());
  dressed->offDuringSittingState = {hat};
  // Both start 3 units from their seats, beyond the sitting limit of 1, so the first decision
  // leaves them walking.
  RunFor(3.1f);
  ASSERT_EQ(dressed->currentState, States::Patrolling);
  EXPECT_TRUE(hat->activeSelf());
  EXPECT_TRUE(dressed->m_Collider->enabled());

  // Putting both on their seats brings the distance to 0 without waiting for a walk.
  dressed->transform()->SetPosition(seat->position());
  plain->transform()->SetPosition(bench->position());
  Step(2);
  ASSERT_EQ(dressed->currentState, States::Sitting);
  ASSERT_EQ(plain->currentState, States::Sitting);
  EXPECT_FALSE(hat->activeSelf());
  EXPECT_FALSE(dressed->m_Collider->enabled());
  EXPECT_TRUE(plain->m_Collider->enabled()) << "without parts the collider stays as it is";

  dressed->waiting = false;
  // Home lies 20 units from the seat, well above the 1.5 at which the customer would be destroyed,
  // so it is seen running.
  dressed->target = Point("Home", {-20, 0, 0});
  Step();
  EXPECT_EQ(dressed->currentState, States::Chase);
  EXPECT_TRUE(hat->activeSelf());
  EXPECT_TRUE(dressed->m_Collider->enabled());
}

// Gives one customer a record for each of three hair kinds. Records, buttons and the HUD's button
// list are filled in the same order, and index i must mean the same kind in all of them, because
// Shown pairs them by index.
class HairTest : public test::CustomerFixture {
 protected:
  void SetUp() override {
    test::CustomerFixture::SetUp();
    customer = Customer("Customer", {0, 0, 0}, Point("Seat", {0, 0, 5}));
    for (HairType type : {HairType::Head, HairType::Mustache, HairType::Beard}) {
      std::string kind = std::to_string(int(type));
      HairMachanisum record;
      record.hairType = type;
      record.realHairs = world->CreateObject("Pieces" + kind);
      // The beard has no static look: a record may lack either object.
      if (type != HairType::Beard) record.dummyHairs = world->CreateObject("Look" + kind);
      customer->hairsMach.push_back(record);
      buttons.push_back(HairButton(int(type)));
    }
    ui->hairTypeBTN.assign(buttons.begin(), buttons.end());
  }
  /// Pieces, look and mark shown per record, as "PLM" with '-' for hidden and '.' for none.
  std::string Shown() const {
    // For example "-L- P-M -.-" reads: head shows its look, mustache shows its cuttable pieces and
    // its mark, and beard shows nothing and has no look object.
    std::string out;
    for (size_t i = 0; i < customer->hairsMach.size(); ++i) {
      const HairMachanisum& r = customer->hairsMach[i];
      if (!out.empty()) out += ' ';
      out += r.realHairs->activeSelf() ? 'P' : '-';
      out += !r.dummyHairs ? '.' : r.dummyHairs->activeSelf() ? 'L' : '-';
      out += Mark(buttons[i])->activeSelf() ? 'M' : '-';
    }
    return out;
  }

  SampleAi* customer = nullptr;
  std::vector<eng::Button*> buttons;
};

TEST_F(HairTest, ShowsTheCuttablePiecesOfTheChosenKindAndTheLookOfTheOthers) {
  RunFor(2.9f);
  EXPECT_EQ(Shown(), "PLM PLM P.M") << "nothing switched before the first decision";
  RunFor(0.2f);
  EXPECT_EQ(Shown(), "-L- -L- -.-") << "the first decision shows the static looks";

  customer->currentHairType = HairType::Mustache;
  Step();
  EXPECT_EQ(Shown(), "-L- P-M -.-");

  // A mark switched on by hand serves as a probe: a repeated call that did its work again would
  // hide it, as the change to Beard below does.
  Mark(buttons[0])->SetActive(true);
  customer->HandleHairs_On_Off(HairType::Mustache);
  EXPECT_EQ(Shown(), "-LM P-M -.-") << "the same kind again changes nothing";
  customer->HandleHairs_On_Off(HairType::Beard);
  EXPECT_EQ(Shown(), "-L- -L- P.M");
}

TEST_F(HairTest, AHudShortOfButtonsIsLoggedOnceAndTheRestIsSwitched) {
  const char* kMissing = "SampleAi::HandleHairs_On_Off: missing scene reference, GM.UI.hairTypeBTN[2]";
  test::TestLog::ExpectError(kMissing);
  // Leaves buttons 0 and 1, so the beard's mark can no longer be reached.
  ui->hairTypeBTN.pop_back();
  Step();
  customer->HandleHairs_On_Off(HairType::Beard);
  customer->HandleHairs_On_Off(HairType::Head);
  // The beard's mark is still on from its creation because its button is missing, while its pieces
  // are switched as usual. Both calls meet the gap, yet one error is logged.
  EXPECT_EQ(Shown(), "P-M -L- -.M");
  EXPECT_EQ(test::TestLog::Count(eng::LogLevel::Error, kMissing), 1);
}

class CustomerOnMeshTest : public test::CustomerFixture {
 protected:
  // The condition is tried before each step and once more after the last, so an outcome reached in
  // the final step still counts. It may run many times, and one caller uses that to record
  // positions.
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < int(seconds / 0.02f); ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
};

TEST_F(CustomerOnMeshTest, WalksToItsSeatSitsAndOnceServedRunsHomeAndGoes) {
  auto* floor = world->CreateObject("Floor");
  // A box 1 high centred at -0.5 has its top at height 0, the level of the door. It must be in
  // place before Build is called.
  floor->transform()->SetPosition({0, -0.5f, 0});
  floor->AddComponent<eng::NavMeshSource>()->SetBox(eng::Vec3(0), {40, 1, 40}, true);
  ASSERT_TRUE(world->GetSystem<eng::NavMeshSystem>()->Build());

  eng::Random::Seed(3);
  gm->shopOpen = true;
  gm->currentChairs = 1;
  auto* spawner = world->CreateObject("Spawner")->AddComponent<Ai_Manager>();
  // The model is inactive, so it does not walk about itself beside the customer made from it.
  spawner->customers = {Character<SampleAi>("Customer", {}, false)};
  eng::Transform* home = Point("Door", {-8, 0, 0}, eng::Euler(0, 180, 0));
  spawner->spawnPoints = {home};
  eng::Transform* seat = Point("ChairSeat", {6, 0.4f, 0}, eng::Euler(0, -90, 0));
  spawner->wayPoints = {seat};

  ASSERT_TRUE(RunUntil([&] { return !spawner->currentAi_s.empty(); }, 2));
  eng::Ref<SampleAi> c = spawner->currentAi_s[0];
  ASSERT_TRUE(RunUntil([&] { return c->transform()->position().x > -4; }, 6)) << "walks towards the seat";
  // The door is turned 180 degrees about y, so the customer starts out facing along z, where this
  // product is 0. Above 0.9 means within about 26 degrees of the x direction to the seat.
  EXPECT_GT(glm::dot(c->transform()->forward(), eng::Vec3(1, 0, 0)), 0.9f) << "turned to face its way";

  ASSERT_TRUE(RunUntil([&] { return c->isSitting; }, 10));
  Step();
  EXPECT_EQ(c->currentState, States::Sitting);
  // The seat is 0.4 above the floor, so exact equality shows that the customer was snapped onto it
  // and did not just stop beside it.
  EXPECT_EQ(c->transform()->position(), seat->position());

  // Served, as the barber chair does it.
  spawner->currentAi_s.clear();
  // The customer has left the queue before the seats are dealt out again, so it gets none of them;
  // waiting false sends it home.
  c->waiting = false;
  spawner->ReSetupWaypoints();
  eng::Vec3 last;
  ASSERT_TRUE(RunUntil(
      [&] {
        // The Ref turns null when the customer is destroyed, so last keeps the position from the
        // final check that found it alive.
        if (!c) return true;
        last = c->transform()->position();
        EXPECT_NE(c->currentState, States::Patrolling);
        return false;
      },
      10));
  EXPECT_LT(eng::Distance(last, home->position()), 1.5f);
}

}  // namespace
