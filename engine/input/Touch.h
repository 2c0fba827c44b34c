#pragma once
#include "engine/core/MathUtil.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen in the current frame. Positions are screen pixels,
/// origin bottom left, y up; deltaPosition is the move since the previous frame.
struct Touch {
  int fingerId = 0;
  Vec2 position{0, 0};
  Vec2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace eng
