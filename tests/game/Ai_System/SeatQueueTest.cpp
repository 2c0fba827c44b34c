/*
 * Covers the spawner's list of seats and the queue of customers that fills it. The place of a
 * customer in currentAi_s is the index of its seat in wayPoints, both on arrival and after someone
 * ahead has left. Data::AddWaypoints is not handed a spawner and logs an error when there is none,
 * so the tests create one first. The spawn tests set up a shop through OpenShop and then stop just
 * before and just after the moments at which a customer may come.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/Scripts/Managers/Data.h"
#include "tests/game/Ai_System/CustomerFixture.h"

namespace {

using Vesk::AI::States;
using Vesk::Data;
using Points = std::vector<eng::Ref<eng::Transform>>;

class SeatQueueTest : public test::CustomerFixture {
 protected:
  Ai_Manager* Spawner() {
    auto* o = world->CreateObject("Spawner");
    return o->AddComponent<Ai_Manager>();
  }
  static std::vector<std::string> Names(const Points& points) {
    std::vector<std::string> out;
    // Empty and destroyed references become a visible word, so a gap in the list shows up in the
    // comparison.
    for (const auto& p : points) out.push_back(p ? p->gameObject()->name : "<missing>");
    return out;
  }
  Points Seats(int count) {
    Points out;
    for (int i = 0; i < count; ++i) out.push_back(Point("Seat" + std::to_string(i), {float(3 * i), 0, 8}));
    return out;
  }
};

TEST_F(SeatQueueTest, ChairSeatsGoToTheFrontCouchSeatsToTheBackOtherKindsNowhere) {
  Ai_Manager* spawner = Spawner();
  spawner->wayPoints = {Point("C1", {})};
  auto point = [&](const char* name) { return eng::Ref<eng::Transform>(Point(name, {})); };
  eng::Ref<eng::Transform> gone = Point("Gone", {});
  // No frame runs between this and the cases, so the reference must count as null straight away:
  // the fifth case expects two errors, one for the empty reference and one for this.
  eng::Destroy(gone->gameObject());

  // The cases share one list and build on each other, so their order matters. Chair points go to
  // the front one at a time: from C1, adding A gives A, C1 and adding B gives B, A, C1. Couch
  // points D and E are then appended in their own order.
  struct Case {
    Points points;
    FurnitureType type;
    std::vector<std::string> expected;
    int errors;
  } cases[] = {
      {{point("A"), point("B")}, FurnitureType::Chair, {"B", "A", "C1"}, 0},
      {{point("D"), point("E")}, FurnitureType::Couch, {"B", "A", "C1", "D", "E"}, 0},
      {{point("F")}, FurnitureType::DressingTable, {"B", "A", "C1", "D", "E"}, 0},
      {{point("G")}, FurnitureType::none, {"B", "A", "C1", "D", "E"}, 0},
      {{{}, gone}, FurnitureType::Chair, {"B", "A", "C1", "D", "E"}, 2},
      {{{}}, FurnitureType::Couch, {"B", "A", "C1", "D", "E"}, 1},
  };
  test::TestLog::ExpectError("Tried to enqueue a null item!");
  for (const Case& c : cases) {
    // Cleared for each case so that the count below covers this one call.
    test::TestLog::Clear();
    Data::AddWaypoints(c.points, c.type);
    EXPECT_EQ(Names(spawner->wayPoints), c.expected) << FurnitureTypeName(c.type);
    EXPECT_EQ(test::TestLog::Count(eng::LogLevel::Error, "Tried to enqueue a null item!"), c.errors);
  }
  test::TestLog::Clear();
  Data::AddWaypoints({point("H")}, FurnitureType::Chair);
  EXPECT_EQ(test::TestLog::Count(eng::LogLevel::Info, "Chair Add"), 1);

  const char* kNoSpawner = "Data::AddWaypoints: no customer spawner, Couch";
  test::TestLog::ExpectError(kNoSpawner);
  // With the spawner gone the points have nowhere to go, and the error names the kind of
  // furniture.
  eng::Destroy(spawner->gameObject());
  Data::AddWaypoints({point("I")}, FurnitureType::Couch);
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Error, kNoSpawner));
}

class SpawnTest : public SeatQueueTest {
 protected:
  // Builds a shop with the given number of seats and customer limit, two inactive models and two
  // spawn points. It must run before the first step, since the spawner's timing counts from its
  // start.
  Ai_Manager* OpenShop(bool open, int seats, int maxCustomers) {
    // A fixed seed makes the random choices of model and spawn point the same in each run.
    eng::Random::Seed(7);
    auto* toggle = world->CreateObject("ShopToggle")->AddComponent<eng::Toggle>();
    toggle->SetIsOn(open);
    ui->shopToggleBTN = toggle;
    // Set beside the toggle because the hub is dormant and does not carry the toggle's state over.
    gm->shopOpen = open;
    Ai_Manager* spawner = Spawner();
    spawner->customers = {Character<SampleAi>("Man", {}, false), Character<SampleAi>("Woman", {}, false)};
    spawner->spawnPoints = {Point("Door", {-20, 0, 0}, eng::Euler(0, 90, 0)), Point("Street", {20, 0, 0})};
    spawner->ai_Parent = Point("Customers", {0, 0, 1});
    spawner->wayPoints = Seats(seats);
    spawner->maxCustomers = maxCustomers;
    return spawner;
  }
};

struct GatingCase {
  const char* name;
  bool open;
  int seats;
  int maxCustomers;
  // Customers expected in the end: none when closed, otherwise the smaller of seats and limit, so
  // 5 seats with a limit of 3 give 3.
  size_t present;
};

class SpawnGatingTest : public SpawnTest, public ::testing::WithParamInterface<GatingCase> {};

TEST_P(SpawnGatingTest, CustomersComeWhileTheShopIsOpenUpToTheSeatsAndTheLimit) {
  const GatingCase& c = GetParam();
  Ai_Manager* spawner = OpenShop(c.open, c.seats, c.maxCustomers);
  // The first pass comes a second after the start, then one every 3 s.
  RunFor(1.1f);
  EXPECT_EQ(spawner->currentAi_s.size(), std::min<size_t>(c.present, 1));
  // Now at 3.9 s, just before the second pass at 4 s, so there is still one customer at most.
  RunFor(2.8f);
  EXPECT_EQ(spawner->currentAi_s.size(), std::min<size_t>(c.present, 1));
  // At 11.9 s the passes at 1, 4, 7 and 10 s are over. That is one more than the largest expected
  // count, so it is the seats or the limit that stop the arrivals, not the time.
  RunFor(8);
  EXPECT_EQ(spawner->currentAi_s.size(), c.present);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpawnGatingTest,
                         ::testing::Values(GatingCase{"ShopClosed", false, 2, 3, 0},
                                           GatingCase{"TwoSeatsLimitThree", true, 2, 3, 2},
                                           GatingCase{"FiveSeatsLimitThree", true, 5, 3, 3},
                                           GatingCase{"FiveSeatsLimitOne", true, 5, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpawnTest, WithoutSeatsTheShopToggleGoesOffAfterThreeSeconds) {
  Ai_Manager* spawner = OpenShop(true, 0, 3);
  // The pass at 1 s finds no seat and the toggle goes off 3 s later, at 4 s; 3.9 s and 4.1 s lie
  // on either side of that.
  RunFor(3.9f);
  EXPECT_TRUE(ui->shopToggleBTN->isOn());
  RunFor(0.2f);
  EXPECT_FALSE(ui->shopToggleBTN->isOn());
  RunFor(6);
  EXPECT_TRUE(spawner->currentAi_s.empty());
}

TEST_F(SpawnTest, EachNewCustomerTakesTheSeatOfItsQueuePlaceAtARandomSpawnPoint) {
  Ai_Manager* spawner = OpenShop(true, 5, 3);
  for (size_t n = 1; n <= 3; ++n) {
    // Passes are 3 s apart, or 150 steps of 0.02 s, so 200 steps leave room for one arrival and
    // not for two.
    for (int frame = 0; frame < 200 && spawner->currentAi_s.size() < n; ++frame) Step();
    ASSERT_EQ(spawner->currentAi_s.size(), n);
    // Checked in its arrival frame, before the bodies of customers at one door push each other apart.
    SampleAi* c = spawner->currentAi_s.back().Get();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->gameObject()->activeInHierarchy());
    EXPECT_EQ(Names(*c->waypoints), std::vector<std::string>{"Seat" + std::to_string(n - 1)});
    EXPECT_EQ(c->transform()->parent(), spawner->ai_Parent.Get());
    // The target is the spawn point that was picked, so the position is compared with it and the
    // random pick need not be predicted.
    ASSERT_TRUE(c->target.IsValid());
    EXPECT_LT(eng::Distance(c->transform()->position(), c->target->position()), 1e-5f);
    EXPECT_LT(eng::Angle(c->transform()->rotation(), c->target->rotation()), 0.01f);
  }
  SampleAi* first = spawner->currentAi_s[0].Get();
  EXPECT_EQ(first->transform()->localScale(), eng::Vec3(1)) << "its shake is over";
  // The third customer has only just arrived, so a few steps later its shake is still under way.
  Step(15);
  EXPECT_NE(spawner->currentAi_s[2]->transform()->localScale(), eng::Vec3(1)) << "the newest shakes";
  // The waypoints are held through a pointer; a new customer that shared it with its model would
  // have written its seat there.
  for (const auto& model : spawner->customers) EXPECT_TRUE(model->waypoints->empty());
}

TEST_F(SeatQueueTest, AfterTheFirstOfThreeLeavesTheOthersMoveUpOneSeat) {
  Ai_Manager* spawner = Spawner();
  spawner->wayPoints = {Point("Chair", {0, 0, 0}), Point("Couch1", {4, 0, 0}), Point("Couch2", {8, 0, 0})};
  // With one chair, index 0 of the seats is a chair seat and the later ones are couch seats, which
  // decides who walks and who jumps.
  gm->currentChairs = 1;
  for (int i = 0; i < 3; ++i) {
    eng::Transform* seat = spawner->wayPoints[size_t(i)].Get();
    spawner->currentAi_s.push_back(Customer("Customer" + std::to_string(i), seat->position(), seat));
  }
  RunFor(3.2f);
  for (const auto& c : spawner->currentAi_s) ASSERT_TRUE(c->isSitting);
  SampleAi* second = spawner->currentAi_s[1].Get();
  SampleAi* third = spawner->currentAi_s[2].Get();

  // Erasing first shifts the others down by one, so the second customer is now at index 0 and is
  // given Chair.
  spawner->currentAi_s.erase(spawner->currentAi_s.begin());
  spawner->ReSetupWaypoints();
  EXPECT_EQ(Names(*second->waypoints), std::vector<std::string>{"Chair"});
  EXPECT_EQ(Names(*third->waypoints), std::vector<std::string>{"Couch1"});
  // The old distance, near 0 from the seat it had, would read as having arrived; infinity makes it
  // walk until the distance is measured anew.
  EXPECT_EQ(second->dis, std::numeric_limits<float>::infinity());
  EXPECT_TRUE(second->isSitting) << "a chair seat is walked to";
  // Clearing isSitting is what makes the next step snap the customer onto its new seat.
  EXPECT_FALSE(third->isSitting) << "a couch seat is jumped to";

  Step();
  EXPECT_EQ(third->transform()->position(), eng::Vec3(4, 0, 0));
  EXPECT_EQ(third->currentState, States::Sitting);
  EXPECT_EQ(second->currentState, States::Patrolling);
  // The agent's destination is checked one step after the state has changed to walking.
  Step();
  EXPECT_EQ(second->m_Agent->destination(), eng::Vec3(0, 0, 0));
}

}  // namespace
