#pragma once
#include <vector>

#include "engine/ui/UiDrawList.h"

namespace app {

class GpuCache;
class UiPainter;

/// Draws the widget layer's draw list (engine screen pixels, origin bottom left)
/// through the painter: images as tinted textured or plain rectangles, texts
/// broken at "\n" and wrapped at their box's width, aligned in the box, with
/// the caret of a focused input field.
class WidgetLayer {
 public:
  /// Adds the items to the painter's current frame; screenHeight flips y.
  static void Draw(const std::vector<eng::UiDrawItem>& items, UiPainter& painter, GpuCache& cache, int screenHeight);
};

}  // namespace app
