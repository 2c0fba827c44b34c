#pragma once

namespace eng {

/// Size of the window's drawable area in pixels (1280 x 720 until the app or a test sets it).
class Screen {
 public:
  static int width();
  static int height();
  /// Sizes below 1 become 1.
  static void SetSize(int width, int height);
};

}  // namespace eng
