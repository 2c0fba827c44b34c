#pragma once
#include <optional>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace app {

/// The engine key of a browser KeyboardEvent.code ("KeyW", "ArrowUp", "ShiftLeft": the key's place
/// on the keyboard, so WASD stays under the left hand on any layout); nothing for keys the engine lacks.
std::optional<eng::KeyCode> KeyFromCode(std::string_view code);
/// The engine's mouse button (0 left, 1 right, 2 middle) of a MouseEvent.button (0 left, 1 middle,
/// 2 right); -1 for others.
int MouseButtonFromDom(int domButton);

}  // namespace app
