/*
 * Translates SDL's scancodes and mouse button numbers into the engine's, without any state. Runs
 * of keys that lie in the same order on both sides are shifted by their offset, the rest are
 * looked up one by one.
 */
#include "app/platform/SdlKeyMap.h"

#include <SDL.h>

namespace app {

std::optional<eng::KeyCode> KeyFromScancode(int scancode) {
  using K = eng::KeyCode;
  // Works only while the engine's letters are consecutive: the scancode of C is two past A, so it
  // gives K::A + 2. The digits and function keys rely on the same.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return K(int(K::A) + scancode - SDL_SCANCODE_A);
  // SDL orders the digit row 1..9, 0; the engine 0..9.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return K(int(K::Alpha1) + scancode - SDL_SCANCODE_1);
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return K(int(K::F1) + scancode - SDL_SCANCODE_F1);
  switch (scancode) {
    case SDL_SCANCODE_0: return K::Alpha0;
    case SDL_SCANCODE_UP: return K::UpArrow;
    case SDL_SCANCODE_DOWN: return K::DownArrow;
    case SDL_SCANCODE_LEFT: return K::LeftArrow;
    case SDL_SCANCODE_RIGHT: return K::RightArrow;
    case SDL_SCANCODE_SPACE: return K::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return K::Return;
    case SDL_SCANCODE_ESCAPE: return K::Escape;
    case SDL_SCANCODE_BACKSPACE: return K::Backspace;
    case SDL_SCANCODE_TAB: return K::Tab;
    case SDL_SCANCODE_LSHIFT: return K::LeftShift;
    case SDL_SCANCODE_RSHIFT: return K::RightShift;
    case SDL_SCANCODE_LCTRL: return K::LeftControl;
    case SDL_SCANCODE_RCTRL: return K::RightControl;
    case SDL_SCANCODE_LALT: return K::LeftAlt;
    case SDL_SCANCODE_RALT: return K::RightAlt;
    default: return std::nullopt;
  }
}

// SDL numbers the middle button 2 and the right one 3, so subtracting one would swap them.
int MouseButtonFromSdl(int sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace app
