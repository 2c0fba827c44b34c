/*
 * Maps key codes to names and back through one table indexed by the enum's value, built on first
 * use. Both lookups read the same table, so a name and its key cannot drift apart.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <string>

namespace eng {
namespace {

// Each key needs an entry here: one left out keeps an empty name, which an empty search string
// would then match.
std::array<std::string, size_t(KeyCode::Count)> BuildNames() {
  std::array<std::string, size_t(KeyCode::Count)> names;
  auto at = [&](KeyCode k) -> std::string& { return names[size_t(k)]; };
  at(KeyCode::None) = "None";
  for (int i = 0; i < 26; ++i) at(KeyCode(int(KeyCode::A) + i)) = std::string(1, char('A' + i));
  for (int i = 0; i < 10; ++i) at(KeyCode(int(KeyCode::Alpha0) + i)) = "Alpha" + std::to_string(i);
  for (int i = 0; i < 12; ++i) at(KeyCode(int(KeyCode::F1) + i)) = "F" + std::to_string(i + 1);
  at(KeyCode::UpArrow) = "UpArrow";
  at(KeyCode::DownArrow) = "DownArrow";
  at(KeyCode::LeftArrow) = "LeftArrow";
  at(KeyCode::RightArrow) = "RightArrow";
  at(KeyCode::Space) = "Space";
  at(KeyCode::Return) = "Return";
  at(KeyCode::Escape) = "Escape";
  at(KeyCode::Backspace) = "Backspace";
  at(KeyCode::Tab) = "Tab";
  at(KeyCode::LeftShift) = "LeftShift";
  at(KeyCode::RightShift) = "RightShift";
  at(KeyCode::LeftControl) = "LeftControl";
  at(KeyCode::RightControl) = "RightControl";
  at(KeyCode::LeftAlt) = "LeftAlt";
  at(KeyCode::RightAlt) = "RightAlt";
  return names;
}

// The table lives until the program exits, so views returned by KeyCodeName stay valid.
const std::array<std::string, size_t(KeyCode::Count)>& Names() {
  static const auto names = BuildNames();
  return names;
}

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
  // A negative value wraps to a huge index and ends up as "None", like one past the end.
  size_t i = size_t(key);
  return i < Names().size() ? std::string_view(Names()[i]) : std::string_view("None");
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  for (size_t i = 0; i < Names().size(); ++i) {
    if (Names()[i] == name) return KeyCode(i);
  }
  return std::nullopt;
}

}  // namespace eng
