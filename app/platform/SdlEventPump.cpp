#include "app/platform/SdlEventPump.h"

#include <SDL.h>

#include <algorithm>

#include "app/platform/SdlKeyMap.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace app {

void SdlEventPump::SetSizes(int windowWidth, int windowHeight, int pixelWidthValue, int pixelHeightValue) {
  scaleX = windowWidth > 0 ? float(pixelWidthValue) / float(windowWidth) : 1;
  scaleY = windowHeight > 0 ? float(pixelHeightValue) / float(windowHeight) : 1;
  pixelWidth = pixelWidthValue;
  pixelHeight = pixelHeightValue;
}

eng::Vec2 SdlEventPump::ToScreen(float x, float y) const {
  return {x * scaleX, float(pixelHeight) - y * scaleY};
}

bool SdlEventPump::Pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
  return !quit;
}

void SdlEventPump::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit = true;
      return;
    case SDL_WINDOWEVENT:
      HandleWindow(e);
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(e);
      return;
    default:
      break;
  }
  if (!input) return;
  switch (e.type) {
    case SDL_MOUSEMOTION:
      // SDL also reports touches as a mouse; those arrive as fingers already.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      input->SetPointerPosition(ToScreen(float(e.motion.x), float(e.motion.y)));
      if (e.motion.state & SDL_BUTTON_RMASK) {
        input->AddMouseMotion({float(e.motion.xrel) * scaleX, -float(e.motion.yrel) * scaleY});
      }
      return;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
      {
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      input->AddMouseScroll({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
      }
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return;
      const int button = MouseButtonFromSdl(e.button.button);
      if (button < 0) return;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      input->SetPointerPosition(ToScreen(float(e.button.x), float(e.button.y)));
      input->SetMouseButton(button, down);
      if (down) {
        heldButtons.insert(button);
      } else {
        heldButtons.erase(button);
      }
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) {
        if (e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) input->AddText("\b");
        return;
      }
      const bool down = e.type == SDL_KEYDOWN;
      // Input fields read Backspace and Return from the typed text.
      if (down && e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) input->AddText("\b");
      if (down && (e.key.keysym.scancode == SDL_SCANCODE_RETURN || e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER)) {
        input->AddText("\n");
      }
      const auto key = KeyFromScancode(e.key.keysym.scancode);
      if (!key) return;
      input->SetKey(*key, down);
      if (down) {
        heldKeys.insert(int(*key));
      } else {
        heldKeys.erase(int(*key));
      }
      return;
    }
    case SDL_TEXTINPUT:
      input->AddText(e.text.text);
      return;
    default:
      return;
  }
}

void SdlEventPump::HandleFinger(const SDL_Event& e) {
  if (!input) return;
  input->SetTouchSupported(true);
  // Finger positions are 0..1 over the window, origin top left.
  const eng::Vec2 position{e.tfinger.x * float(pixelWidth), (1 - e.tfinger.y) * float(pixelHeight)};
  const int64_t sdlId = int64_t(e.tfinger.fingerId);
  if (e.type == SDL_FINGERDOWN) {
    // Like a phone: the lowest id no finger holds (0 stays the pointer's).
    int id = 1;
    while (std::any_of(fingers.begin(), fingers.end(), [&](const auto& f) { return f.second == id; })) ++id;
    fingers[sdlId] = id;
    input->TouchDown(id, position);
    return;
  }
  auto it = fingers.find(sdlId);
  if (it == fingers.end()) return;
  if (e.type == SDL_FINGERMOTION) {
    input->TouchMove(it->second, position);
  } else {
    input->TouchUp(it->second);
    fingers.erase(it);
  }
}

void SdlEventPump::HandleWindow(const SDL_Event& e) {
  // Another window of the process (one that took the focus) says nothing about the game's.
  if (windowId != 0 && e.window.windowID != windowId) return;
  switch (e.window.event) {
    // A window manager unmaps a minimised window; without one (a bare X server) SDL
    // reports only that it was hidden.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      minimised = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      minimised = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focusLost = true;
      ReleaseAll();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focusLost = false;
      break;
    default:
      return;
  }
  UpdatePause();
}

void SdlEventPump::ReleaseAll() {
  if (!input) return;
  for (int key : heldKeys) input->SetKey(eng::KeyCode(key), false);
  for (int button : heldButtons) input->SetMouseButton(button, false);
  for (const auto& [sdl, id] : fingers) input->TouchCancel(id);
  heldKeys.clear();
  heldButtons.clear();
  fingers.clear();
}

void SdlEventPump::UpdatePause() { world.SetAppPaused(minimised || focusLost); }

}  // namespace app
