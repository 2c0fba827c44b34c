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
class HairCutter;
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
  eng::Transform* customers = nullptr;     ///< parent of the cloned customers
  eng::SceneObject* barberArea = nullptr;  ///< a trigger volume round the shop's interior
  eng::SceneObject* door = nullptr;        ///< the street door, with its collider
  /// The clipper: a trigger on a layer that touches "hair", an audio source and a particle effect.
  eng::SceneObject* shaver = nullptr;
};

/// The site as the gameplay scene names it: under shop, "<Kind>Points" (its children in order)
/// and "<Kind>Holder" for Chair, DressingTable and Couch, "BarberArea" and "ShopDoor"; under
/// environment, "CustomerSpawnPoints" (its children) and "Customers". A missing one is logged.
ShopSite FindShopSite(const eng::SceneObject& shop, const eng::SceneObject& environment, eng::SceneObject* shaver);

/// What BuildBarberShop made.
struct BarberShopParts {
  eng::SceneObject* templates = nullptr;  ///< the inactive holder of every template
  std::vector<SampleAi*> customers;
  FurnitureTemplates furniture;
  BarberShopManager* layout = nullptr;
  Ai_Manager* spawner = nullptr;
};

/// Customer and furniture templates, the layout manager over the site's groups, the
/// customer spawner, small navigation obstacles at every placement point, the clipper,
/// the barber area and the door. Call it while the scene is built, after the layers are
/// named: the hair layer is made to touch only the clipper's layer.
BarberShopParts BuildBarberShop(eng::World& world, const ShopSite& site);

}  // namespace scenes::barbershop
