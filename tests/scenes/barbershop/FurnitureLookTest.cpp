#include <gtest/gtest.h>

#include <set>
#include <string>

#include "scenes/barbershop/FurnitureLooks.h"

namespace {

using scenes::barbershop::DesignCount;
using scenes::barbershop::DesignName;
using scenes::barbershop::FurnitureLook;

struct Room {
  FurnitureType type;
  eng::Vec3 lo, hi;  // the space a piece of the kind may fill round its origin
};

// A chair stays inside its slot (and below the seated head's reach), a table's mirror stays on the
// wall side of its middle, a couch fits its seats plus its arms.
constexpr Room kRooms[] = {{FurnitureType::Chair, {-0.4f, 0, -0.45f}, {0.4f, 1.4f, 0.6f}},
                           {FurnitureType::DressingTable, {-0.65f, 0, -0.26f}, {0.65f, 2.1f, 0.27f}},
                           {FurnitureType::Couch, {-1.16f, 0, -0.37f}, {1.16f, 0.9f, 0.3f}}};

TEST(FurnitureLookTest, EveryDesignStandsOnTheFloorInsideItsRoomWithAMaterialPerPart) {
  std::set<std::string> names;
  for (const Room& room : kRooms) {
    ASSERT_GE(DesignCount(room.type), 2);
    for (int d = 0; d < DesignCount(room.type); ++d) {
      SCOPED_TRACE(DesignName(room.type, d));
      EXPECT_TRUE(names.insert(DesignName(room.type, d)).second);
      const scenes::art::Model model = FurnitureLook(room.type, d);
      ASSERT_TRUE(model.mesh && !model.mesh->Empty());
      ASSERT_EQ(model.materials.size(), size_t(model.mesh->subMeshCount()));
      for (int s = 0; s < model.mesh->subMeshCount(); ++s) {
        EXPECT_TRUE(model.materials[size_t(s)]);
        EXPECT_FALSE(model.mesh->GetTriangles(s).empty());
      }
      EXPECT_EQ(model.mesh->colors.size(), model.mesh->vertices.size());
      const eng::Vec3 lo = model.mesh->BoundsMin(), hi = model.mesh->BoundsMax();
      EXPECT_NEAR(lo.y, 0, 1e-4f);
      for (int a = 0; a < 3; ++a) {
        EXPECT_GE(lo[a], room.lo[a] - 1e-4f) << "axis " << a;
        EXPECT_LE(hi[a], room.hi[a] + 1e-4f) << "axis " << a;
      }
    }
  }
  EXPECT_STREQ(DesignName(FurnitureType::Chair, 9), "");
  EXPECT_TRUE(FurnitureLook(FurnitureType::Couch, -1).mesh->Empty());
  EXPECT_TRUE(FurnitureLook(FurnitureType::none, 0).mesh->Empty());
}

}  // namespace
