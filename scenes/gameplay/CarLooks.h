#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/MathUtil.h"
#include "scenes/art/Model.h"

// What the traffic's cars look like. StreetTraffic.cpp gives them their bodies, wheels' pivots and
// sensors; these models only draw.
namespace scenes::gameplay::cars {

/// A car's shape: its paint, the lower body (width, height above the ground clearance, length),
/// the cabin on it (width, height, length at the roof), how far the cabin sits behind the middle,
/// and whether it carries a taxi's roof sign.
struct CarLook {
  std::string name;
  eng::Color paint;
  eng::Vec3 body;
  eng::Vec3 cabin;
  float cabinShift = 0;
  bool taxi = false;
};
/// Where the body starts above the ground, and the wheels' radius.
inline constexpr float kClearance = 0.3f;
inline constexpr float kWheelRadius = 0.33f;

/// The car without its wheels: body with wheel arches, glass cabin under its roof, lights,
/// bumpers, grille, plates and mirrors; its front towards +z, its origin on the ground under its middle.
art::Model Body(const CarLook& look);
/// A wheel round its axle (the y axis): tyre, rim and hub, with nuts that show it turning.
art::Model Wheel();

}  // namespace scenes::gameplay::cars
