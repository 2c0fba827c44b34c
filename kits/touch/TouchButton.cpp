/*
 * Reports the named axis as 1 while held, otherwise 0.
 */
#include "kits/touch/TouchButton.h"

namespace kit {

float TouchButton::AxisValue(std::string_view axis) const {
  return !axisName.empty() && axis == axisName && HeldByFinger() ? 1.0f : 0.0f;
}

}  // namespace kit
