#pragma once
#include "engine/core/MathUtil.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiFrame.h"

namespace eng {

/// Places a UI object inside its parent's rectangle, in canvas units: the anchors
/// pick a point or an area of the parent (0..1 of its size), the size adds to the
/// anchored area, the anchored position moves the pivot from its anchor point, and
/// the pivot (0..1 of the own size) is the point the position and the object's
/// local scale refer to. UI objects without one stretch over their parent.
class UiRect final : public UiComponent {
 public:
  UiRole role() const override { return UiRole::Rect; }

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  /// Anchors over the whole parent, no size delta, no offset.
  void Stretch();
  /// The object's rectangle on the screen; empty when no canvas is above it.
  ScreenRect screenRect() const { return ScreenRectOf(*gameObject()); }
  /// The rectangle of any object under a canvas (UiRect or not); empty when none is above it.
  static ScreenRect ScreenRectOf(const SceneObject& object);
};

}  // namespace eng
