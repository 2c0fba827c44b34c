#include "app/WindowApp.h"

#include <chrono>
#include <optional>

#include "app/AppSettings.h"
#include "app/AppWorld.h"
#include "app/RunTimer.h"
#include "app/render/RenderSystem.h"
#include "app/render/SceneRenderer.h"
#include "app/render/Screenshot.h"
#include "app/render/UiPainter.h"
#include "app/script/ScriptRunner.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiScreen.h"

namespace app {

WindowApp::WindowApp() : platform(MakePlatform()) {}

WindowApp::~WindowApp() {
  CloseServices();
  // The world's components may hold GPU-backed data: it goes before the GL context.
  world.reset();
  ui.reset();
  scene.reset();
}

bool WindowApp::Open(const WindowConfig& config) {
  if (!platform->Open(config)) return false;
  eng::Log::Info("Window renderer: " + platform->Description());
  scene = std::make_unique<SceneRenderer>();
  ui = std::make_unique<UiPainter>();
  if (!scene->Init() || !ui->Init()) return false;
  world = std::make_unique<eng::World>();
  PrepareWorld(*world);
  platform->Attach(*world);
  world->GetSystem<eng::AudioSystem>()->SetDevice(platform->MakeAudioDevice());
  render = world->AddSystem<RenderSystem>(*scene, *ui);
  world->SetRendering(true);
  return true;
}

bool WindowApp::Frame(float dt) {
  const bool running = platform->PumpEvents();
  platform->DrawableSize(width, height);
  eng::Screen::SetSize(width, height);
  eng::UiScreen::SetSize({float(width), float(height)});
  render->SetSurfaceSize(width, height);
  // Minimised or unfocused, the game is held as a phone holds an app in the background.
  if (!Held()) world->Frame(dt);
  return running;
}

bool WindowApp::Held() const { return world->AppPaused(); }

void WindowApp::WaitWhileHeld() const { platform->WaitForEvents(int(world->settings().fixedFrameTime * 1000)); }

bool WindowApp::WindowAction(const std::string& action) { return platform->WindowAction(action); }

void WindowApp::Present() { platform->Present(); }

bool WindowApp::Screenshot(const std::string& path) const { return WriteScreenshot(path, width, height); }

namespace {

/// One windowed run from its first frame to its end. It lives on the heap: in a browser its
/// frames come after RunWindowed has returned.
class WindowedRun final : public MainLoopClient {
 public:
  explicit WindowedRun(const AppOptions& options) : options(options) {}

  /// Opens everything and loads the first scene; the exit code when the run cannot start.
  std::optional<int> Start() {
    std::optional<std::vector<ScriptCommand>> script;
    if (!options.script.empty() && !(script = LoadScript(options.script))) return 2;
    app.Window().InstallServices();
    const AppSettings settings = OpenDataFolder(options);
    WindowConfig config;
    config.width = settings.windowWidth;
    config.height = settings.windowHeight;
    config.fullscreen = settings.fullscreen;
    config.vsync = settings.vsync;
    if (!app.Open(config)) {
      eng::Log::Error("RunWindowed: no window could be opened (use --headless without a display)");
      return 1;
    }
    eng::World& world = app.World();
    // Added after the renderer, so that its screenshots see the frame drawn.
    if (script) {
      runner = world.AddSystem<ScriptRunner>(
          std::move(*script), [this](const std::string& file) { return app.Screenshot(file); },
          [this](const std::string& action) { return app.WindowAction(action); });
    }
    timer.SceneLoading();
    if (!world.LoadScene(SceneToStart(options))) return 1;
    last = Clock::now();
    return std::nullopt;
  }

  bool Frame(bool draw) override {
    const Clock::time_point now = Clock::now();
    // A script's waits count frames of the fixed frame time, as headless.
    const float dt =
        runner ? app.World().settings().fixedFrameTime : std::chrono::duration<float>(now - last).count();
    last = now;
    ++frame;
    if (draw) timer.FrameStarting();
    app.World().SetRendering(draw);
    const bool running = app.Frame(dt);
    const bool held = app.Held();
    // The script's own frames go on while the game is held, so that it can wait for the resume.
    if (held && runner) runner->HeldFrame();
    const bool done = runner ? runner->Finished() : options.frames >= 0 && frame >= options.frames;
    const bool finalFrame = !running || done;
    if (finalFrame && draw && !held && !options.screenshot.empty() && !app.Screenshot(options.screenshot)) code = 1;
    if (held) {
      app.WaitWhileHeld();
    } else if (draw) {
      app.Present();
      timer.FrameDone();
    }
    return !finalFrame;
  }

  bool Hurried() const override { return runner && !runner->RealPace() && !runner->ShotPending(); }

  int Finish() override {
    if (runner && !runner->Finished()) {
      eng::Log::Error("RunWindowed: the window was closed before the script ended");
      code = 1;
    }
    if (runner && runner->Failures() > 0) code = 1;
    app.World().Quit();
    timer.Report("window");
    return code;
  }

 private:
  using Clock = std::chrono::steady_clock;
  const AppOptions options;
  WindowApp app;
  ScriptRunner* runner = nullptr;
  RunTimer timer;
  Clock::time_point last;
  int frame = 0;
  int code = 0;
};

}  // namespace

int RunWindowed(const AppOptions& options) {
  auto run = std::make_shared<WindowedRun>(options);
  if (const std::optional<int> failed = run->Start()) return *failed;
  return RunMainLoop(run);
}

}  // namespace app
