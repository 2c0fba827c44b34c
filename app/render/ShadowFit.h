#pragma once
#include "app/render/RenderFrame.h"

namespace app {

/// Where the directional light's shadow map lies for one view.
struct ShadowFit {
  eng::Mat4 lightViewProjection{1};  ///< world to the map's clip space (GL conventions)
  float texel = 0;                   ///< world size of one texel
};

/// A square map of mapSize texels over everything the view sees within distance metres: the
/// bounding sphere of that part of the view, so that the map keeps its size as the camera turns,
/// moved in whole texels only, so that shadow edges stand still as the camera moves. The box
/// reaches far enough towards the light for casters above the view (roofs, tall walls).
ShadowFit FitShadow(const ViewItem& view, eng::Vec3 lightDirection, float distance, int mapSize);

}  // namespace app
