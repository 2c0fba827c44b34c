/*
 * Translates the browser's names for keys and numbers for mouse buttons into the engine's own.
 * Regular families (letters, digits, function keys) are computed from the name, the rest are
 * looked up in a small table, and whatever matches neither gives no key.
 */
#include "app/platform/web/WebKeyMap.h"

#include <charconv>

namespace app {

namespace {

/// The number after prefix in code ("Digit4" -> 4) when it is whole and within 0..last.
std::optional<int> Numbered(std::string_view code, std::string_view prefix, int last) {
  if (!code.starts_with(prefix)) return std::nullopt;
  const std::string_view digits = code.substr(prefix.size());
  int n = -1;
  const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The whole rest of the name must be the number: "Digit" alone, "F1x" and, with last at 12,
  // "F13" are all refused.
  if (digits.empty() || r.ec != std::errc() || r.ptr != digits.data() + digits.size() || n < 0 || n > last) {
    return std::nullopt;
  }
  return n;
}

}  // namespace

std::optional<eng::KeyCode> KeyFromCode(std::string_view code) {
  using K = eng::KeyCode;
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
    // Counts on the engine's letter codes being consecutive: "KeyC" gives A + 2. The digits and
    // function keys below need the same.
    return K(int(K::A) + code[3] - 'A');
  }
  if (const auto n = Numbered(code, "Digit", 9)) return K(int(K::Alpha0) + *n);
  // "F0" gets through Numbered, hence the extra test for 1 and up.
  if (const auto n = Numbered(code, "F", 12); n && *n >= 1) return K(int(K::F1) + *n - 1);
  static constexpr struct {
    std::string_view code;
    K key;
  } kNamed[] = {
      {"ArrowUp", K::UpArrow},      {"ArrowDown", K::DownArrow},       {"ArrowLeft", K::LeftArrow},
      {"ArrowRight", K::RightArrow}, {"Space", K::Space},              {"Enter", K::Return},
      {"NumpadEnter", K::Return},    {"Escape", K::Escape},            {"Backspace", K::Backspace},
      {"Tab", K::Tab},               {"ShiftLeft", K::LeftShift},      {"ShiftRight", K::RightShift},
      {"ControlLeft", K::LeftControl}, {"ControlRight", K::RightControl}, {"AltLeft", K::LeftAlt},
      {"AltRight", K::RightAlt},
  };
  for (const auto& named : kNamed) {
    if (named.code == code) return named.key;
  }
  return std::nullopt;
}

int MouseButtonFromDom(int domButton) {
  // Middle and right change places: the browser's 1 is the engine's 2, and the reverse.
  switch (domButton) {
    case 0: return 0;
    case 1: return 2;
    case 2: return 1;
    default: return -1;
  }
}

}  // namespace app
