#pragma once
#include "engine/core/Color.h"
#include "engine/ui/UiComponent.h"

namespace eng {

/// Base of the widgets that draw (images and texts); one per object, a second one
/// is not drawn. The pointer hits a graphic only when raycastTarget is on,
/// whatever its colour.
class Graphic : public UiComponent {
 public:
  Color color = Colors::White;
  bool raycastTarget = true;
};

}  // namespace eng
