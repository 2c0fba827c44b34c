#pragma once
#include <string_view>

#include "engine/core/MathUtil.h"
#include "engine/input/KeyCode.h"

namespace kit {

/// What the game reads instead of the engine's input: the touch rig first, the
/// engine's keyboard and mouse when the rig gives nothing.
class TouchInput {
 public:
  /// The first non-zero value a rig control gives the axis, else Input::GetAxis(name)
  /// (so also when no rig is active).
  static float GetAxis(std::string_view name);
  /// A rig button holds the key, or the keyboard does.
  static bool GetKey(eng::KeyCode key);
  /// Whether any touch control is active.
  static bool RigActive();

  /// The pointer, as the engine reports it.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static eng::Vec2 mousePosition();
};

}  // namespace kit
