#pragma once
#include "engine/core/MathUtil.h"

namespace eng {

/// Axis-aligned box in world space: a centre and half sizes.
struct Bounds {
  Vec3 center{0, 0, 0};
  Vec3 extents{0, 0, 0};
  Vec3 size() const { return extents * 2.0f; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
};

}  // namespace eng
