#pragma once
#include "engine/core/Color.h"

namespace eng {

/// Scene-wide lighting values, set by scene builders and read by the renderer.
struct RenderSettings {
  /// Added to every lit surface.
  static inline Color ambientLight{0.212f, 0.227f, 0.259f, 1};
  /// What cameras clearing to the skybox clear to.
  static inline Color skyColor{0.45f, 0.62f, 0.85f, 1};
};

}  // namespace eng
