#pragma once
#include <memory>
#include <string>

namespace eng {
class AudioDevice;
class World;
}  // namespace eng

namespace app {

struct WindowConfig {
  std::string title = "Fade Street";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  bool hidden = false;  ///< benchmarks and tests may draw without showing the window
  bool openGlEs = false;  ///< OpenGL ES 3.0 only (tests check that the shaders work in both dialects)
};

/// The machine the app runs on: its window (a page's canvas in a browser) with the GL context,
/// its input and window events, its sound output, its main loop and the services it provides in
/// its own way. One implementation per target, picked by the build (app/CMakeLists.txt): the SDL
/// file set on the desktop (app/platform/Sdl*), the web file set in a browser (app/platform/web).
/// Each opens with what it cannot do.
class Platform {
 public:
  virtual ~Platform() = default;

  /// Puts in place what the platform does its own way before anything else runs: the HTTP
  /// transport, the link opener, whether worker threads exist, how the data folder lasts.
  virtual void InstallServices() {}
  /// Opens the window (or takes the page's canvas) with a current GL context and loads the GL
  /// entry points. False, with a warning, when there is no display or no usable GL.
  virtual bool Open(const WindowConfig& config) = 0;
  /// The GL version and renderer, for the log.
  virtual const std::string& Description() const = 0;
  /// From now on the events feed the world's input (its InputSystem) and its pause.
  virtual void Attach(eng::World& world) = 0;
  /// Handles the events that came since the last call; false once the user asked to quit.
  virtual bool PumpEvents() = 0;
  /// The size of the GL drawable in pixels (more than the window's size on high-density screens).
  virtual void DrawableSize(int& width, int& height) const = 0;
  /// Shows the frame just drawn.
  virtual void Present() = 0;
  /// The sound output, for the engine's audio system.
  virtual std::unique_ptr<eng::AudioDevice> MakeAudioDevice() = 0;
  /// Sleeps until an event comes or milliseconds have passed, so that a held game costs nothing.
  virtual void WaitForEvents(int milliseconds) = 0;
  /// Does to the window what its user would, for scripted runs: "minimise", "restore", "blur"
  /// (another window takes the focus) or "focus". False for another word or where it cannot.
  virtual bool WindowAction(const std::string& action) = 0;
};

/// This build's platform.
std::unique_ptr<Platform> MakePlatform();

/// What the main loop runs: frames, drawn or not, until the last one, then the end.
class MainLoopClient {
 public:
  virtual ~MainLoopClient() = default;
  /// One frame, drawn and shown unless draw is false; false once it was the last.
  virtual bool Frame(bool draw) = 0;
  /// Whether the frames may now come faster than the display shows them (a script at full pace).
  virtual bool Hurried() const = 0;
  /// After the last frame: the run's exit code.
  virtual int Finish() = 0;
};

/// Runs the client's frames until the last, then its Finish, whose exit code it returns. The
/// desktop draws every frame, one per display frame at most. In a browser the page's animation
/// frames drive the loop: the call returns at once (with 0), Finish runs after the last frame, and
/// a hurried client gets as many undrawn frames before each drawn one as fit in a display frame
/// or two (a software renderer draws few); a run that ends on an undrawn frame gets one more
/// frame, drawn, after its last.
int RunMainLoop(std::shared_ptr<MainLoopClient> client);

}  // namespace app
