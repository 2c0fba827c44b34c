#pragma once
#include <vector>

#include "engine/core/Transform.h"
#include "game/barbershop/BarberShopData.h"
#include "game/barbershop/FurnitureType.h"

class Furniture;

/// One furniture group of the shop (set in the scene): its designs, its empty
/// slot, its placement points, the parent of its pieces and its layout.
struct Furnitures {
  FurnitureType furnitureType = FurnitureType::Chair;
  eng::Ref<Furniture> transparent;
  std::vector<eng::Ref<Furniture>> furniturePrefab;
  std::vector<eng::Ref<eng::Transform>> furnituresPoints;
  eng::Ref<eng::Transform> holder;
  BarberShopData barberShopData;
  int totalHave = 0;
};
