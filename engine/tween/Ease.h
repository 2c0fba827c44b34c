#pragma once

namespace eng {

/// Time curves of a tween. OutQuad is every tween's default.
enum class Ease { Linear, OutQuad };

/// Eased progress for a linear progress t in [0, 1]; 0 and 1 map to themselves.
inline float EaseValue(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuad:
      return t * (2.0f - t);
  }
  return t;
}

}  // namespace eng
