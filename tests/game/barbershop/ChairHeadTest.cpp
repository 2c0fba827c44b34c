/*
 * Tests the barber chair together with the head on it: a customer who sits down is bound to the
 * head, DoTask on the head starts barber mode, and the done-cutting event ends it after a delay.
 * The fixture builds a chair with a trigger, a head, an orbit rig and two seats, and the tests
 * call Hit_Activity and DoTask and raise the event themselves. A Step is 0.02 s, so delays are
 * checked by counting steps. Binding depends on customers entering and leaving the chair's
 * trigger, so a test has to step after it moves one.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "game/barbershop/Chair.h"
#include "game/barbershop/ManHead.h"
#include "tests/game/barbershop/ShopTest.h"

namespace {

using test::TestLog;

// Also the position of seat 0, so a customer placed here is on the first waypoint and inside the
// chair's trigger at once.
constexpr eng::Vec3 kSeat{20, 0.5f, 0};

class ChairHeadTest : public test::ShopTest {
 protected:
  void SetUp() override {
    // The base fixture comes first: gm, ui, player and spawner, used below, are its members.
    ShopTest::SetUp();
    // Inactive while wired, as a scene builds it.
    eng::SceneObject* chairObject = Object("Chair", kSeat);
    chairObject->SetActive(false);
    chairObject->AddComponent<eng::BoxCollider>()->SetTrigger(true);
    chair = chairObject->AddComponent<Chair>();
    head = Child(chairObject, "Head", {0, 1.2f, 0})->AddComponent<ManHead>();
    eng::SceneObject* rig = Child(head->gameObject(), "Orbit");
    rig->SetActive(false);
    // The head is handed just the rig and the camera, so the tools have to reach this node by way
    // of the rig.
    toolHolder = Child(rig, "ToolHolder")->transform();
    head->rotateCamera = rig;
    head->cam = Child(rig, "BarberCamera", {0, 0, -1})->AddComponent<eng::Camera>();
    chair->head = head;
    chairObject->SetActive(true);
    seats = {Object("Seat0", kSeat)->transform(), Object("Seat1", {25, 0, 0})->transform()};
    spawner->wayPoints = {seats[0], seats[1]};
    // One chair for two waypoints: the first is the chair itself, the second a waiting place 5
    // units away.
    gm->currentChairs = 1;
    Step(55);  // the head looks for the game manager one second after its start
  }
  /// A customer in the queue that walked to the point and sat down there: its
  /// collider is switched off once it sits, as its own sitting step does.
  SampleAi* Seated(eng::Vec3 at = kSeat) {
    SampleAi* ai = Customer({HairType::Head, HairType::Mustache}, at);
    spawner->currentAi_s.push_back(ai);
    // This step has to run while the collider is still on, so that the chair's trigger meets the
    // customer and binds it. Switching the collider off afterwards must not undo the binding.
    Step();
    ai->m_Collider->SetEnabled(false);
    return ai;
  }
  // Raises the event directly, so a test reaches the end of a haircut without any hair to cut.
  void FinishHaircut() { ui->doneCuttingEvent.Invoke(); }

  Chair* chair = nullptr;
  ManHead* head = nullptr;
  eng::Transform* toolHolder = nullptr;
  std::vector<eng::Transform*> seats;
};

// Reads one table of state at four moments, which shows that the switches made on entering hold
// through the delay and are undone at its end. The rows that do not return to their first value
// belong to the customer: its collider comes on, it stops waiting, it leaves the queue and it has
// paid.
TEST_F(ChairHeadTest, BarberModeSwitchesTheSceneAndBack) {
  SampleAi* customer = Seated();
  // Sits at the second seat, out of reach of the chair, so the head stays bound to the first
  // customer.
  SampleAi* next = Seated({25, 0.5f, 0});
  ASSERT_EQ(head->sampleAi.Get(), customer);

  auto yes = [](bool b) { return std::string(b ? "yes" : "no"); };
  // Each field before, during barber mode, 1.48 s after the haircut is done, and once it ended.
  struct Row {
    const char* field;
    // A function and not a value, since the same row is read again in each phase.
    std::function<std::string()> read;
    std::array<const char*, 4> phases;
  };
  const Row rows[] = {
      {"currentChair", [&] { return yes(player->currentChair.Get() == head); }, {"no", "yes", "yes", "no"}},
      {"usingRaycast", [&] { return yes(player->usingRaycast); }, {"yes", "no", "no", "yes"}},
      {"beingBarber", [&] { return yes(player->beingBarber); }, {"no", "yes", "yes", "no"}},
      {"player camera on", [&] { return yes(playerCamera->enabled()); }, {"yes", "no", "no", "yes"}},
      {"rayCam",
       [&] { return std::string(player->rayCam.Get() == head->cam.Get() ? "barber" : "player"); },
       {"player", "barber", "barber", "player"}},
      {"orbit rig shown", [&] { return yes(Shown(head->rotateCamera.Get())); }, {"no", "yes", "yes", "no"}},
      {"tools under",
       [&] { return std::string(gm->inventrySet->transform()->parent() == toolHolder ? "rig" : "player"); },
       {"player", "rig", "rig", "player"}},
      {"shop toggle shown", [&] { return yes(Shown(ui->shopToggleBTN.Get())); }, {"yes", "no", "no", "yes"}},
      {"minimap alpha", [&] { return std::to_string(int(ui->miniMap->alpha)); }, {"1", "0", "0", "1"}},
      {"customer collider on", [&] { return yes(customer->m_Collider->enabled()); }, {"no", "no", "no", "yes"}},
      {"zoom shown", [&] { return yes(Shown(ui->zoomSlider.Get())); }, {"no", "yes", "yes", "no"}},
      {"hair bar shown", [&] { return yes(Shown(ui->hairTypeBar.Get())); }, {"no", "yes", "yes", "no"}},
      {"movement keys shown",
       [&] { return yes(Shown(ui->movementkeys[0].Get()) && Shown(ui->movementkeys[1].Get())); },
       {"yes", "no", "no", "yes"}},
      {"customer waiting", [&] { return yes(customer->waiting); }, {"yes", "yes", "yes", "no"}},
      {"queue", [&] { return std::to_string(spawner->currentAi_s.size()); }, {"2", "2", "2", "1"}},
      {"coins paid", [&] { return yes(Coins() > 0); }, {"no", "no", "no", "yes"}},
  };
  auto check = [&](size_t phase) {
    // EXPECT and not ASSERT, so one wrong field does not hide the others of the same phase.
    for (const Row& row : rows) EXPECT_EQ(row.read(), row.phases[phase]) << row.field << " in phase " << phase;
  };
  check(0);
  head->DoTask();
  Step(30);
  check(1);
  EXPECT_EQ(head->cam->fieldOfView, 50);
  EXPECT_EQ(customer->currentHairType, HairType::Head);
  EXPECT_EQ(customer->hairsMach[1].hairBtn.Get(), ui->hairTypeBTN[1].Get());
  FinishHaircut();
  // The delay counts from the event, not from the start of barber mode: after 74 steps (1.48 s)
  // nothing has changed back, after 76 (1.52 s) everything has. The end falls about 1.5 s after
  // the event.
  Step(74);
  check(2);
  Step(2);
  check(3);
  // The queue went from 2 to 1, and the customer left in it now has a list holding just the
  // chair's seat.
  EXPECT_EQ(next->waypoints->size(), 1u);
  EXPECT_EQ((*next->waypoints)[0].Get(), seats[0]) << "the next customer moves up to the chair";
  EXPECT_TRUE(Shown(ui->instantPanel.Get()));
  EXPECT_EQ(ui->insTxt->color, eng::Colors::Green);
  Step(30);
  EXPECT_FALSE(Shown(ui->actionButton.Get()));
  EXPECT_EQ(ui->crossHair->color, eng::Colors::Red);
}

// Collects the distinct sums over 16 seeds. A second payment would soon give a sum outside the
// four, such as 150 + 200 = 350, and more than one distinct sum shows that the amount is drawn and
// not fixed.
TEST_F(ChairHeadTest, OneHaircutPaysOnceOneOfFourSums) {
  std::set<int> paid;
  for (uint32_t seed = 0; seed < 16; ++seed) {
    eng::Random::Seed(seed);
    SampleAi* customer = Customer({HairType::Head});
    head->sampleAi = customer;
    int before = Coins();
    head->DoTask();
    // What ends the haircut is the customer taken when it began, whatever the seat says later.
    head->sampleAi = nullptr;
    // Three attempts to end one haircut: the event, the event again one step later, and a direct
    // call 80 steps (1.6 s) after that, when the haircut is over. Only one of them may pay.
    FinishHaircut();
    Step();
    FinishHaircut();
    Step(80);
    head->HairCuttingComplete();
    Step();
    paid.insert(Coins() - before);
    EXPECT_FALSE(customer->waiting);
  }
  for (int sum : paid) EXPECT_TRUE(sum == 50 || sum == 100 || sum == 150 || sum == 200) << sum;
  EXPECT_GT(paid.size(), 1u);
}

// The first event ends the haircut at 1.5 s. If the second, raised at 1.0 s, had a delay of its
// own, that would run out at 2.5 s, which is 0.9 s into the next haircut begun at 1.6 s. The 60
// steps (1.2 s) after that start reach past this point.
TEST_F(ChairHeadTest, SecondDoneEventEndsNothingMore) {
  SampleAi* first = Seated();
  head->DoTask();
  FinishHaircut();
  Step(50);
  FinishHaircut();
  Step(30);
  ASSERT_FALSE(player->beingBarber);
  int paid = Coins();
  SampleAi* second = Customer({HairType::Head});
  head->sampleAi = second;
  head->DoTask();
  Step(60);
  EXPECT_TRUE(player->beingBarber) << "the late event must not end the next haircut";
  EXPECT_TRUE(second->waiting);
  EXPECT_EQ(Coins(), paid);
  EXPECT_FALSE(first->waiting);
}

// Follows the head's reference while the stays of two customers in the trigger overlap. The
// waiting flag decides who may be bound, and an exit clears the reference only if the one leaving
// is the one bound.
TEST_F(ChairHeadTest, ChairBindsWaitingCustomersAndUnbindsOnlyTheOneLeaving) {
  head->Hit_Activity(true);
  EXPECT_FALSE(Shown(ui->actionButton.Get())) << "an empty chair's head is not usable";
  EXPECT_EQ(ui->crossHair->color, eng::Colors::Red);

  SampleAi* customer = Seated();
  ASSERT_EQ(head->sampleAi.Get(), customer);
  head->Hit_Activity(true);
  EXPECT_TRUE(Shown(ui->actionButton.Get()));

  // A served customer of another chair runs through the seat: the seated one stays bound.
  SampleAi* leaving = Customer({HairType::Head}, {20, 0.5f, 5});
  leaving->waiting = false;
  leaving->transform()->SetPosition(kSeat + eng::Vec3(0, 0, 0.2f));
  Step(2);
  leaving->transform()->SetPosition({20, 0.5f, 5});
  Step(2);
  EXPECT_EQ(head->sampleAi.Get(), customer);

  head->DoTask();
  FinishHaircut();
  Step(80);
  ASSERT_FALSE(customer->waiting);
  ASSERT_FALSE(player->beingBarber);
  // Served and still in the seat, its collider on again: it cannot be started on again.
  head->Hit_Activity(true);
  EXPECT_FALSE(Shown(ui->actionButton.Get()));
  head->DoTask();
  EXPECT_FALSE(player->beingBarber);

  // The next customer sits down before the served one has left the seat.
  SampleAi* next = Seated(kSeat + eng::Vec3(0, 0, 0.1f));
  Step(2);
  customer->transform()->SetPosition({20, 0.5f, 6});
  Step(2);
  EXPECT_EQ(head->sampleAi.Get(), next);
  // The state a finished haircut leaves behind: not waiting, collider on. Leaving now empties the
  // reference.
  next->waiting = false;
  next->m_Collider->SetEnabled(true);
  Step();
  next->transform()->SetPosition({20, 0.5f, 8});
  Step(2);
  EXPECT_FALSE(head->sampleAi);
}

// Barber mode has to work without the rig: it starts and ends, but the ray camera and the tools
// stay with the player, as there is nothing to move them to. Two rounds show that each missing
// reference is logged in the first one only.
TEST_F(ChairHeadTest, MissingRigIsReportedOnceAndSkipped) {
  head->rotateCamera = nullptr;
  head->cam = nullptr;
  const std::string rig = "ManHead::ReadyForCutting: missing scene reference, rotateCamera";
  const std::string cam = "ManHead::ReadyForCutting: missing scene reference, cam";
  TestLog::ExpectError(rig);
  TestLog::ExpectError(cam);
  // The HUD's orbit needs them too.
  TestLog::ExpectError("UiManager::OnLateFrame: missing scene reference, GM.player.currentChair.rotateCamera");
  TestLog::ExpectError("UiManager::OnLateFrame: missing scene reference, GM.player.currentChair.cam");
  for (int haircut = 0; haircut < 2; ++haircut) {
    // A fresh customer for each round, since a served one cannot be started on again.
    head->sampleAi = Customer({HairType::Head});
    head->DoTask();
    EXPECT_TRUE(player->beingBarber);
    EXPECT_EQ(player->rayCam.Get(), playerCamera);
    EXPECT_EQ(gm->inventrySet->transform()->parent(), playerCamera->transform());
    FinishHaircut();
    Step(80);
    EXPECT_FALSE(player->beingBarber);
  }
  EXPECT_EQ(TestLog::Count(eng::LogLevel::Error, rig), 1);
  EXPECT_EQ(TestLog::Count(eng::LogLevel::Error, cam), 1);
}

}  // namespace
