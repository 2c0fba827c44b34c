#include "scenes/barbershop/BarberShopScene.h"

#include <string>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/Physics.h"
#include "game/Ai_System/Ai_Manager.h"
#include "game/barbershop/BarberShopManager.h"
#include "scenes/SceneKit.h"
#include "scenes/barbershop/CustomerTemplates.h"
#include "scenes/gameplay/GamePlayScene.h"

namespace scenes::barbershop {

namespace {

constexpr FurnitureType kTypes[] = {FurnitureType::Chair, FurnitureType::DressingTable, FurnitureType::Couch};

/// A named descendant, or null with an error naming it.
eng::Transform* Named(const eng::SceneObject& under, const std::string& path) {
  eng::Transform* t = under.transform()->Find(path);
  if (!t) eng::Log::Error("scenes::barbershop::FindShopSite: no object " + path + " under " + under.name);
  return t;
}

std::vector<eng::Transform*> ChildrenOf(eng::Transform* group) {
  std::vector<eng::Transform*> out;
  for (int i = 0; group && i < group->childCount(); ++i) out.push_back(group->GetChild(i));
  return out;
}

/// Blocks the navigation mesh under every placement point of a group, so that customers
/// walk round the pieces but still come within reach of their sitting points.
void NavObstacles(eng::World& world, const FurnitureSite& site, FurnitureType type) {
  const eng::Vec2 footprint = NavFootprint(type);
  for (eng::Transform* point : site.points) {
    if (!point) continue;
    auto* obstacle = Child(world, "NavObstacle", point->gameObject());
    obstacle->AddComponent<eng::NavMeshSource>()->SetBox({0, 0.5f, 0}, {footprint.x, 1, footprint.y}, false);
  }
}

/// Hair pieces are triggers inside the customers' bodies: without this every trigger round
/// them (the seats, the barber area) would pair with each of them on every physics step.
void HairTouchesOnlyTheClipper() {
  for (int other = 0; other < eng::Layers::kCount; ++other) {
    eng::Physics::IgnoreLayerCollision(layers::kHair, other, other != layers::kClipper);
  }
}

/// Cut-off locks fall through the customer and the chair (whose volumes are rough boxes) onto
/// the floor, and lie among each other there; nothing else feels them.
void LooseHairLandsOnTheFloor() {
  eng::Layers::SetName(layers::kLooseHair, "LooseHair");
  for (int other = 0; other < eng::Layers::kCount; ++other) {
    const bool lands = other == eng::Layers::kDefault || other == layers::kLooseHair;
    eng::Physics::IgnoreLayerCollision(layers::kLooseHair, other, !lands);
  }
}

}  // namespace

ShopSite FindShopSite(const eng::SceneObject& shop, const eng::SceneObject& environment) {
  ShopSite site;
  for (FurnitureType type : kTypes) {
    const std::string kind = FurnitureTypeName(type);
    FurnitureSite& group = site.furniture[size_t(type)];
    group.points = ChildrenOf(Named(shop, kind + "Points"));
    group.holder = Named(shop, kind + "Holder");
  }
  site.spawnPoints = ChildrenOf(Named(environment, "CustomerSpawnPoints"));
  site.customers = Named(environment, "Customers");
  return site;
}

BarberShopParts BuildBarberShop(eng::World& world, const ShopSite& site) {
  HairTouchesOnlyTheClipper();
  LooseHairLandsOnTheFloor();
  BarberShopParts parts;
  parts.templates = world.CreateObject("BarberShopTemplates");
  parts.templates->SetActive(false);
  parts.customers = BuildCustomers(world, parts.templates);
  parts.furniture = BuildFurniture(world, parts.templates);

  // Before the layout: the layout files its seats with the spawner at its start step.
  parts.spawner = world.CreateObject("AiManager")->AddComponent<Ai_Manager>();
  for (SampleAi* customer : parts.customers) parts.spawner->customers.emplace_back(customer);
  for (eng::Transform* point : site.spawnPoints) parts.spawner->spawnPoints.emplace_back(point);
  parts.spawner->ai_Parent = site.customers;
  parts.spawner->maxCustomers = 3;

  // Its files are read in its creation step, which runs once the scene is built.
  parts.layout = world.CreateObject("BarberShopManager")->AddComponent<BarberShopManager>();
  for (FurnitureType type : kTypes) {
    const FurnitureSite& s = site.furniture[size_t(type)];
    Furnitures group;
    group.furnitureType = type;
    group.transparent = parts.furniture.slots[size_t(type)];
    for (Furniture* design : parts.furniture.designs[size_t(type)]) group.furniturePrefab.emplace_back(design);
    for (eng::Transform* point : s.points) group.furnituresPoints.emplace_back(point);
    group.holder = s.holder;
    parts.layout->furnitures.push_back(std::move(group));
    NavObstacles(world, s, type);
  }
  return parts;
}

}  // namespace scenes::barbershop
