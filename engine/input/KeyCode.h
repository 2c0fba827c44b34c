#pragma once
#include <optional>
#include <string_view>

namespace eng {

/// Keyboard keys the game and the app use. Letters, digits and function keys are
/// contiguous, so ranges can be walked.
enum class KeyCode {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  Space, Return, Escape, Backspace, Tab,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

/// The key's name as scripts spell it ("A", "Alpha1", "Space", "LeftShift", "F5").
std::string_view KeyCodeName(KeyCode key);
/// The key with that name (exact spelling), nothing for an unknown name.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace eng
