#pragma once
#include <algorithm>

#include "engine/render/QualitySettings.h"

namespace app {

/// What a graphics quality level changes in the renderer.
struct QualityProfile {
  float resolutionScale = 1;  ///< scene buffer size relative to the window
  int msaaSamples = 1;        ///< 1: no anti-aliasing
  int shadowMapSize = 0;      ///< texels per side; 0: no shadows
  float shadowDistance = 0;   ///< metres from the camera within which shadows fall (fading out over the last fifth)
  int anisotropy = 1;  ///< texture filtering's most samples along a slanted view; 1: plain trilinear
  bool blendMipLevels = true;  ///< trilinear filtering; false: each pixel reads its nearest mip level only
  bool edgeFilter = false;  ///< the picture's edges smoothed on its way to the window
};

#ifdef __EMSCRIPTEN__
/// A browser's WebGL has far less fill rate than a desktop's driver (a phone's, or its software
/// path): Low draws half the canvas's width and height there. The canvas follows the screen's
/// density, so on a phone's screen of two pixels per CSS pixel that is one per CSS pixel.
inline constexpr float kLowestScaleInBrowser = 0.5f;
#endif

/// The renderer's profile of an engine quality level (index 0..2): scale and anti-aliasing as the
/// level says; shadow detail and texture filtering grow with the index. Low and Medium read one mip
/// level per pixel (blending two costs a software rasteriser a twentieth of its frame); High blends them.
/// Low stays cheap: no shadows, no anisotropic filtering. Shadow edges are soft wherever there are
/// shadows.
inline QualityProfile ProfileFor(int index, const eng::QualityLevel& level) {
  QualityProfile p;
  p.resolutionScale = std::clamp(level.resolutionScale, 0.1f, 2.0f);
#ifdef __EMSCRIPTEN__
  if (index == 0) p.resolutionScale = std::min(p.resolutionScale, kLowestScaleInBrowser);
#endif
  p.msaaSamples = std::max(1, level.antiAliasing);
  p.edgeFilter = level.smoothEdges;
  p.shadowMapSize = level.shadows ? (index >= 2 ? 1536 : 768) : 0;
  p.shadowDistance = index >= 2 ? 30.0f : 25.0f;
  p.anisotropy = index >= 2 ? 4 : index >= 1 ? 2 : 1;
  p.blendMipLevels = index >= 2;
  return p;
}

}  // namespace app
