#pragma once
#include <cstdint>

namespace eng {

/// The one seedable random source of the game.
class Random {
 public:
  static void Seed(uint32_t seed);
  /// Integer in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  /// Float in [min, max], both ends included.
  static float Range(float min, float max);
  /// Float in [0, 1].
  static float Value();
};

}  // namespace eng
