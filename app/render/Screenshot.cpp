/*
 * Copies the default framebuffer into memory, turns the copy upright and opaque, and has stb
 * encode it.
 */
#include "app/render/Screenshot.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "app/gl/GlApi.h"
#include "engine/core/Log.h"

namespace app {

bool WriteScreenshot(const std::string& path, int width, int height) {
  std::vector<unsigned char> pixels(size_t(width) * size_t(height) * 4);
  gl::BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // Rows arrive without padding, as the stride below assumes; this setting and the read binding
  // outlast the call.
  gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL rows start at the bottom, PNG rows at the top.
  const size_t stride = size_t(width) * 4;
  // Half the height suffices: of 5 rows, 0 and 4 trade places, then 1 and 3, and row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(pixels.begin() + std::ptrdiff_t(size_t(y) * stride), pixels.begin() + std::ptrdiff_t(size_t(y + 1) * stride),
                     pixels.begin() + std::ptrdiff_t(size_t(height - 1 - y) * stride));
  }
  // Alpha left over from drawing would otherwise make parts of the PNG see-through.
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), int(stride))) {
    eng::Log::Error("WriteScreenshot: cannot write, " + path);
    return false;
  }
  eng::Log::Info("Screenshot written: " + path);
  return true;
}

}  // namespace app
