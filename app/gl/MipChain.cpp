/*
 * Builds mipmap levels on the CPU by averaging, each level computed from the one before it until
 * both sides are 1.
 */
#include "app/gl/MipChain.h"

#include <algorithm>

namespace app {

namespace {

MipLevel Halve(int width, int height, const uint8_t* src) {
  MipLevel out;
  out.width = std::max(1, width / 2);
  out.height = std::max(1, height / 2);
  out.pixels.resize(size_t(out.width) * size_t(out.height) * 4);
  for (int y = 0; y < out.height; ++y) {
    // The clamp matters when a side is already 1: in a 4 x 1 image, row 0 is averaged with itself.
    const int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
    for (int x = 0; x < out.width; ++x) {
      const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
      const uint8_t* a = src + (size_t(y0) * size_t(width) + size_t(x0)) * 4;
      const uint8_t* b = src + (size_t(y0) * size_t(width) + size_t(x1)) * 4;
      const uint8_t* c = src + (size_t(y1) * size_t(width) + size_t(x0)) * 4;
      const uint8_t* d = src + (size_t(y1) * size_t(width) + size_t(x1)) * 4;
      uint8_t* o = &out.pixels[(size_t(y) * size_t(out.width) + size_t(x)) * 4];
      // The sum is done in int, so four 255s do not overflow, and the 2 rounds to nearest: 0, 0,
      // 1, 1 gives 1.
      for (int ch = 0; ch < 4; ++ch) o[ch] = uint8_t((a[ch] + b[ch] + c[ch] + d[ch] + 2) / 4);
    }
  }
  return out;
}

}  // namespace

std::vector<MipLevel> MipChainBelow(int width, int height, const uint8_t* pixels) {
  std::vector<MipLevel> levels;
  while (width > 1 || height > 1) {
    // Halve reads the previous level's pixels before push_back can move the vector's elements. An
    // 8 x 3 image yields 4 x 1, 2 x 1 and 1 x 1.
    levels.push_back(Halve(width, height, levels.empty() ? pixels : levels.back().pixels.data()));
    width = levels.back().width;
    height = levels.back().height;
  }
  return levels;
}

}  // namespace app
