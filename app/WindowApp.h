#pragma once
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/platform/SdlWindow.h"

namespace eng {
class World;
}

namespace app {

class RenderSystem;
class SceneRenderer;
class SdlEventPump;
class UiPainter;

/// The game with a window: SDL window and GL context, the engine world with
/// the app's systems (events, renderer), and one call per frame.
class WindowApp {
 public:
  WindowApp();
  ~WindowApp();
  WindowApp(const WindowApp&) = delete;
  WindowApp& operator=(const WindowApp&) = delete;

  /// Opens the window and the renderer and prepares the world (scenes
  /// registered, none loaded). False when there is no display or no usable GL.
  bool Open(const WindowConfig& config);
  eng::World& World() { return *world; }
  /// One frame: events, the engine frame with dt seconds (rendering into the
  /// back buffer). False once the user asked to quit (the frame still ran).
  bool Frame(float dt);
  /// The window is minimised or has lost the focus: Frame only takes events.
  bool Held() const;
  /// Sleeps until an event comes or one frame time has passed, so that a held game costs nothing.
  void WaitWhileHeld() const;
  /// Does to the window what its user would, for scripted runs: "minimise", "restore",
  /// "blur" (another window takes the focus) or "focus". The events come back through
  /// the X server like any others. False for another word or when SDL fails.
  bool WindowAction(const std::string& action);
  /// Shows the frame just drawn.
  void Present();
  /// PNG of the frame just drawn (call before Present).
  bool Screenshot(const std::string& path) const;
  const RenderSystem& Renderer() const { return *render; }
  const SdlWindow& Window() const { return window; }

 private:
  SdlWindow window;
  std::unique_ptr<SceneRenderer> scene;
  std::unique_ptr<UiPainter> ui;
  std::unique_ptr<eng::World> world;
  std::unique_ptr<SdlEventPump> events;
  RenderSystem* render = nullptr;
  SDL_Window* focusThief = nullptr;  ///< the other window that "blur" gives the focus to
  int width = 0, height = 0;
};

/// Runs the game in a window until it is closed or options.frames have run;
/// writes the screenshot of the last frame when asked. Returns the exit code.
int RunWindowed(const AppOptions& options);

}  // namespace app
