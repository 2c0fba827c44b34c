/*
 * Writes furniture layout files, loads the small shop site and checks that the pieces stand under
 * their holders and at their points, with their seats filed for the spawner. The files and the
 * saved first-time value go in before LoadShop, because that load builds the shop from them.
 */
#include <fstream>
#include <string>

#include "engine/core/World.h"
#include "game/Ai_System/Ai_Manager.h"
#include "game/barbershop/BarberShopManager.h"
#include "tests/scenes/barbershop/ShopSceneTest.h"

namespace {

class LayoutTest : public test::ShopSceneTest {
 protected:
  // The kind becomes part of the file name, so it must match the name the shop uses, such as
  // "Chair".
  void Seed(const std::string& kind, const std::string& json) {
    std::ofstream(dataDir.path() / ("barberShop_" + kind + ".json")) << json;
  }
  std::vector<std::string> Children(const std::string& holder) {
    std::vector<std::string> names;
    eng::Transform* h = world->FindObject(holder)->transform();
    for (int i = 0; i < h->childCount(); ++i) names.push_back(h->GetChild(i)->gameObject()->name);
    return names;
  }
};

TEST_F(LayoutTest, SeededFilesRebuildTheirPiecesAndFileTheirSeats) {
  eng::Prefs::SetInt("FirstTimeDataSave", 1);
  Seed("Chair", R"({"furnituresPlacing": [{"designNumber": 0, "haveFurniture": false},
                                          {"designNumber": 1, "haveFurniture": true}]})");
  Seed("Couch", R"({"furnituresPlacing": [{"designNumber": 1, "haveFurniture": true}]})");
  LoadShop();
  world->RunFrames(1);

  // Entry 0 is not owned and gives a slot; entry 1 is owned and gives design 1. Names are compared
  // in child order.
  EXPECT_EQ(Children("ChairHolder"), (std::vector<std::string>{"ChairSlot(Clone)", "ChairModern(Clone)"}));
  // No file was seeded for this kind, and its single point still gets a slot.
  EXPECT_EQ(Children("DressingTableHolder"), (std::vector<std::string>{"DressingTableSlot(Clone)"}));
  EXPECT_EQ(Children("CouchHolder"), (std::vector<std::string>{"CouchThreeSeat(Clone)"}));
  eng::Transform* chair = world->FindObject("ChairModern(Clone)")->transform();
  EXPECT_EQ(chair->position(), world->FindObject("ChairPoint1")->transform()->position());
  EXPECT_EQ(chair->gameObject()->layer, eng::Layers::kIgnoreRaycast);

  // The chair's seat first, then the couch's three.
  const auto& seats = parts.spawner->wayPoints;
  ASSERT_EQ(seats.size(), 4u);
  EXPECT_EQ(seats[0]->parent(), chair);
  for (size_t i = 1; i < 4; ++i) EXPECT_EQ(seats[i]->parent()->gameObject()->name, "CouchThreeSeat(Clone)");
  // Two entries, but only the owned one counts.
  EXPECT_EQ(parts.layout->furnitures[size_t(FurnitureType::Chair)].totalHave, 1);
}

}  // namespace
