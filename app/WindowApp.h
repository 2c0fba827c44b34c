#pragma once
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/platform/Platform.h"

namespace eng {
class World;
}

namespace app {

class RenderSystem;
class SceneRenderer;
class UiPainter;

/// The game with a window: the platform's window (or canvas) and GL context, the engine world with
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
  /// The window is minimised or has lost the focus (the page is hidden): Frame only takes events.
  bool Held() const;
  /// Sleeps until an event comes or one frame time has passed, so that a held game costs nothing.
  void WaitWhileHeld() const;
  /// Does to the window what its user would, for scripted runs (Platform::WindowAction).
  bool WindowAction(const std::string& action);
  /// Shows the frame just drawn.
  void Present();
  /// PNG of the frame just drawn (call before Present).
  bool Screenshot(const std::string& path) const;
  const RenderSystem& Renderer() const { return *render; }
  const Platform& Window() const { return *platform; }
  Platform& Window() { return *platform; }

 private:
  // First, so that it goes last: the world and the renderers need its GL context.
  std::unique_ptr<Platform> platform;
  std::unique_ptr<SceneRenderer> scene;
  std::unique_ptr<UiPainter> ui;
  std::unique_ptr<eng::World> world;
  RenderSystem* render = nullptr;
  int width = 0, height = 0;
};

/// Runs the game in a window until it is closed or options.frames have run;
/// writes the screenshot of the last frame when asked. Returns the exit code
/// (in a browser the run goes on after the call, which returns 0).
int RunWindowed(const AppOptions& options);

}  // namespace app
