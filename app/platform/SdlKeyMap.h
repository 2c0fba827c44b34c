#pragma once
#include <optional>

#include "engine/input/KeyCode.h"

namespace app {

/// The engine key at an SDL scancode (the key's place on the keyboard, so WASD
/// stays under the left hand on any layout); nothing for keys the engine lacks.
std::optional<eng::KeyCode> KeyFromScancode(int scancode);
/// The engine's mouse button (0 left, 1 right, 2 middle) of an SDL button, -1 for others.
int MouseButtonFromSdl(int sdlButton);

}  // namespace app
