#pragma once
#include <optional>

#include "engine/core/MathUtil.h"

namespace eng {

class Canvas;
class SceneObject;
class UiRect;

/// A rectangle on the screen in pixels, origin bottom left, y up.
struct ScreenRect {
  Vec2 min{0, 0}, max{0, 0};
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  /// Edges included.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool operator==(const ScreenRect&) const = default;
};

/// How one UI object's own units map to the screen: screen = origin + scale * local,
/// and the object's rectangle in its own units. The scale is the canvas scale
/// times the local scales of the object and its ancestors (rotation is not applied).
struct UiFrame {
  Vec2 origin{0, 0};
  Vec2 scale{1, 1};
  Vec2 localMin{0, 0}, localMax{0, 0};

  ScreenRect rect() const;
  /// The frame of a child object: placed by its UiRect (rect), or stretched over this one without.
  UiFrame Child(const SceneObject& child, const UiRect* rect) const;
  /// A root canvas: the whole screen, in canvas units.
  static UiFrame ForCanvas(const Canvas& canvas);
  /// The frame of an object through its ancestors; nothing when no canvas is above it.
  static std::optional<UiFrame> Of(const SceneObject& object);
};

}  // namespace eng
