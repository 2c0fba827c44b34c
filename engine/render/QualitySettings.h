#pragma once
#include <string>
#include <vector>

namespace eng {

/// What one graphics quality level sets.
struct QualityLevel {
  std::string name;
  /// Scale of the 3D scene's render target against the window (UI stays full size).
  float resolutionScale = 1;
  bool shadows = true;
  /// Multisample count, 0 = off.
  int antiAliasing = 0;
  /// Smooths the edges of the finished picture with a filter over its pixels: much cheaper than
  /// multisampling where the fragment shader runs once per sample (a software rasteriser).
  bool smoothEdges = false;
};

/// The graphics quality levels 0 "Low", 1 "Medium", 2 "High"; the renderer
/// reads the current one every frame. Starts at 2.
class QualitySettings {
 public:
  static int GetQualityLevel();
  /// Out-of-range levels are clamped to 0..2. applyExpensiveChanges is accepted
  /// for the callers' sake: every change applies from the next frame.
  static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
  static const QualityLevel& Current();
  static const std::vector<QualityLevel>& Levels();
  static std::vector<std::string> names();
};

}  // namespace eng
