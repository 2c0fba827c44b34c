#pragma once
#include <stb/stb_image.h>

#include <filesystem>
#include <vector>

#include "engine/core/MathUtil.h"

namespace test {

/// A PNG written by a window test, read back as RGB.
struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  /// Pixel at screen point (origin bottom left, as the engine's screen points).
  eng::Vec3 At(eng::Vec3 screen) const {
    const int x = int(screen.x), y = height - 1 - int(screen.y);
    const unsigned char* p = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
  }
  eng::Vec3 At(eng::Vec2 screen) const { return At(eng::Vec3(screen, 0)); }

  /// Empty when the file cannot be read.
  static Picture Load(const std::filesystem::path& file) {
    Picture pic;
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &pic.width, &pic.height, &channels, 3);
    if (data) pic.rgb.assign(data, data + size_t(pic.width) * size_t(pic.height) * 3);
    stbi_image_free(data);
    return pic;
  }
};

}  // namespace test
