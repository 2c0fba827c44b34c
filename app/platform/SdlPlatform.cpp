// The desktop platform: SDL2 for the window, the OpenGL 3.3 core (or ES 3.0) context, input,
// window events and sound; the main loop is a plain loop. What it cannot do: touch screens only
// as far as SDL reports fingers; no on-screen keyboard; HTTP and links are the kits' own
// (libcurl on a worker, xdg-open), so nothing is installed here.
#include <SDL.h>

#include "app/platform/Platform.h"
#include "app/platform/SdlAudioDevice.h"
#include "app/platform/SdlEventPump.h"
#include "app/platform/SdlWindow.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace app {

namespace {

class SdlPlatform final : public Platform {
 public:
  ~SdlPlatform() override {
    if (focusThief) SDL_DestroyWindow(focusThief);
  }

  bool Open(const WindowConfig& config) override { return window.Open(config); }
  const std::string& Description() const override { return window.Description(); }

  void Attach(eng::World& world) override {
    events = std::make_unique<SdlEventPump>(world, world.GetSystem<eng::InputSystem>(),
                                            SDL_GetWindowID(window.Handle()));
  }

  bool PumpEvents() override {
    int windowWidth = 0, windowHeight = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(window.Handle(), &windowWidth, &windowHeight);
    window.DrawableSize(pixelWidth, pixelHeight);
    events->SetSizes(windowWidth, windowHeight, pixelWidth, pixelHeight);
    return events->Pump();
  }

  void DrawableSize(int& width, int& height) const override { window.DrawableSize(width, height); }
  void Present() override { window.Swap(); }
  std::unique_ptr<eng::AudioDevice> MakeAudioDevice() override { return std::make_unique<SdlAudioDevice>(); }
  void WaitForEvents(int milliseconds) override { SDL_WaitEventTimeout(nullptr, milliseconds); }

  bool WindowAction(const std::string& action) override {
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

 private:
  SdlWindow window;
  std::unique_ptr<SdlEventPump> events;
  SDL_Window* focusThief = nullptr;  ///< the other window that "blur" gives the focus to
};

}  // namespace

std::unique_ptr<Platform> MakePlatform() { return std::make_unique<SdlPlatform>(); }

int RunMainLoop(std::shared_ptr<MainLoopClient> client) {
  while (client->Frame(true)) {
  }
  return client->Finish();
}

}  // namespace app
