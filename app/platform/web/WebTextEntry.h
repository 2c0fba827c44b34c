#pragma once
#include <string>

namespace eng {
class InputField;
class InputSystem;
}  // namespace eng

namespace app {

/// The page's own text field behind the game's input fields: a phone shows its on-screen keyboard
/// only for a field of the page, and a desktop browser's typing (accents, pasting) lands there too.
/// While a game field is focused the page's field is, and what is typed there reaches the engine
/// as typed text ("\b" for a deletion, "\n" for Return); it ends when the game's field does.
class WebTextEntry {
 public:
  explicit WebTextEntry(eng::InputSystem* input);
  ~WebTextEntry();
  WebTextEntry(const WebTextEntry&) = delete;
  WebTextEntry& operator=(const WebTextEntry&) = delete;

  /// Follows the game's focused field (null: none), once a frame; the field is borrowed for the call.
  void Follow(const eng::InputField* focused);
  /// The page's field takes the typing now: keys type there, not into the game.
  bool Active() const { return active; }
  /// Typed text from the page (page.js, through fs_web_text).
  void Typed(const char* utf8);

 private:
  eng::InputSystem* input;
  bool active = false;
  std::string shown;  ///< the game field's text as the page's field was last given it
};

}  // namespace app
