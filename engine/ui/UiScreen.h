#pragma once
#include "engine/core/MathUtil.h"

namespace eng {

/// Size in pixels of the screen the widgets are laid out on. The app sets it from
/// the window (and again when the window changes size); tests set what they need.
/// Starts at 1280 x 720.
class UiScreen {
 public:
  static Vec2 size();
  /// Sizes below one pixel are raised to one.
  static void SetSize(Vec2 pixels);
};

}  // namespace eng
