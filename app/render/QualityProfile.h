#pragma once

namespace app {

/// What a graphics quality level changes in the renderer.
struct QualityProfile {
  float resolutionScale = 1;  ///< scene buffer size relative to the window
  int msaaSamples = 1;        ///< 1: no anti-aliasing
  int shadowMapSize = 0;      ///< texels per side; 0: no shadows
  float shadowDistance = 0;   ///< metres in front of the camera that cast and receive shadows
  bool softShadows = false;   ///< 4-tap filtered edges
};

/// The profile of quality level 0 (low), 1 (medium) or 2 (high); other values are clamped.
inline QualityProfile QualityProfileFor(int level) {
  if (level <= 0) return {0.75f, 1, 0, 0, false};
  if (level == 1) return {1.0f, 2, 1024, 30, false};
  return {1.0f, 4, 2048, 50, true};
}

}  // namespace app
