#include "app/platform/SdlEventPump.h"

#include <SDL.h>

#include "engine/core/World.h"

namespace app {

bool SdlEventPump::Pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
  return !quit;
}

void SdlEventPump::Handle(const SDL_Event& e) {
  if (e.type == SDL_QUIT) {
    quit = true;
    return;
  }
  if (e.type != SDL_WINDOWEVENT) return;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focusLost = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focusLost = false;
      break;
    default:
      return;
  }
  UpdatePause();
}

void SdlEventPump::UpdatePause() { world.SetAppPaused(minimised || focusLost); }

}  // namespace app
