#pragma once
#include <vector>

#include "engine/core/MathUtil.h"

// Where hair grows on a customer's head. Everything here is in head space: the
// head is a sphere round the origin, +Y up, +Z the face.
namespace scenes::barbershop {

/// The part of the head sphere one kind of hair covers, as a test on directions.
struct HairRegion {
  enum class Shape {
    Cap,   ///< head hair: everything above a hairline
    Band,  ///< face hair: a band of elevations across the face
  };
  Shape shape = Shape::Cap;
  // Cap: the hairline's angle from the crown (degrees) at the front, at the sides and at the back.
  float front = 50, side = 95, back = 115;
  // Band: elevations (degrees above the equator, negative below) and half-width either side of the face.
  float low = -80, high = -35, halfWidth = 80;
  /// Band: sideburns up the sides of the face, to the equator.
  bool sideburns = false;

  bool Contains(eng::Vec3 direction) const;
  /// How far inside the region the direction is, in degrees (negative outside): its edge is at 0.
  float Margin(eng::Vec3 direction) const;
};

/// Directions spread evenly over the region (a Fibonacci lattice of the sphere,
/// made just fine enough to give at least `wanted` of them).
std::vector<eng::Vec3> RegionDirections(const HairRegion& region, int wanted);

}  // namespace scenes::barbershop
