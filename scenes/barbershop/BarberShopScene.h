#pragma once
#include <array>
#include <vector>

#include "scenes/barbershop/FurnitureTemplates.h"

namespace eng {
class SceneObject;
class Transform;
class World;
}  // namespace eng
class Ai_Manager;
class BarberShopManager;
class SampleAi;

// The barber shop's scene data, built into the gameplay scene's shop.
namespace scenes::barbershop {

/// One furniture group's place in the shop.
struct FurnitureSite {
  std::vector<eng::Transform*> points;  ///< placement points, in point order
  eng::Transform* holder = nullptr;     ///< parent of the group's pieces and slots
};

/// The parts of the scene the barber shop is built into.
struct ShopSite {
  std::array<FurnitureSite, 3> furniture;  ///< by FurnitureType value
  std::vector<eng::Transform*> spawnPoints;
  eng::Transform* customers = nullptr;  ///< parent of the cloned customers
};

/// The site as the gameplay scene names it: under shop, "<Kind>Points" (its children in order)
/// and "<Kind>Holder" for Chair, DressingTable and Couch; under environment,
/// "CustomerSpawnPoints" (its children) and "Customers". A missing one is logged.
ShopSite FindShopSite(const eng::SceneObject& shop, const eng::SceneObject& environment);

/// What BuildBarberShop made.
struct BarberShopParts {
  eng::SceneObject* templates = nullptr;  ///< the inactive holder of every template
  std::vector<SampleAi*> customers;
  FurnitureTemplates furniture;
  BarberShopManager* layout = nullptr;
  Ai_Manager* spawner = nullptr;
};

/// Customer and furniture templates, the layout manager over the site's groups, the
/// customer spawner and small navigation obstacles at every placement point. Call it
/// while the scene is built: the hair layer is made to touch only the clipper's layer.
BarberShopParts BuildBarberShop(eng::World& world, const ShopSite& site);

}  // namespace scenes::barbershop
