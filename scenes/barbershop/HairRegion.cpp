/*
 * Tests head-space directions against a hair region and spreads points over it. Everything rests
 * on Margin, a signed distance in degrees that is zero at the region's edge: Contains checks its
 * sign, and RegionDirections keeps the points of ever finer sphere lattices that pass.
 */
#include "scenes/barbershop/HairRegion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace scenes::barbershop {

namespace {

float Degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

/// Degrees round the vertical axis away from the face, 0 to 180 either side.
float Azimuth(eng::Vec3 n) { return std::abs(Degrees(std::atan2(n.x, n.z))); }

float Elevation(eng::Vec3 n) { return Degrees(std::asin(eng::Clamp(n.y, -1, 1))); }

std::vector<eng::Vec3> Lattice(int n) {
  const float golden = std::numbers::pi_v<float> * (3 - std::sqrt(5.0f));
  std::vector<eng::Vec3> out;
  out.reserve(size_t(n));
  for (int i = 0; i < n; ++i) {
    const float y = 1 - 2 * (float(i) + 0.5f) / float(n);
    const float r = std::sqrt(1 - y * y), phi = golden * float(i);
    out.push_back({r * std::cos(phi), y, r * std::sin(phi)});
  }
  return out;
}

}  // namespace

float HairRegion::Margin(eng::Vec3 n) const {
  const float a = Azimuth(n);
  if (shape == Shape::Cap) {
    const float limit = a <= 90 ? eng::Lerp(front, side, a / 90) : eng::Lerp(side, back, (a - 90) / 90);
    return limit - Degrees(std::acos(eng::Clamp(n.y, -1, 1)));
  }
  const float e = Elevation(n);
  const float band = std::min({halfWidth - a, e - low, high - e});
  if (!sideburns) return band;
  // A strip 18 degrees wide along the band's outer edge, from the band's top to the equator: with
  // halfWidth 80 it covers azimuths 62 to 80.
  const float burn = std::min({halfWidth - a, a - (halfWidth - 18), e - high, -e});
  return std::max(band, burn);
}

bool HairRegion::Contains(eng::Vec3 n) const { return Margin(n) >= 0; }

std::vector<eng::Vec3> RegionDirections(const HairRegion& region, int wanted) {
  std::vector<eng::Vec3> inside;
  // A lattice 10% finer each round until the region holds enough points.
  for (int n = std::max(wanted, 8); n < 200000; n += std::max(1, n / 10)) {
    inside.clear();
    for (const eng::Vec3& d : Lattice(n)) {
      if (region.Contains(d)) inside.push_back(d);
    }
    if (int(inside.size()) >= wanted) break;
  }
  // Holds the last lattice tried, so it can fall short of wanted when the 200000 limit ends the
  // loop.
  return inside;
}

}  // namespace scenes::barbershop
