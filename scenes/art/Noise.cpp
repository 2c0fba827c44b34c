/*
 * Computes repeatable noise from an integer hash of lattice cells, with no state beyond a constant
 * gradient table. The value and gradient forms hash the four corners round a point and blend them
 * with the same fade curve, while the cell form searches neighbouring cells for their points.
 * Tiling comes from wrapping cell numbers before they are hashed.
 */
#include "scenes/art/Noise.h"

#include <algorithm>
#include <cmath>

namespace scenes::art {

namespace {

int Wrap(int v, int period) {
  if (period <= 0) return v;
  // The remainder of a negative number is zero or negative in C++, so -1 with period 4 gives -1
  // and is lifted to 3.
  const int m = v % period;
  return m < 0 ? m + period : m;
}

uint32_t Mix(uint32_t h) {
  // The finaliser of MurmurHash3: every input bit moves every output bit.
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  return h;
}

uint32_t HashBits(int x, int y, uint32_t seed) {
  return Mix(Mix(Mix(seed + 0x9E3779B9u) ^ uint32_t(x) * 0x8DA6B343u) ^ uint32_t(y) * 0xD8163841u);
}

/// 256 unit gradients round the circle, so that a lattice point's slope is a table look-up.
struct Gradients {
  eng::Vec2 at[256];
  Gradients() {
    for (int i = 0; i < 256; ++i) at[i] = {std::cos(float(i) * 0.0245436926f), std::sin(float(i) * 0.0245436926f)};
  }
};
const Gradients kGradients;

float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

// Only the top 24 bits are used, because a float holds them exactly. The largest result is
// 16777215 / 16777216, where a full 32-bit value could round up to 1.
float Hash(int x, int y, uint32_t seed) { return float(HashBits(x, y, seed) >> 8) / float(1u << 24); }

float ValueNoise(eng::Vec2 p, uint32_t seed, int period) {
  // Floor rather than a plain cast keeps the fraction in [0, 1) left of zero: -0.25 lies in cell
  // -1 at 0.75.
  const float fx = std::floor(p.x), fy = std::floor(p.y);
  const int x = int(fx), y = int(fy);
  const float tx = Fade(p.x - fx), ty = Fade(p.y - fy);
  const int x0 = Wrap(x, period), x1 = Wrap(x + 1, period), y0 = Wrap(y, period), y1 = Wrap(y + 1, period);
  const float bottom = eng::Lerp(Hash(x0, y0, seed), Hash(x1, y0, seed), tx);
  const float top = eng::Lerp(Hash(x0, y1, seed), Hash(x1, y1, seed), tx);
  return eng::Lerp(bottom, top, ty);
}

float GradientNoise(eng::Vec2 p, uint32_t seed, int period) {
  const float fx = std::floor(p.x), fy = std::floor(p.y);
  const int x = int(fx), y = int(fy);
  const float rx = p.x - fx, ry = p.y - fy;
  const int x0 = Wrap(x, period), x1 = Wrap(x + 1, period), y0 = Wrap(y, period), y1 = Wrap(y + 1, period);
  auto slope = [&](int cx, int cy, float dx, float dy) {
    const eng::Vec2 g = kGradients.at[HashBits(cx, cy, seed) >> 24];
    return g.x * dx + g.y * dy;
  };
  const float tx = Fade(rx), ty = Fade(ry);
  const float bottom = eng::Lerp(slope(x0, y0, rx, ry), slope(x1, y0, rx - 1, ry), tx);
  const float top = eng::Lerp(slope(x0, y1, rx, ry - 1), slope(x1, y1, rx - 1, ry - 1), tx);
  // Unit gradients reach at most 1/sqrt(2) in between the lattice points.
  return eng::Clamp(eng::Lerp(bottom, top, ty) * 1.41421356f, -1, 1);
}

float Fbm(eng::Vec2 p, uint32_t seed, int octaves, int period) {
  float sum = 0, weight = 0.5f, total = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += GradientNoise(p, seed + uint32_t(o) * 7919u, period) * weight;
    total += weight;
    p *= 2.0f;
    period *= 2;
    weight *= 0.5f;
  }
  // Dividing by the summed weights (0.875 for three octaves) keeps the range the same for any
  // octave count; no octaves give 0.5.
  return total > 0 ? eng::Clamp01(0.5f + 0.5f * sum / total) : 0.5f;
}

float CellDistance(eng::Vec2 p, uint32_t seed, int period) {
  const float fx = std::floor(p.x), fy = std::floor(p.y);
  const int x = int(fx), y = int(fy);
  float best = 2;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int cx = Wrap(x + dx, period), cy = Wrap(y + dy, period);
      // The hash takes the wrapped cell but the position the unwrapped one, so distances stay
      // right across a tile's seam.
      const eng::Vec2 point{fx + float(dx) + Hash(cx, cy, seed), fy + float(dy) + Hash(cx, cy, seed ^ 0x5BD1E995u)};
      best = std::min(best, glm::distance(p, point));
    }
  }
  // Points outside the 3 by 3 cells are at least 1 away, so the cap at 1 hides whatever the search
  // did not look at.
  return std::min(best, 1.0f);
}

}  // namespace scenes::art
