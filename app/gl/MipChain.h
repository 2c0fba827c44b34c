#pragma once
#include <cstdint>
#include <vector>

namespace app {

/// One level of a texture's mipmap chain: RGBA8 pixels, rows bottom to top.
struct MipLevel {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

/// The levels below a width x height RGBA8 image, down to 1 x 1: each level
/// half the one above (rounded down, at least 1), every texel the mean of the
/// 2 x 2 texels above it (edges repeat on odd sizes). Made on the CPU because
/// a software GL builds each level with a draw and a wait, which made the
/// first frame of a scene with many textures slow.
std::vector<MipLevel> MipChainBelow(int width, int height, const uint8_t* pixels);

}  // namespace app
