#pragma once
#include "engine/core/Color.h"
#include "engine/render/Bounds.h"

namespace eng {

/// Light from the sky (everything but the sun) by a surface's facing: what a surface facing
/// straight up, sideways and straight down receives, blended by the height of its normal.
/// Colours are sRGB, as picked; intensity scales all three.
struct SkyLight {
  Color sky{0.55f, 0.66f, 0.82f, 1};
  Color equator{0.78f, 0.72f, 0.64f, 1};
  Color ground{0.45f, 0.42f, 0.38f, 1};
  float intensity = 1;
  /// The same light from every side.
  static SkyLight Flat(Color c) { return {c, c, c, 1}; }
};

/// A roofed room inside a scene (a shop): surfaces in its box take its own sky light, and the sun
/// reaches them only through the shadow map (through the windows), so that at a quality level
/// without shadows the room is not lit through its roof. A box of zero size is no room.
struct Room {
  Bounds box;
  SkyLight light;
};

/// What a scene looks like around and between its objects: the sky drawn behind everything (by
/// cameras that clear to the skybox), the sky light, one room, distance fog and exposure. A scene
/// builder sets it whole (`RenderSettings::environment = {...}`), so that what it leaves out takes
/// these defaults rather than the previous scene's values.
struct Environment {
  /// The sky overhead, at eye level and below the horizon (sRGB; shown as picked, before the sun's glow).
  Color skyZenith{0.357f, 0.561f, 0.839f, 1};
  Color skyHorizon{0.953f, 0.851f, 0.690f, 1};
  Color skyGround{0.55f, 0.52f, 0.48f, 1};
  /// Angular diameter of the sun disc in degrees, drawn in the sky where the brightest directional
  /// light comes from, in its colour; 0 draws neither disc nor glow.
  float sunSize = 2.5f;
  SkyLight ambient;
  Room room;
  /// Distance fog in the sky's colours (what lies far off melts into the sky behind it): none up
  /// to fogStart metres from the camera, full at fogEnd. fogEnd <= fogStart: no fog.
  float fogStart = 0, fogEnd = 0;
  /// Multiplies all light before the filmic tone curve.
  float exposure = 1;
};

/// Scene-wide lighting values, set by scene builders and read by the renderer every frame.
struct RenderSettings {
  static inline Environment environment;
};

}  // namespace eng
