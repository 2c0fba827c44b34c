#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "game/EngineTypes.h"

/// Slices every object on layerMask that a line dragged across the screen passes
/// over, along the plane of the line and the camera (Cutter::Cut).
class DrawCut : public eng::Component {
 public:
  eng::Vec3 pointA{0, 0, 0};
  eng::Vec3 pointB{0, 0, 0};
  eng::Ref<eng::Camera> cam;
  uint32_t layerMask = 0;

  void OnFrame() override;
  /// Cuts what the slab along the plane of pointA, pointB and the camera overlaps.
  void CreateSlicePlane();
};
