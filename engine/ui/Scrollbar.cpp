/*
 * Maps a clamped value and handle size onto the handle's anchors along one axis; pointer input
 * runs that mapping backwards and ends in SetValue.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace eng {

void Scrollbar::SetValue(float v) {
  v = Clamp01(v);
  if (v == current) return;
  current = v;
  UpdateVisuals();
  onValueChanged.Invoke(current);
}

void Scrollbar::SetSize(float s) {
  handleSize = Clamp01(s);
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  UiRect* handle = handleRect.Get();
  if (!handle) return;
  int a = Axis();
  // The value spans only the room the handle leaves free: value 0.5 with size 0.2 covers 0.4 to
  // 0.6.
  handle->anchorMin[a] = current * (1 - handleSize);
  handle->anchorMax[a] = handle->anchorMin[a] + handleSize;
}

void Scrollbar::SetFromPointer(Vec2 screen) {
  UiRect* handle = handleRect.Get();
  Transform* area = handle ? handle->transform()->parent() : nullptr;
  ScreenRect r = area ? UiRect::ScreenRectOf(*area->gameObject()) : screenRect();
  int a = Axis();
  float free = r.size()[a] * (1 - handleSize);
  // A handle that fills the area has nowhere to go, and the division below would be by zero.
  if (free <= 0) return;
  SetValue((screen[a] - r.min[a] - r.size()[a] * handleSize * 0.5f) / free);
}

}  // namespace eng
