#pragma once
#include <string>
#include <string_view>

#include "engine/core/MathUtil.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace eng {

/// Input of the current frame, over the current world's InputSystem (all zero
/// and false when there is none). "This frame" means since the last BeforeFrame.
///
/// Axes: "Horizontal" (A/D, left/right arrows), "Vertical" (S/W, down/up arrows),
/// "Jump" (space), "Sprint" (left shift) ramp towards -1, 0 or 1 like keyboard
/// axes: 3 units per second towards a pressed direction, back to 0 at 3 units per
/// second, jumping to 0 first when the direction reverses; "Jump" and "Sprint"
/// ramp at 1000 per second (one frame). GetAxisRaw gives the unramped -1, 0 or 1.
/// "Mouse X" and "Mouse Y" are the motion fed in the frame, in pixels times 0.1,
/// raw or not.
class Input {
 public:
  /// Button held (0 left: the pointer, 1 right, 2 middle).
  static bool GetMouseButton(int button);
  /// Button went down in this frame.
  static bool GetMouseButtonDown(int button);
  /// Button went up in this frame.
  static bool GetMouseButtonUp(int button);
  /// Pointer position in screen pixels, origin bottom left, y up.
  static Vec2 mousePosition();
  /// Wheel steps turned in this frame (y > 0: away from the user, scrolling up).
  static Vec2 mouseScrollDelta();

  /// Fingers on the screen this frame, including the pointer as finger 0 while
  /// button 0 is held (and in the frame it is released); the pointer comes first.
  static int touchCount();
  /// Touch by index (0 .. touchCount()-1); out of range is logged and gives a default touch.
  static Touch GetTouch(int index);
  static bool touchSupported();

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  /// Ramped axis value in -1..1 (see above); an unknown name is logged and reads 0.
  static float GetAxis(std::string_view name);
  /// Unramped axis value; an unknown name is logged and reads 0.
  static float GetAxisRaw(std::string_view name);

  /// Text typed in this frame (UTF-8, "\b" and "\n" included as typed).
  static const std::string& inputString();

 private:
  static float AxisValue(std::string_view name, bool raw, const char* method);
};

}  // namespace eng
