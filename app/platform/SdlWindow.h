#pragma once
#include <string>

#include "app/platform/Platform.h"

struct SDL_Window;

namespace app {

/// The SDL window with its OpenGL context: 3.3 core, or OpenGL ES 3.0 where
/// the desktop profile is unavailable. Loads the GL entry points on open.
class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  /// Initialises SDL video, opens the window and makes its context current.
  /// False (with a warning naming SDL's reason) when there is no display or no context.
  bool Open(const WindowConfig& config);
  void Swap();
  /// Size of the GL drawable in pixels (differs from the window size on high-DPI screens).
  void DrawableSize(int& width, int& height) const;
  void SetFullscreen(bool on);
  void SetVsync(bool on);
  SDL_Window* Handle() const { return window; }
  /// "OpenGL 4.5 core (llvmpipe ...)" and the like, for the log.
  const std::string& Description() const { return description; }

 private:
  SDL_Window* window = nullptr;
  void* context = nullptr;
  std::string description;
};

}  // namespace app
