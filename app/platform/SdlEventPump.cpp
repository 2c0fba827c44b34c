/*
 * Drains SDL's queue once per Pump and sorts the events: quit and window events change flags here,
 * while pointer, finger and key events go through the feed, and text and scrolling straight to the
 * input system. Positions are converted to pixels with the origin at the bottom left, using the
 * sizes from the last SetSizes, so that call belongs before Pump. Minimising and losing the focus
 * are tracked apart and together decide the world's pause.
 */
#include "app/platform/SdlEventPump.h"

#include <SDL.h>

#include "app/platform/SdlKeyMap.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace app {

void SdlEventPump::SetSizes(int windowWidth, int windowHeight, int pixelWidthValue, int pixelHeightValue) {
  // A 1280 wide window with 2560 pixels gives a scale of 2; a window without width keeps 1 instead
  // of dividing by zero.
  scaleX = windowWidth > 0 ? float(pixelWidthValue) / float(windowWidth) : 1;
  scaleY = windowHeight > 0 ? float(pixelHeightValue) / float(windowHeight) : 1;
  pixelWidth = pixelWidthValue;
  pixelHeight = pixelHeightValue;
}

eng::Vec2 SdlEventPump::ToScreen(float x, float y) const {
  // With scale 2 and 1440 pixels of height, window point (100, 50) becomes (200, 1340).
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
  // Quit and window events are dealt with above, so they work without an input system too.
  if (!input) return;
  switch (e.type) {
    case SDL_MOUSEMOTION:
      // SDL also reports touches as a mouse; those arrive as fingers already.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      feed.Pointer(ToScreen(float(e.motion.x), float(e.motion.y)));
      if (e.motion.state & SDL_BUTTON_RMASK) {
        // SDL's y grows downwards, so moving the mouse up gives a negative yrel and a positive
        // look motion.
        feed.LookMotion({float(e.motion.xrel) * scaleX, -float(e.motion.yrel) * scaleY});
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
      feed.MouseButton(button, e.type == SDL_MOUSEBUTTONDOWN, ToScreen(float(e.button.x), float(e.button.y)));
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key sends further key-downs. Its state is already down, so they are dropped, except
      // that Backspace goes on deleting text.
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
      if (const auto key = KeyFromScancode(e.key.keysym.scancode)) feed.Key(*key, down);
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
  // Finger positions are 0..1 over the window, origin top left.
  const eng::Vec2 position{e.tfinger.x * float(pixelWidth), (1 - e.tfinger.y) * float(pixelHeight)};
  const int64_t sdlId = int64_t(e.tfinger.fingerId);
  if (e.type == SDL_FINGERDOWN) {
    feed.FingerDown(sdlId, position);
  } else if (e.type == SDL_FINGERMOTION) {
    feed.FingerMove(sdlId, position);
  } else {
    feed.FingerUp(sdlId);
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
      // Keys and buttons let go while another window has the focus are not reported here and would
      // otherwise stay held.
      feed.ReleaseAll();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focusLost = false;
      break;
    default:
      return;
  }
  UpdatePause();
}

// Either reason is enough to pause: a window restored without the focus stays paused until the
// focus comes too.
void SdlEventPump::UpdatePause() { world.SetAppPaused(minimised || focusLost); }

}  // namespace app
