#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

/// A polyline drawn as a camera-facing strip through its positions.
class LineRenderer final : public Renderer {
 public:
  /// Two points at first, (0, 0, 0) and (0, 0, 1).
  std::vector<Vec3> positions{{0, 0, 0}, {0, 0, 1}};
  float startWidth = 1;
  float endWidth = 1;
  /// Scales both widths.
  float widthMultiplier = 1;
  Color startColor = Colors::White;
  Color endColor = Colors::White;
  /// True: positions are world points; false: points in the object's space.
  bool useWorldSpace = true;

  int positionCount() const { return int(positions.size()); }
  /// Resizes the list; new points are (0, 0, 0).
  void SetPositionCount(int count);
  /// Out-of-range indices are logged and ignored.
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
  /// The points in world space.
  std::vector<Vec3> WorldPositions() const;
  /// Width and colour at t along the line (0 start, 1 end; clamped).
  float WidthAt(float t) const;
  Color ColorAt(float t) const;
  Bounds bounds() const override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
