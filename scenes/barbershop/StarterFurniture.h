#pragma once

namespace eng {
class SceneObject;
class Transform;
class World;
}  // namespace eng

namespace scenes::barbershop {

struct FurnitureTemplates;

/// Until the computer store sells furniture, a shop with no saved chairs or couches gets one
/// bought chair and one bought couch delivered at the drop point, to carry onto the free slots.
/// A group whose layout file exists (the player placed a piece of it) gets none.
void DeliverStarterFurniture(eng::World& world, const FurnitureTemplates& templates, eng::Transform& dropPoint);

}  // namespace scenes::barbershop
