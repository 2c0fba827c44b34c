#pragma once
#include <vector>

#include "engine/render/Texture.h"
#include "scenes/barbershop/FurnitureTemplates.h"

namespace eng {
class SceneObject;
class World;
}  // namespace eng
class ComputerSystem;
class E_Commerce;

namespace scenes::gameplay {

/// What the computer store is built on: the shop (its "ComputerDesk" and
/// "FurnitureDropPoint"), the wallpapers of its walls and the furniture designs.
struct ComputerStoreSite {
  eng::SceneObject* shop = nullptr;
  std::vector<eng::SpritePtr> wallpapers;
  const barbershop::FurnitureTemplates* furniture = nullptr;
};

struct ComputerStoreParts {
  ComputerSystem* computer = nullptr;
  E_Commerce* store = nullptr;
};

/// The computer on the desk with its marker and close-up camera, its screen canvas with
/// the store's home and item panels, row template, scrollbar, coin and video buttons and
/// insufficient-coins panel, and the catalogue: the tools Comb to Wrench, every furniture
/// design, the four wallpapers and the shop extension.
ComputerStoreParts BuildComputerStore(eng::World& world, const ComputerStoreSite& site);

}  // namespace scenes::gameplay
