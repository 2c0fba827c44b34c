#pragma once
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Text;

/// A one-line text entry. A click focuses it; while focused it takes the frame's
/// typed text (Input::inputString): characters are appended up to
/// characterLimit (in characters; 0 means no limit), "\b" deletes the last
/// one, "\n" or "\r" ends editing. A press anywhere else also ends editing.
/// onValueChanged runs on every change of the text (also from code), onEndEdit
/// when editing ends. The text shows in textComponent; placeholder is enabled
/// exactly while the text is empty. The caret is always at the end.
class InputField final : public Selectable {
 public:
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  int characterLimit = 0;
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

  const std::string& text() const { return value; }
  /// Sets the text, cut to the character limit; onValueChanged runs when it changes.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  bool isFocused() const;
  /// Characters before the caret.
  int caretPosition() const;
  /// Focuses this field (ending the editing of any other).
  void ActivateInputField();
  /// Ends editing if focused: unfocuses and runs onEndEdit.
  void DeactivateInputField();
  /// Applies typed text to the field (UiSystem calls it for the focused field).
  void ApplyTyped(std::string_view typed);

  // Both: fields are often wired after the component was enabled.
  void OnEnable() override { ShowText(); }
  void OnStart() override { ShowText(); }
  void OnPointerClick(const PointerEvent&) override { ActivateInputField(); }

 private:
  void Set(std::string text, bool notify);
  void ShowText();
  std::string value;
};

}  // namespace eng
