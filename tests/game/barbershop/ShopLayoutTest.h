#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/physics/BoxCollider.h"
#include "game/barbershop/BarberShopManager.h"
#include "game/barbershop/Furniture.h"
#include "tests/game/barbershop/ShopTest.h"

namespace test {

/// The shop's furniture groups as the scene sets them up: per kind a slot
/// template with a ghost, some designs with seats, placement points and a
/// holder; the templates are kept under an inactive root.
class ShopLayoutTest : public ShopTest {
 protected:
  struct GroupSpec {
    FurnitureType type;
    int designs, points, seatsPerPiece;
  };
  static constexpr GroupSpec kGroups[] = {
      {FurnitureType::Chair, 3, 3, 1}, {FurnitureType::DressingTable, 1, 2, 0}, {FurnitureType::Couch, 2, 2, 2}};

  void SetUp() override {
    ShopTest::SetUp();
    templates = Object("Templates", {0, -100, 0});
    templates->SetActive(false);
  }

  static std::filesystem::path File(FurnitureType type) {
    return eng::DataFolder::Path() / (std::string("barberShop_") + FurnitureTypeName(type) + ".json");
  }
  static void WriteFile(FurnitureType type, const std::string& text) {
    ASSERT_TRUE(eng::AtomicFile::Write(File(type), text));
  }
  static std::string ReadFile(FurnitureType type) { return eng::AtomicFile::Read(File(type)).value_or("<missing>"); }

  /// A piece or slot template of the kind; a slot has a hidden ghost.
  Furniture* Template(FurnitureType type, int design, int seats, bool slot) {
    eng::SceneObject* o = Child(templates, std::string(FurnitureTypeName(type)) + (slot ? "Slot" : "Design"));
    auto* piece = o->AddComponent<Furniture>();
    piece->furnitureType = type;
    piece->designNumber = design;
    piece->colliders = o->AddComponent<eng::BoxCollider>();
    for (int s = 0; s < seats; ++s) piece->sittingPoints.push_back(Child(o, "Seat", {float(s), 0.5f, 0})->transform());
    if (slot) {
      piece->body = Child(o, "Ghost");
      piece->body->SetActive(false);
    }
    return piece;
  }

  /// A layout manager over the groups of kGroups (points along a row per kind),
  /// created as a scene creates it: its creation step finds its groups set.
  BarberShopManager* Manager(std::vector<GroupSpec> specs = {std::begin(kGroups), std::end(kGroups)}) {
    eng::SceneObject* o = Object("Layout");
    o->SetActive(false);
    auto* manager = o->AddComponent<BarberShopManager>();
    for (const GroupSpec& spec : specs) {
      Furnitures group;
      group.furnitureType = spec.type;
      group.transparent = Template(spec.type, 0, 0, true);
      for (int d = 0; d < spec.designs; ++d)
        group.furniturePrefab.push_back(Template(spec.type, d, spec.seatsPerPiece, false));
      for (int p = 0; p < spec.points; ++p) {
        group.furnituresPoints.push_back(Object("Point", {30.0f + 3 * p, 0, 10.0f * int(spec.type)})->transform());
      }
      group.holder = Object(std::string(FurnitureTypeName(spec.type)) + "Holder")->transform();
      manager->furnitures.push_back(group);
    }
    o->SetActive(true);
    return manager;
  }

  /// The pieces and slots the manager placed for a kind, in point order.
  static std::vector<Furniture*> Placed(BarberShopManager* manager, FurnitureType type) {
    std::vector<Furniture*> out;
    for (auto& group : manager->furnitures) {
      if (group.furnitureType != type) continue;
      for (int i = 0; i < group.holder->childCount(); ++i) {
        out.push_back(group.holder->GetChild(i)->gameObject()->GetComponent<Furniture>());
      }
    }
    return out;
  }
  /// "S" for an empty slot, the design number for a piece, per point.
  static std::string Layout(BarberShopManager* manager, FurnitureType type) {
    std::string out;
    for (Furniture* f : Placed(manager, type)) out += f->trasnparent ? "S" : std::to_string(f->designNumber);
    return out;
  }

  eng::SceneObject* templates = nullptr;
};

}  // namespace test
