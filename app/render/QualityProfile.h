#pragma once
#include <algorithm>

#include "engine/render/QualitySettings.h"

namespace app {

/// What a graphics quality level changes in the renderer.
struct QualityProfile {
  float resolutionScale = 1;  ///< scene buffer size relative to the window
  int msaaSamples = 1;        ///< 1: no anti-aliasing
  int shadowMapSize = 0;      ///< texels per side; 0: no shadows
  float shadowDistance = 0;   ///< metres in front of the camera that cast and receive shadows
  bool softShadows = false;   ///< 4-tap filtered edges
};

/// The renderer's profile of an engine quality level (index 0..2): scale and
/// anti-aliasing as the level says; shadow detail grows with the index.
inline QualityProfile ProfileFor(int index, const eng::QualityLevel& level) {
  QualityProfile p;
  p.resolutionScale = std::clamp(level.resolutionScale, 0.1f, 2.0f);
  p.msaaSamples = std::max(1, level.antiAliasing);
  p.shadowMapSize = level.shadows ? (index >= 2 ? 2048 : 1024) : 0;
  p.shadowDistance = index >= 2 ? 50.0f : 30.0f;
  p.softShadows = index >= 2;
  return p;
}

}  // namespace app
