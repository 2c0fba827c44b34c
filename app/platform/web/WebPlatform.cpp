// The browser platform: the page's canvas with WebGL 2, the page's touch, mouse and key events,
// typing through the page's own text field, Web Audio, the browser's animation frames as the main
// loop, the data folder in memory copied to IndexedDB after every save (and journalled at once),
// the browser's fetch for HTTP and a new tab for links.
// What it cannot do: worker threads (the page is built without them, so that it runs from any
// static host without cross-origin isolation: the workers' jobs run inline); windows of its own
// ("minimise", "blur" and the other scripted window actions are refused); quitting (a page runs
// until its tab closes); pointer lock (the right button turns the view, as on the desktop).
#include <emscripten.h>

#include <memory>

#include "app/platform/Platform.h"
#include "app/platform/web/WebAudioDevice.h"
#include "app/platform/web/WebCanvas.h"
#include "app/platform/web/WebEventPump.h"
#include "app/platform/web/WebProbe.h"
#include "app/platform/web/WebServices.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace app {

namespace {

EM_JS(void, fs_page_first_frame, (), {
  const ms = performance.now();
  console.log('Page timing: first frame drawn ' + ms.toFixed(0) + ' ms after the page started loading');
  if (Module.fsFirstFrame) Module.fsFirstFrame(ms);
});

EM_JS(void, fs_page_run_done, (int code), {
  if (Module.fsRunDone) Module.fsRunDone(code);
});

class WebPlatform final : public Platform {
 public:
  void InstallServices() override { InstallWebServices(); }

  ~WebPlatform() override { SetProbeCanvas(nullptr); }

  bool Open(const WindowConfig&) override {
    SetProbeCanvas(&canvas);
    return canvas.Open();
  }
  const std::string& Description() const override { return canvas.Description(); }

  void Attach(eng::World& world) override {
    events = std::make_unique<WebEventPump>(world, world.GetSystem<eng::InputSystem>(), canvas);
  }

  bool PumpEvents() override {
    int width = 0, height = 0;
    canvas.Fit(width, height);
    if (events) events->Pump();
    return true;
  }

  void DrawableSize(int& width, int& height) const override { canvas.Size(width, height); }

  void Present() override {
    // The browser shows the frame when the animation frame's callback returns.
    if (!presented) fs_page_first_frame();
    presented = true;
  }

  std::unique_ptr<eng::AudioDevice> MakeAudioDevice() override { return std::make_unique<WebAudioDevice>(); }
  // The browser sends no animation frames to a hidden page: nothing to wait for.
  void WaitForEvents(int) override {}
  bool WindowAction(const std::string&) override { return false; }

 private:
  WebCanvas canvas;
  std::unique_ptr<WebEventPump> events;
  bool presented = false;
};

// A hurried client's undrawn frames in one animation frame stop after this long, so that the page
// still answers (its events, its timers) between them.
constexpr double kHurriedBudgetMs = 40;

std::shared_ptr<MainLoopClient>* mainLoop = nullptr;

void Step() {
  MainLoopClient& client = **mainLoop;
  const double start = emscripten_get_now();
  bool more = true;
  while (more && client.Hurried() && emscripten_get_now() - start < kHurriedBudgetMs) more = client.Frame(false);
  // The run ends on a drawn frame: one that ended undrawn gets one more frame, drawn.
  const bool again = client.Frame(true);
  if (more && again) return;
  emscripten_cancel_main_loop();
  const int code = client.Finish();
  eng::Log::Info("Web run done: exit code " + std::to_string(code));
  fs_page_run_done(code);
}

}  // namespace

std::unique_ptr<Platform> MakePlatform() { return std::make_unique<WebPlatform>(); }

int RunMainLoop(std::shared_ptr<MainLoopClient> client) {
  // Kept for the page's life: the run's frames come after main has returned.
  mainLoop = new std::shared_ptr<MainLoopClient>(std::move(client));
  emscripten_set_main_loop(&Step, 0, false);
  return 0;
}

}  // namespace app
