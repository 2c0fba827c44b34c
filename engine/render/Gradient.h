#pragma once
#include <vector>

#include "engine/core/Color.h"

namespace eng {

struct GradientColorKey {
  Color color;
  float time = 0;  ///< 0..1
};
struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;  ///< 0..1
};

/// Colour along 0..1 from colour keys and alpha keys, blended linearly between
/// neighbouring keys and held flat before the first and after the last key.
/// Without keys it is opaque white.
class Gradient {
 public:
  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
  /// Replaces the keys (sorted by time, times clamped to 0..1).
  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeyList; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeyList; }
  /// The colour at t, with t clamped to 0..1.
  Color Evaluate(float t) const;

 private:
  std::vector<GradientColorKey> colorKeyList;
  std::vector<GradientAlphaKey> alphaKeyList;
};

}  // namespace eng
