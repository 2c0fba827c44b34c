#include "engine/core/Random.h"

#include <random>

namespace eng {

namespace {
std::mt19937& Engine() {
  static std::mt19937 engine(12345u);
  return engine;
}
}  // namespace

void Random::Seed(uint32_t seed) { Engine().seed(seed); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  std::uniform_int_distribution<int> d(min, maxExclusive - 1);
  return d(Engine());
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  // 24 random bits give every float step of [0, 1] and make both ends reachable.
  uint32_t bits = Engine()() >> 8;
  float t = float(bits) / float((1u << 24) - 1);
  return min + (max - min) * t;
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace eng
