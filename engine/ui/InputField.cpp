/*
 * Edits a UTF-8 string from typed characters and shows it through two referenced graphics. Changes
 * to the text go through Set, which cuts, compares, stores, shows and then notifies. Focus is held
 * by UiSystem rather than by the field, so without a current world no field counts as focused.
 */
#include "engine/ui/InputField.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace eng {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

int CountChars(std::string_view s) {
  int n = 0;
  for (char c : s) n += IsContinuation(c) ? 0 : 1;
  return n;
}

/// Byte length of the first `chars` UTF-8 characters.
size_t PrefixBytes(std::string_view s, int chars) {
  size_t i = 0;
  // Stops at the lead byte of the character after the last one wanted, so a multi-byte character
  // is never split: for "aé" (three bytes) it returns 1 for one character and 3 for two.
  for (int n = 0; i < s.size(); ++i) {
    if (!IsContinuation(s[i]) && n++ == chars) break;
  }
  return i;
}

UiSystem* System() { return World::HasCurrent() ? World::Current().GetSystem<UiSystem>() : nullptr; }

}  // namespace

void InputField::SetText(std::string text) { Set(std::move(text), true); }

void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::Set(std::string text, bool notify) {
  if (characterLimit > 0) text.resize(PrefixBytes(text, characterLimit));
  // Compared after the cut, so a longer text that is cut back to the present one changes nothing
  // and notifies no one.
  if (text == value) return;
  value = std::move(text);
  ShowText();
  if (notify) onValueChanged.Invoke(value);
}

void InputField::ShowText() {
  if (Text* t = textComponent.Get()) t->text = value;
  if (Graphic* p = placeholder.Get()) p->SetEnabled(value.empty());
}

bool InputField::isFocused() const {
  auto* ui = System();
  return ui && ui->focusedField() == this;
}

int InputField::caretPosition() const { return CountChars(value); }

void InputField::ActivateInputField() {
  auto* ui = System();
  if (!ui || ui->focusedField() == this) return;
  if (InputField* other = ui->focusedField()) other->DeactivateInputField();
  ui->SetFocus(this);
}

void InputField::DeactivateInputField() {
  auto* ui = System();
  if (!ui || ui->focusedField() != this) return;
  // Focus goes before the event runs, so a handler that calls this again returns early instead of
  // ending the edit twice.
  ui->SetFocus(nullptr);
  onEndEdit.Invoke(value);
}

void InputField::ApplyTyped(std::string_view typed) {
  // Focus is asked again before each character: "ab\ncd" adds only "ab", unless a handler of
  // onEndEdit focuses the field again.
  for (size_t i = 0; i < typed.size() && isFocused();) {
    size_t len = PrefixBytes(typed.substr(i), 1);
    std::string_view ch = typed.substr(i, len);
    i += len;
    if (ch == "\b") {
      if (!value.empty()) SetText(value.substr(0, PrefixBytes(value, CountChars(value) - 1)));
    } else if (ch == "\n" || ch == "\r") {
      DeactivateInputField();
    } else if (static_cast<unsigned char>(ch[0]) >= 0x20 && ch[0] != 0x7f) {
      if (characterLimit <= 0 || CountChars(value) < characterLimit) SetText(value + std::string(ch));
    }
  }
}

}  // namespace eng
