#pragma once
#include <string>


namespace app {

/// The page's canvas ("#canvas") with a WebGL 2 context (OpenGL ES 3.0 to the renderer). Its
/// drawing buffer follows the canvas's size on the page times the device pixel ratio (at most
/// kMaxPixelRatio: a phone's 3x would cost nine times the pixels of 1x for little to see).
class WebCanvas {
 public:
  static constexpr double kMaxPixelRatio = 2;

  ~WebCanvas();
  /// Creates the context and loads the GL entry points. False, with a warning, without WebGL 2.
  bool Open();
  /// Resizes the drawing buffer to the canvas's size now; its size in pixels.
  void Fit(int& width, int& height);
  /// The drawing buffer's size as of the last Fit.
  void Size(int& width, int& height) const;
  /// The canvas's size on the page in CSS pixels, and pixels per CSS pixel, as of the last Fit.
  double CssWidth() const { return cssWidth; }
  double CssHeight() const { return cssHeight; }
  double PixelRatio() const { return ratio; }
  const std::string& Description() const { return description; }

 private:
  int context = 0;
  int width = 0, height = 0;
  double cssWidth = 0, cssHeight = 0, ratio = 1;
  std::string description;
};

}  // namespace app
