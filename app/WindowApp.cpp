#include "app/WindowApp.h"

#include <SDL.h>

#include "app/AppSettings.h"
#include "app/AppWorld.h"
#include "app/RunTimer.h"
#include "app/platform/SdlAudioDevice.h"
#include "app/platform/SdlEventPump.h"
#include "app/render/RenderSystem.h"
#include "app/render/SceneRenderer.h"
#include "app/render/Screenshot.h"
#include "app/render/UiPainter.h"
#include "app/script/ScriptRunner.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/io/DataFolder.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiScreen.h"

namespace app {

WindowApp::WindowApp() = default;

WindowApp::~WindowApp() {
  CloseServices();
  if (focusThief) SDL_DestroyWindow(focusThief);
  // The world's components may hold GPU-backed data: it goes before the GL context.
  world.reset();
  ui.reset();
  scene.reset();
}

bool WindowApp::Open(const WindowConfig& config) {
  if (!window.Open(config)) return false;
  eng::Log::Info("Window renderer: " + window.Description());
  scene = std::make_unique<SceneRenderer>();
  ui = std::make_unique<UiPainter>();
  if (!scene->Init() || !ui->Init()) return false;
  world = std::make_unique<eng::World>();
  PrepareWorld(*world);
  events = std::make_unique<SdlEventPump>(*world, world->GetSystem<eng::InputSystem>(),
                                          SDL_GetWindowID(window.Handle()));
  world->GetSystem<eng::AudioSystem>()->SetDevice(std::make_unique<SdlAudioDevice>());
  render = world->AddSystem<RenderSystem>(*scene, *ui);
  world->SetRendering(true);
  return true;
}

bool WindowApp::Frame(float dt) {
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window.Handle(), &windowWidth, &windowHeight);
  window.DrawableSize(width, height);
  events->SetSizes(windowWidth, windowHeight, width, height);
  const bool running = events->Pump();
  eng::Screen::SetSize(width, height);
  eng::UiScreen::SetSize({float(width), float(height)});
  render->SetSurfaceSize(width, height);
  // Minimised or unfocused, the game is held as a phone holds an app in the background.
  if (!Held()) world->Frame(dt);
  return running;
}

bool WindowApp::Held() const { return world->AppPaused(); }

void WindowApp::WaitWhileHeld() const {
  SDL_WaitEventTimeout(nullptr, int(world->settings().fixedFrameTime * 1000));
}

bool WindowApp::WindowAction(const std::string& action) {
  SDL_Window* w = window.Handle();
  if (action == "minimise") {
    SDL_MinimizeWindow(w);
    // What a window manager does with a minimised window; a bare X server has none to do it.
    SDL_HideWindow(w);
  } else if (action == "restore") {
    SDL_ShowWindow(w);
    SDL_RestoreWindow(w);
    SDL_RaiseWindow(w);
  } else if (action == "blur") {
    if (!focusThief) focusThief = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR);
    if (!focusThief) return false;
    SDL_SetWindowInputFocus(focusThief);
  } else if (action == "focus") {
    SDL_RaiseWindow(w);
    SDL_SetWindowInputFocus(w);
    if (focusThief) SDL_DestroyWindow(focusThief);
    focusThief = nullptr;
  } else {
    return false;
  }
  return true;
}

void WindowApp::Present() { window.Swap(); }

bool WindowApp::Screenshot(const std::string& path) const { return WriteScreenshot(path, width, height); }

int RunWindowed(const AppOptions& options) {
  std::optional<std::vector<ScriptCommand>> script;
  if (!options.script.empty() && !(script = LoadScript(options.script))) return 2;
  const AppSettings settings = OpenDataFolder(options);
  WindowConfig config;
  config.width = settings.windowWidth;
  config.height = settings.windowHeight;
  config.fullscreen = settings.fullscreen;
  config.vsync = settings.vsync;
  WindowApp app;
  if (!app.Open(config)) {
    eng::Log::Error("RunWindowed: no window could be opened (use --headless without a display)");
    return 1;
  }
  eng::World& world = app.World();
  // Added after the renderer, so that its screenshots see the frame drawn.
  ScriptRunner* runner =
      script ? world.AddSystem<ScriptRunner>(
                   std::move(*script), [&app](const std::string& file) { return app.Screenshot(file); },
                   [&app](const std::string& action) { return app.WindowAction(action); })
             : nullptr;
  RunTimer timer;
  timer.SceneLoading();
  if (!world.LoadScene(SceneToStart(options))) return 1;
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  int code = 0;
  for (int frame = 1;; ++frame) {
    const Uint64 now = SDL_GetPerformanceCounter();
    // A script's waits count frames of the fixed frame time, as headless.
    const float dt = runner ? world.settings().fixedFrameTime : float(double(now - last) / double(frequency));
    last = now;
    timer.FrameStarting();
    const bool running = app.Frame(dt);
    const bool held = app.Held();
    // The script's own frames go on while the game is held, so that it can wait for the resume.
    if (held && runner) runner->HeldFrame();
    const bool done = runner ? runner->Finished() : options.frames >= 0 && frame >= options.frames;
    const bool finalFrame = !running || done;
    if (finalFrame && !held && !options.screenshot.empty() && !app.Screenshot(options.screenshot)) code = 1;
    if (held) {
      app.WaitWhileHeld();
    } else {
      app.Present();
      timer.FrameDone();
    }
    if (finalFrame) break;
  }
  if (runner && !runner->Finished()) {
    eng::Log::Error("RunWindowed: the window was closed before the script ended");
    code = 1;
  }
  if (runner && runner->Failures() > 0) code = 1;
  world.Quit();
  timer.Report("window");
  return code;
}

}  // namespace app
