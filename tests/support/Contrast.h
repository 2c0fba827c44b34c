#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/Color.h"

namespace test {

/// Relative luminance of an sRGB colour, for contrast ratios.
inline float Luminance(eng::Color c) {
  auto channel = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}
/// The contrast ratio of two colours, 1 to 21 (text wants 4.5 or more).
inline float Contrast(eng::Color a, eng::Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace test
