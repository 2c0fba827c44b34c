/*
 * Builds axis-aligned boxes around point sets and around transformed boxes.
 */
#include "engine/render/Bounds.h"

namespace eng {

Bounds Bounds::Around(const std::vector<Vec3>& points, Vec3 whenEmpty) {
  if (points.empty()) return {whenEmpty, Vec3(0)};
  Vec3 lo = points.front(), hi = points.front();
  for (Vec3 p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return FromMinMax(lo, hi);
}

Bounds Bounds::Transformed(const Mat4& m) const {
  Vec3 lo = min(), hi = max();
  std::vector<Vec3> corners;
  for (int i = 0; i < 8; ++i) {
    // The three bits of i pick the sides: i = 5 (binary 101) gives hi.x, lo.y, hi.z.
    Vec3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
    corners.push_back(Vec3(m * Vec4(corner, 1)));
  }
  return Around(corners, Vec3(0));
}

}  // namespace eng
