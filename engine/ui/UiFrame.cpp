/*
 * Works out where UI objects sit on the screen by chaining frames from the root canvas down. Of
 * finds the canvas, starts from its frame and applies Child once for each object on the way,
 * turning anchors, pivot and local scale into a new origin, scale and local rectangle. A child
 * frame's local zero is its pivot, while a canvas frame's is the bottom left corner.
 */
#include "engine/ui/UiFrame.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScreen.h"

namespace eng {

ScreenRect UiFrame::rect() const {
  // A negative scale swaps the two corners, so they are sorted again below.
  Vec2 a = origin + scale * localMin;
  Vec2 b = origin + scale * localMax;
  return {glm::min(a, b), glm::max(a, b)};
}

UiFrame UiFrame::Child(const SceneObject& child, const UiRect* r) const {
  // Without a UiRect the child stretches over this frame.
  Vec2 anchorMin{0, 0}, anchorMax{1, 1}, pivot{0.5f, 0.5f}, position{0, 0}, sizeDelta{0, 0};
  if (r) {
    anchorMin = r->anchorMin;
    anchorMax = r->anchorMax;
    pivot = r->pivot;
    position = r->anchoredPosition;
    sizeDelta = r->sizeDelta;
  }
  Vec2 parentSize = localMax - localMin;
  Vec2 anchorLo = localMin + anchorMin * parentSize;
  Vec2 anchorHi = localMin + anchorMax * parentSize;
  Vec2 size = anchorHi - anchorLo + sizeDelta;
  // A 100 x 100 child anchored at the centre of a 1280 x 720 canvas has its pivot at (640, 360);
  // with pivot 0.5 it reaches 50 units each way.
  Vec2 pivotAt = anchorLo + (anchorHi - anchorLo) * pivot + position;
  Vec3 s = child.transform()->localScale();
  UiFrame f;
  f.origin = origin + scale * pivotAt;
  f.scale = scale * Vec2(s.x, s.y);
  f.localMin = -size * pivot;
  f.localMax = size * (Vec2(1, 1) - pivot);
  return f;
}

UiFrame UiFrame::ForCanvas(const Canvas& canvas) {
  float k = canvas.ScaleFactor();
  return {{0, 0}, {k, k}, {0, 0}, UiScreen::size() / k};
}

std::optional<UiFrame> UiFrame::Of(const SceneObject& object) {
  Canvas* canvas = Canvas::RootOf(object);
  if (!canvas) return std::nullopt;
  std::vector<const SceneObject*> chain;
  for (const SceneObject* o = &object; o != canvas->gameObject(); o = o->transform()->parent()->gameObject()) {
    chain.push_back(o);
  }
  UiFrame f = ForCanvas(*canvas);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) f = f.Child(**it, (*it)->GetComponent<UiRect>());
  return f;
}

}  // namespace eng
