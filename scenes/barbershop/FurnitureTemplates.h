#pragma once
#include <array>
#include <vector>

#include "engine/core/MathUtil.h"
#include "game/barbershop/Furniture.h"

namespace eng {
class SceneObject;
class World;
}  // namespace eng

// The shop's furniture: designs for the layout and the store, and the empty slots.
namespace scenes::barbershop {

/// Templates by FurnitureType value (Chair, DressingTable, Couch).
struct FurnitureTemplates {
  /// The designs of each kind; the index is the design number. Every design carries
  /// newChair true (a bought piece); the layout clears it on the pieces it places.
  std::array<std::vector<Furniture*>, 3> designs;
  /// The empty slot of each kind, with its see-through ghost as body.
  std::array<Furniture*, 3> slots{};
};

/// Builds every template under holder (an inactive object, so they stay dormant).
/// A chair's parts: "SitPoint", "Seat" (trigger with Chair), "ChairHead" (ManHead),
/// "BarberCameraPivot/BarberCameraRig/BarberCamera" and "BarberSpot", where the barber stands.
FurnitureTemplates BuildFurniture(eng::World& world, eng::SceneObject* holder);

/// The floor plan each kind keeps out of the navigation mesh at its placement points (x by z),
/// small enough that a customer walks to within 1 m of every sitting point.
eng::Vec2 NavFootprint(FurnitureType type);

}  // namespace scenes::barbershop
