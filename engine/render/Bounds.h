#pragma once
#include <vector>

#include "engine/core/MathUtil.h"

namespace eng {

/// Axis-aligned box: centre and half-size.
struct Bounds {
  Vec3 center{0, 0, 0};
  Vec3 extents{0, 0, 0};

  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2.0f; }
  static Bounds FromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
  /// Grows the box to hold the point.
  void Encapsulate(Vec3 point) { *this = FromMinMax(glm::min(min(), point), glm::max(max(), point)); }
  bool Contains(Vec3 point) const {
    return glm::all(glm::greaterThanEqual(point, min())) && glm::all(glm::lessThanEqual(point, max()));
  }
  /// The smallest box around the points; a zero box at whenEmpty without points.
  static Bounds Around(const std::vector<Vec3>& points, Vec3 whenEmpty);
  /// The box that holds this one after the transform (all eight corners).
  Bounds Transformed(const Mat4& m) const;
};

}  // namespace eng
