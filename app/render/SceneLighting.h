#pragma once
#include "app/gl/Shader.h"
#include "app/render/RenderFrame.h"

namespace app {

/// A frame's environment and sun as the shaders take them: light in linear values with the exposure
/// in; the sky in display values, as picked.
struct SceneLighting {
  eng::Vec3 skyZenith{0}, skyHorizon{0}, skyGround{0};
  eng::Vec3 ambientSky{0}, ambientEquator{0}, ambientGround{0};
  /// The room's box; min above max when there is none.
  eng::Vec3 roomMin{1e6f}, roomMax{-1e6f};
  eng::Vec3 roomSky{0}, roomEquator{0}, roomGround{0};
  eng::Vec3 lightDirection{0, -1, 0};  ///< the way the sun's light travels
  eng::Vec3 lightColor{0};             ///< black without a sun
  eng::Vec3 sunColor{0};               ///< the sky's sun disc and glow (display values); black when sunSize is 0
  eng::Vec2 sunDisc{2, 2};             ///< cosines of the disc's outer and inner edge
  eng::Vec2 fog{1e9f, 0};              ///< start distance and 1 / (end - start); no fog: nothing reaches it

  static SceneLighting Of(const RenderFrame& frame);
  /// The sky's uniforms, which every program built with shaders::kCommon reads.
  void SetSky(Shader& program) const;
  /// The lit program's lighting uniforms (the sky's among them).
  void SetLit(Shader& program) const;
};

}  // namespace app
