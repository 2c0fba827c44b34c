/*
 * Tests the way of a bought piece of furniture through the shop: picked up, carried at the
 * player's carry point, then dropped on a free slot of its own kind or thrown in the bin. The
 * player's pickedObject and objectFurnitureType link the two ends, as a slot decides by them
 * whether it reacts. Landing is what turns a piece into seats, which then show up in the game
 * manager's chair count and the spawner's waypoints. Steps of 0.02 s measure the flights and
 * delays.
 */
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/ui/Text.h"
#include "game/barbershop/FaintGhost.h"
#include "kits/indicator/OffscreenMarker.h"
#include "tests/game/barbershop/ShopLayoutTest.h"

namespace {

constexpr float kEps = 1e-3f;

class FurnitureTest : public test::ShopLayoutTest {
 protected:
  void SetUp() override {
    ShopLayoutTest::SetUp();
    // The slots are looked up through the manager, so it is created first and given one step.
    layout = Manager();
    Step();
    // Index 1 is the middle one of three chair slots; furnituresPlacing[1] and furnituresPoints[1]
    // in the checks below belong to the same slot.
    chairSlot = Placed(layout, FurnitureType::Chair)[1];
    couchSlot = Placed(layout, FurnitureType::Couch)[0];
  }
  /// A bought piece lying at the store's drop point, one second after it was delivered.
  Furniture* Bought(FurnitureType type, int design, eng::Vec3 at) {
    eng::SceneObject* o = Object("Bought", at);
    // Kept inactive until the fields are set, so that the components do not start with half their
    // setup.
    o->SetActive(false);
    auto* piece = o->AddComponent<Furniture>();
    piece->furnitureType = type;
    piece->designNumber = design;
    piece->newChair = true;
    piece->colliders = o->AddComponent<eng::BoxCollider>();
    // One sitting point, so a placed chair gives the spawner one waypoint.
    piece->sittingPoints = {Child(o, "Seat", {0, 0.5f, 0})->transform()};
    // The body and the marker belong to a piece lying loose; both have to be gone once it is
    // carried.
    o->AddComponent<eng::Rigidbody>();
    o->AddComponent<kit::OffscreenMarker>();
    o->SetActive(true);
    Step(55);
    return piece;
  }
  bool ActionShown() const { return Shown(ui->actionButton.Get()); }

