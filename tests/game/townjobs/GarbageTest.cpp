/*
 * Covers the garbage round: a spawner lays out pieces, the player carries the bin to them, and the
 * returned bin sells what it holds. The fixture provides a bin away from the origin, while Piece
 * and PickUpBin set up the rest as a test needs it. Money gathers in the bin's totalCost and
 * reaches the player only through the sell button. The last tests cover what happens when
 * furniture or a pipe is in the hands too, because those jobs share the carrying flag and the
 * trash button with the bin.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/barbershop/Furniture.h"
#include "game/townjobs/Bin.h"
#include "game/townjobs/Garbage.h"
#include "game/townjobs/GarbagesSpawn.h"
#include "game/townjobs/Pipe.h"
#include "tests/game/townjobs/TownJobsTest.h"
#include "tests/support/TestLog.h"

namespace {

using test::TestLog;

class GarbageTest : public test::TownJobsTest {
 protected:
  void SetUp() override {
    TownJobsTest::SetUp();
    bin = Site<Bin>(
        "Bin",
        [this](Bin& b, eng::SceneObject& o) {
          b.m_Collider = o.AddComponent<eng::BoxCollider>();
          b.lit = Child(&o, "Lid", {0, 0.8f, 0});
          b.icon = Child(&o, "Icon", {0, 1.4f, 0});
          b.dustParticle = Child(&o, "Dust")->AddComponent<eng::ParticleSystem>();
          b.dustParticle->playOnAwake = false;
          b.movePoint = Child(&o, "Mouth", {0, 1.1f, 0})->transform();
        },
        {4, 0, 4});
  }
  Garbage* Piece(eng::Vec3 at) {
    // Site() steps about 1.1 s for each object it makes, so a piece made first has already lived
    // through the making of the next.
    return Site<Garbage>("Garbage", [](Garbage& g, eng::SceneObject& o) { g.m_Collider = o.AddComponent<eng::BoxCollider>(); },
                         at);
  }
  void PickUpBin() {
    bin->DoTask();
    // 1.1 s, time for the bin to arrive in the player's hands.
    Step(55);
  }

  Bin* bin = nullptr;
};

TEST_F(GarbageTest, TheSpawnerPlacesOnePieceEveryTwoSecondsAtItsPointsInOrder) {
  eng::SceneObject* look = Object("Look");
  look->SetActive(false);
  look->AddComponent<Garbage>();
  eng::SceneObject* holder = Object("Holder");
  auto* spawner = Site<GarbagesSpawn>("Spawner", [&](GarbagesSpawn& s, eng::SceneObject&) {
    s.holder = holder->transform();
    s.garbagePrefebs = {look};
    // Two points, at x = 10 and x = 20. The limit of 5 below is larger on purpose, to show it
    // being cut to 2.
    for (int i = 0; i < 2; ++i) s.points.push_back(Object("Point", {10.0f * float(i + 1), 0, 0})->transform());
    s.maxGarbages = 5;
  });
  EXPECT_EQ(spawner->maxGarbages, 2) << "capped to the points";
  // Site() stepped 1.1 s; the first piece comes at 2 s and shakes for 1 s before it joins the holder.
  Step(50);
  // About 2.1 s in, the first piece has come but still shakes, so the holder is empty. Fifty
  // frames later, at 3.1 s, it has joined.
  EXPECT_EQ(holder->transform()->childCount(), 0);
  Step(50);
  ASSERT_EQ(holder->transform()->childCount(), 1);
  EXPECT_NEAR(holder->transform()->GetChild(0)->position().x, 10, 1e-3f);
  Step(200);
  ASSERT_EQ(holder->transform()->childCount(), 2);
  EXPECT_NEAR(holder->transform()->GetChild(1)->position().x, 20, 1e-3f);
}

TEST_F(GarbageTest, ASpawnerWithoutTemplatesOrWithAMissingPointLogsOnceAndSpawnsNothingThere) {
  // Both errors are announced before any spawner exists, because building the second one steps the
  // first past its two-second mark.
  TestLog::ExpectError("GarbagesSpawn::spawnGarbages: missing scene reference, garbagePrefebs");
  TestLog::ExpectError("GarbagesSpawn::spawnGarbages: missing scene reference, points[0]");
  eng::SceneObject* look = Object("Look");
  look->SetActive(false);
  look->AddComponent<Garbage>();
  eng::SceneObject* gone = Object("Gone");
  Site<GarbagesSpawn>("Empty", [&](GarbagesSpawn& s, eng::SceneObject&) {
    for (int i = 0; i < 3; ++i) s.points.push_back(Object("Point")->transform());
    s.maxGarbages = 3;
  });
  auto* holey = Site<GarbagesSpawn>("Holey", [&](GarbagesSpawn& s, eng::SceneObject&) {
    s.holder = Object("Holder")->transform();
    s.garbagePrefebs = {look};
    s.points = {gone->transform(), Object("Point")->transform()};
    s.maxGarbages = 2;
  });
  // The point goes after Site() has stepped 1.1 s but before the first spawn at 2 s, so the
  // spawner already lists it and finds it missing when its turn comes.
  world->Destroy(gone);
  Step(300);
  // One error from each spawner over six seconds, although the one without templates has three
  // points to try.
  EXPECT_EQ(TestLog::CountPrefix(eng::LogLevel::Error, "GarbagesSpawn::spawnGarbages"), 2);
  // The missing first point is skipped and the second still gets its piece.
  EXPECT_EQ(holey->holder->childCount(), 1);
}

TEST_F(GarbageTest, WithoutTheBinAPieceShakesAndAsksForIt) {
  Garbage* piece = Piece({0, 0, 8});
  piece->DoTask();
  EXPECT_FALSE(piece->m_Collider->enabled());
  // The request is read after 1.6 s; with the 75 frames below the total is 3.1 s, just past the
  // three-second lock.
  Step(80);
  EXPECT_EQ(ui->insTxt->text, " Get the trash bin first .... ");
  EXPECT_TRUE(piece->gameObject()->IsAlive());
  Step(75);
  EXPECT_TRUE(piece->m_Collider->enabled()) << "usable again 3 s later";
}

TEST_F(GarbageTest, CollectedPiecesAddTheirValueAndTheReturnedBinOffersTheSale) {
  PickUpBin();
  EXPECT_TRUE(player->haveBin);
  EXPECT_EQ(bin->transform()->parent(), player->binPlace.Get());
  EXPECT_FALSE(Shown(bin->icon.Get()));
  EXPECT_TRUE(Shown(ui->trashBinBTN.Get()));
  bin->Hit_Activity(true);
  EXPECT_FALSE(Shown(ui->actionButton.Get())) << "a carried bin is not offered";

  Garbage* first = Piece({0, 0, 8});
  Garbage* second = Piece({1, 0, 8});
  // The raw pointer dangles once the piece is destroyed. The Ref can still be asked whether its
  // target lives.
  const eng::Ref<Garbage> collected(first);
  first->DoTask();
  second->DoTask();
  Step(13);  // the lid is open at 0.25 s
  // Both pieces were acted on in the same frame, so after 0.26 s the total holds the two values
  // together: 50 to 70, in steps of five.
  const int value = bin->totalCost;
  EXPECT_TRUE(value >= 50 && value <= 70 && value % 5 == 0) << value;
  // 13 and 140 frames make 3.06 s since the action.
  Step(140);
  EXPECT_FALSE(collected.IsValid()) << "destroyed 3 s after the action";

  ui->trashBinBTN->onClick.Invoke();
  EXPECT_FALSE(player->haveBin);
  EXPECT_FALSE(Shown(ui->selllingGarbage.Get()));
  // The sale panel must wait for the bin to get home, which takes about a second; right after the
  // click it is still hidden.
  Step(52);
  EXPECT_NEAR(eng::Distance(bin->transform()->position(), {4, 0, 4}), 0, 1e-3f);
  EXPECT_EQ(bin->transform()->parent(), nullptr);
  EXPECT_TRUE(Shown(ui->selllingGarbage.Get()));
  EXPECT_TRUE(bin->m_Collider->enabled());
  const int before = Coins();
  ui->sellBTN->onClick.Invoke();
  // The sale pays exactly the total read earlier, then empties the bin so that it can't be sold
  // twice.
  EXPECT_EQ(Coins() - before, value);
  EXPECT_EQ(bin->totalCost, 0);
  EXPECT_FALSE(Shown(ui->selllingGarbage.Get()));
}

TEST_F(GarbageTest, TheBinIsNotPickedUpWithFurnitureInTheHandsButIsWithAPipe) {
  // The flag is set by hand with nothing under the pick point, which the bin treats as furniture.
  player->pickedObject = true;
  bin->Hit_Activity(true);
  EXPECT_FALSE(Shown(ui->actionButton.Get()));
  bin->DoTask();
  EXPECT_FALSE(player->haveBin);
  EXPECT_EQ(bin->transform()->parent(), nullptr);

  // A pipe rides under its own pick point and leaves the trash-bin button alone.
  Child(player->pickedPoint->gameObject(), "LoosePipe")->AddComponent<Pipe>()->pipeType = Pipe::PipeType::PipeObject;
  // The flag is still true here; the pipe under the pick point is what turns the refusal into an
  // offer.
  bin->Hit_Activity(true);
  EXPECT_TRUE(Shown(ui->actionButton.Get()));
  bin->DoTask();
  EXPECT_TRUE(player->haveBin);
  EXPECT_EQ(bin->transform()->parent(), player->binPlace.Get());
}

TEST_F(GarbageTest, FurnitureCarriedWithTheBinHandsTheTrashButtonBackToTheBin) {
  PickUpBin();
  auto* piece = Site<Furniture>("Chair", [](Furniture& f, eng::SceneObject& o) {
    f.newChair = true;
    f.colliders = o.AddComponent<eng::BoxCollider>();
  });
  piece->DoTask();
  Step(55);
  ASSERT_TRUE(player->pickedObject);
  ui->trashBinBTN->onClick.Invoke();  // throws the chair away
  EXPECT_FALSE(player->pickedObject);
  EXPECT_TRUE(Shown(ui->trashBinBTN.Get())) << "the bin's button again";
  EXPECT_FALSE(Shown(ui->shopToggleBTN.Get()));
  // The same button a second time: the first click went to the chair, and only with that gone does
  // it reach the bin.
  ui->trashBinBTN->onClick.Invoke();
  EXPECT_FALSE(player->haveBin) << "and it sends the bin back";
}

}  // namespace
