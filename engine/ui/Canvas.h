#pragma once
#include <vector>

#include "engine/ui/UiComponent.h"
#include "engine/core/MathUtil.h"

namespace eng {

class SceneObject;

/// A screen-space overlay of widgets. Its object covers the whole screen; the
/// children are laid out in canvas units, scaled so that the reference resolution
/// fits the screen (the scale blends between matching the width, 0, and matching
/// the height, 1, geometrically). Root canvases draw in ascending sort order (ties
/// in creation order), later ones on top. A canvas below another canvas is only a
/// stretched rectangle of its parent: its sort order and reference are not used.
class Canvas final : public UiComponent {
 public:
  UiRole role() const override { return UiRole::Canvas; }

  int sortOrder = 0;
  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;

  /// Screen pixels per canvas unit for the current UiScreen size.
  float ScaleFactor() const;
  /// The top-most enabled canvas among the object and its ancestors, null if none.
  static Canvas* RootOf(const SceneObject& object);
  /// Enabled root canvases in active objects, in draw order (borrowed for one call).
  static std::vector<Canvas*> RootsInDrawOrder();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