  BarberShopManager* layout = nullptr;
  Furniture* chairSlot = nullptr;
  Furniture* couchSlot = nullptr;
};

TEST_F(FurnitureTest, BoughtChairIsCarriedThenPlacedOnItsSlot) {
  Furniture* chair = Bought(FurnitureType::Chair, 2, {30, 0, -6});
  SampleAi* waiting = Customer({HairType::Head}, {40, 0, 0});
  spawner->currentAi_s.push_back(waiting);
  chair->Hit_Activity(true);
  EXPECT_TRUE(ActionShown());

  chair->DoTask();
  EXPECT_FALSE(chair->newChair);
  EXPECT_FALSE(chair->colliders->enabled());
  EXPECT_EQ(chair->gameObject()->layer, eng::Layers::kIgnoreRaycast);
  EXPECT_TRUE(player->pickedObject);
  EXPECT_EQ(player->objectFurnitureType, FurnitureType::Chair);
  // The player holds the chair's sitting points during the carry; after landing the same points
  // are the spawner's waypoints.
  EXPECT_EQ(player->newWaypoints, chair->sittingPoints);
  EXPECT_EQ(chair->transform()->parent(), carryPoint);
  EXPECT_FALSE(Shown(ui->shopToggleBTN.Get()));
  EXPECT_TRUE(Shown(ui->trashBinBTN.Get()));
  Step();
  EXPECT_EQ(chair->gameObject()->GetComponent<kit::OffscreenMarker>(), nullptr);
  EXPECT_EQ(chair->gameObject()->GetComponent<eng::Rigidbody>(), nullptr);
  Step(50);
  EXPECT_NEAR(glm::length(chair->transform()->localPosition()), 0, kEps) << "at the carry point after 1 s";
  EXPECT_NEAR(chair->transform()->localScale().x, 0.5f, kEps);

  // The couch slot takes no chair; the chair slot shows its ghost while aimed at.
  couchSlot->Hit_Activity(true);
  EXPECT_FALSE(ActionShown());
  EXPECT_FALSE(Shown(couchSlot->body.Get()));
  // A refused drop must leave the hands full, not lose the piece.
  couchSlot->DoTask();
  EXPECT_TRUE(player->pickedObject);
  chairSlot->Hit_Activity(true);
  EXPECT_TRUE(ActionShown());
  EXPECT_TRUE(Shown(chairSlot->body.Get()));
  chairSlot->Hit_Activity(false);
  EXPECT_FALSE(Shown(chairSlot->body.Get()));

  chairSlot->DoTask();
  EXPECT_FALSE(player->pickedObject);
  EXPECT_EQ(player->objectFurnitureType, FurnitureType::none);
  EXPECT_TRUE(Shown(ui->shopToggleBTN.Get()));
  EXPECT_FALSE(Shown(ui->trashBinBTN.Get()));
  // The holder becomes the parent at once, although the piece still has to fly to its point.
  EXPECT_EQ(chair->transform()->parent(), layout->furnitures[0].holder.Get());
  Step();
  EXPECT_TRUE(layout->furnitures[0].barberShopData.furnituresPlacing[1].haveFurniture) << "saved as the flight starts";
  // Read from the saved file and not from memory; 2 is the design the chair was bought with.
  EXPECT_NE(ReadFile(FurnitureType::Chair).find("\"designNumber\": 2"), std::string::npos);
  Step(16);
  EXPECT_EQ(gm->currentChairs, 0) << "seats come when it lands";
  Step();
  eng::Vec3 point = layout->furnitures[0].furnituresPoints[1]->position();
  EXPECT_NEAR(glm::distance(chair->transform()->position(), point), 0, kEps) << "landed after 0.36 s";
  EXPECT_EQ(gm->currentChairs, 1);
  // Ends the test if there is no waypoint, because the next line indexes the first one.
  ASSERT_FALSE(spawner->wayPoints.empty());
  EXPECT_EQ(spawner->wayPoints[0].Get(), chair->sittingPoints[0].Get());
  EXPECT_EQ((*waiting->waypoints)[0].Get(), chair->sittingPoints[0].Get()) << "customers present are re-seated";
  EXPECT_FALSE(chair->colliders->enabled());

  // The used slot takes no second piece while it is still there.
  Furniture* another = Bought(FurnitureType::Chair, 0, {33, 0, -6});
  another->DoTask();
  chairSlot->DoTask();
  EXPECT_TRUE(player->pickedObject);
  EXPECT_EQ(another->transform()->parent(), carryPoint);

  // A Ref turns false when its object is destroyed, while the plain chairSlot pointer would
  // dangle.
  eng::Ref<Furniture> slot(chairSlot);
  Step(42);  // 18 + 55 + 42 frames: 2.3 s after the drop
  EXPECT_TRUE(slot);
  Step(5);
  EXPECT_FALSE(slot) << "the slot goes 2.35 s after the drop";
  EXPECT_NEAR(chair->transform()->localScale().x, 1, kEps);
}

// Each slot becomes one letter, f with its faint ghost shown and - without, in the order Placed
// returns them. So f-f means that the middle slot, chairSlot, shows none.
TEST_F(FurnitureTest, WhileAPieceIsCarriedEveryFreeSlotOfItsKindShowsAFaintGhost) {
  auto faint = [](const Furniture* slot) {
    auto* hint = slot->gameObject()->GetComponent<FaintGhost>();
    // The component, its copy or the copy's visibility may each be missing, and the order of the
    // tests keeps a null from being followed.
    return hint && hint->Copy() && hint->Copy()->activeInHierarchy();
  };
  auto faintOnes = [&](FurnitureType type) {
    std::string out;
    for (const Furniture* slot : Placed(layout, type)) {
      // Pieces without trasnparent add no letter, so the length of the string is the number of
      // slots that have it.
      if (slot->trasnparent) out += faint(slot) ? "f" : "-";
    }
    return out;
  };
  Furniture* chair = Bought(FurnitureType::Chair, 0, {30, 0, -6});
  EXPECT_EQ(faintOnes(FurnitureType::Chair), "---") << "empty hands";
  chair->DoTask();
  Step();
  EXPECT_EQ(faintOnes(FurnitureType::Chair), "fff");
  EXPECT_EQ(faintOnes(FurnitureType::Couch), "--") << "a couch slot takes no chair";

  // Under the crosshair the slot shows its own ghost, as bright as ever, in place of the faint one.
  chairSlot->Hit_Activity(true);
  Step();
  EXPECT_TRUE(Shown(chairSlot->body.Get()));
  EXPECT_EQ(faintOnes(FurnitureType::Chair), "f-f");
  chairSlot->Hit_Activity(false);
  Step();
  EXPECT_EQ(faintOnes(FurnitureType::Chair), "fff");

  chairSlot->DoTask();  // dropped: the hands are empty again
  Step();
  // Still three letters: the used slot outlives the drop by more than two seconds, but its faint
  // ghost is off.
  EXPECT_EQ(faintOnes(FurnitureType::Chair), "---");
}

TEST_F(FurnitureTest, CarryingOnePieceOtherBoughtPiecesDoNotReact) {
  Furniture* first = Bought(FurnitureType::Couch, 1, {30, 0, -6});
  Furniture* second = Bought(FurnitureType::Chair, 0, {33, 0, -6});
  first->DoTask();
  gm->StopRay();
  second->Hit_Activity(true);
  EXPECT_FALSE(ActionShown());
  second->DoTask();
  // Picking a piece up clears newChair, so the flag still being set shows that this DoTask was
  // refused.
  EXPECT_TRUE(second->newChair);
  EXPECT_EQ(player->objectFurnitureType, FurnitureType::Couch);
  EXPECT_EQ(carryPoint->childCount(), 1);

  // Empty hands on a slot only reset the crosshair.
  player->pickedObject = false;
  // Only the player's record is emptied; the couch still hangs at the carry point. The slot goes
  // by the record, so it must not take the couch although the kind would fit.
  player->objectFurnitureType = FurnitureType::none;
  // Shown by hand first, so that the check below can see it being hidden.
  ui->actionButton->gameObject()->SetActive(true);
  couchSlot->DoTask();
  EXPECT_FALSE(ActionShown());
  EXPECT_EQ(first->transform()->parent(), carryPoint);
}

// A piece thrown away is hidden at once but destroyed later: after 95 steps (1.9 s) the Ref still
// holds, after 105 (2.1 s) it does not. It never landed, so the spawner has no waypoint from it.
TEST_F(FurnitureTest, TrashBinThrowsTheCarriedPieceAway) {
  Furniture* couch = Bought(FurnitureType::Couch, 0, {30, 0, -6});
  couch->DoTask();
  Step(10);
  ui->trashBinBTN->onClick.Invoke();
  EXPECT_FALSE(player->pickedObject);
  EXPECT_EQ(player->objectFurnitureType, FurnitureType::none);
  EXPECT_TRUE(Shown(ui->shopToggleBTN.Get()));
  EXPECT_FALSE(Shown(ui->trashBinBTN.Get()));
  EXPECT_FALSE(Shown(couch));
  eng::Ref<Furniture> piece(couch);
  Step(95);
  EXPECT_TRUE(piece);
  EXPECT_EQ(ui->insTxt->text, "I don't need this...");
  Step(10);
  EXPECT_FALSE(piece) << "destroyed 2 s after it was thrown away";
  EXPECT_TRUE(spawner->wayPoints.empty());
}

// Without the manager there is no holder and no point to fly to. The drop must still empty the
// hands and detach the piece without moving it.
TEST_F(FurnitureTest, WithoutLayoutManagerTheDropLeavesThePieceLoose) {
  Furniture* chair = Bought(FurnitureType::Chair, 0, {30, 0, -6});
  chair->DoTask();
  // 1.2 s lets the move to the carry point, which takes about 1 s, come to rest before the
  // position is taken.
  Step(60);
  // A world position, since the parent changes at the drop and local positions could not be
  // compared.
  eng::Vec3 carried = chair->transform()->position();
  eng::World::Current().Destroy(layout->gameObject());
  chairSlot->DoTask();
  Step(30);
  EXPECT_FALSE(player->pickedObject);
  EXPECT_EQ(chair->transform()->parent(), nullptr);
  EXPECT_NEAR(glm::distance(chair->transform()->position(), carried), 0, kEps);
}

}  // namespace
