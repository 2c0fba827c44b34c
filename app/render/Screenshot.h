#pragma once
#include <string>

namespace app {

/// Reads the window's framebuffer (the frame just drawn, before the swap) and
/// writes it as a PNG. False (logged) when the file cannot be written.
bool WriteScreenshot(const std::string& path, int width, int height);

}  // namespace app
