/*
 * Holds the points of a line and answers for its world positions, width, colour and bounds. Points
 * are stored as given and converted on request, so WorldPositions reflects the transform at the
 * time of the call.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderList.h"

namespace eng {

// A negative count empties the line; shrinking drops points from the end.
void LineRenderer::SetPositionCount(int count) { positions.resize(size_t(count < 0 ? 0 : count), Vec3(0)); }

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer::SetPosition: index out of range, " + std::to_string(index));
    return;
  }
  positions[size_t(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  // Unlike SetPosition, a bad index gives the origin without a log entry.
  if (index < 0 || index >= positionCount()) return Vec3(0);
  return positions[size_t(index)];
}

std::vector<Vec3> LineRenderer::WorldPositions() const {
  if (useWorldSpace) return positions;
  std::vector<Vec3> out;
  out.reserve(positions.size());
  Mat4 m = transform()->LocalToWorld();
  for (Vec3 p : positions) out.push_back(Vec3(m * Vec4(p, 1)));
  return out;
}

float LineRenderer::WidthAt(float t) const { return Lerp(startWidth, endWidth, t) * widthMultiplier; }

Color LineRenderer::ColorAt(float t) const { return Color::Lerp(startColor, endColor, t); }

Bounds LineRenderer::bounds() const {
  // Without points the box has no size and sits at the object's position.
  return Bounds::Around(WorldPositions(), transform()->position());
}

void LineRenderer::OnEnable() { RenderList<LineRenderer>::Add(this); }
void LineRenderer::OnDisable() { RenderList<LineRenderer>::Remove(this); }

}  // namespace eng
