#include "scenes/barbershop/StarterFurniture.h"

#include <filesystem>

#include "engine/core/World.h"
#include "game/Scripts/Managers/Data.h"
#include "game/barbershop/BarberShopManager.h"
#include "game/barbershop/Furniture.h"
#include "scenes/barbershop/FurnitureTemplates.h"

namespace scenes::barbershop {

namespace {
// Whether the player owns a placed piece of the group: its layout file is written on placement and
// set aside on the first run of an installation.
bool OwnsAny(FurnitureType type) {
  if (BarberShopManager::FirstRun()) return false;
  std::error_code ec;
  return std::filesystem::exists(BarberShopManager::LayoutFile(type), ec);
}
}  // namespace

void DeliverStarterFurniture(eng::World& world, const FurnitureTemplates& templates, eng::Transform& dropPoint) {
  const struct {
    FurnitureType type;
    eng::Vec3 offset;
  } deliveries[] = {{FurnitureType::Chair, {0, 0, 0}}, {FurnitureType::Couch, {-1.8f, 0, 0}}};
  for (const auto& d : deliveries) {
    const auto& designs = templates.designs[size_t(d.type)];
    if (designs.empty() || !designs[0] || OwnsAny(d.type)) continue;
    eng::CloneOptions where;
    where.position = dropPoint.TransformPoint(d.offset);
    where.rotation = dropPoint.rotation();
    world.Clone(*designs[0]->gameObject(), where);
  }
}

}  // namespace scenes::barbershop
