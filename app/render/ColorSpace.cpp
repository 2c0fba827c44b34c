#include "app/render/ColorSpace.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

float Linear(float c) {
  c = std::clamp(c, 0.0f, 1.0f);
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// A rational fit of the ACES curve, x (2.51 x + 0.03) / (x (2.43 x + 0.59) + 0.14), then gamma 2.
// Kept in step with Filmic() in ShaderSources.h (kCommon).
float FilmicChannel(float x) {
  x = std::max(0.0f, x);
  return std::sqrt(x * (2.51f * x + 0.03f) / (x * (2.43f * x + 0.59f) + 0.14f));
}

}  // namespace

eng::Vec3 LinearOf(eng::Color srgb) { return {Linear(srgb.r), Linear(srgb.g), Linear(srgb.b)}; }

eng::Vec3 Filmic(eng::Vec3 linear) { return {FilmicChannel(linear.x), FilmicChannel(linear.y), FilmicChannel(linear.z)}; }

}  // namespace app
