#pragma once
#include "engine/core/Component.h"

namespace eng {

class Canvas;
class CanvasGroup;
class Graphic;
class Selectable;
class SceneObject;
class UiRect;

enum class UiRole { Canvas, Rect, Group, Image, Text, Widget };

/// Base of the widget layer's components. Its role lets the layer sort an
/// object's components with one cast each, which keeps walking a large HUD
/// every frame cheap.
class UiComponent : public Component {
 public:
  virtual UiRole role() const = 0;
};

/// The widget-layer components of one object, borrowed for one call: the first
/// live one of each kind, and the first active and enabled widget.
struct UiParts {
  Canvas* canvas = nullptr;
  UiRect* rect = nullptr;
  CanvasGroup* group = nullptr;
  Graphic* graphic = nullptr;
  Selectable* widget = nullptr;

  static UiParts Of(const SceneObject& object);
};

}  // namespace eng
