#pragma once
#include <vector>

#include "engine/core/MathUtil.h"

namespace eng {

/// The offsets of a shake over its progress, drawn once from the game's random source.
///
/// The shake has N = max(2, round(vibrato × duration)) equal segments. Segment k
/// runs in a straight line from the previous point (the start: zero) to point k:
///   point k = strength × a_k × d_k for k < N - 1, and point N - 1 = 0 (exactly back),
///   a_k = 1 - k / (N - 1) when fading out, else 1,
///   d_0 = a random unit vector, d_k = -d_(k-1) turned by a random angle in
///   [-randomness, randomness] degrees about a random axis perpendicular to d_(k-1).
/// So the offset swings to and fro vibrato times a second, each swing within a cone
/// of half-angle randomness around the way back (0: along one line; 180: anywhere).
class ShakePath {
 public:
  ShakePath() = default;
  ShakePath(float duration, float strength, int vibrato, float randomness, bool fadeOut);

  /// Offset at progress p in [0, 1]; zero at both ends.
  Vec3 At(float p) const;
  /// The segment end points, the last one zero.
  const std::vector<Vec3>& Points() const { return points; }

 private:
  std::vector<Vec3> points;
};

}  // namespace eng
