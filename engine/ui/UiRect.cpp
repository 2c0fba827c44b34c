/*
 * Resets a rectangle to fill its parent and finds screen rectangles through UiFrame::Of.
 */
#include "engine/ui/UiRect.h"

namespace eng {

void UiRect::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

ScreenRect UiRect::ScreenRectOf(const SceneObject& object) {
  auto frame = UiFrame::Of(object);
  return frame ? frame->rect() : ScreenRect{};
}

}  // namespace eng
