/*
 * Lets the player enter a profile name, cleans it, stores it under "PlayerName" and shows it.
 * Typing only switches the OK button through OnNameChanged; SaveName does the cleaning and
 * storing, then closes the panel. CleanName also runs on the stored name at start, so what is
 * displayed has passed the same rules whichever way it came.
 */
#include "game/frontend/SetProfileName.h"

#include "engine/io/PrefStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Managers/TypeText.h"

namespace {

constexpr std::string_view kWhere = "SetProfileName";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Matches ASCII bytes only, so Trim cannot cut into a multi-byte UTF-8 character.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

/// Length of the well-formed UTF-8 sequence at the start of s, 0 when it is malformed
/// (overlong forms, surrogates and code points above U+10FFFF included).
size_t SequenceLength(std::string_view s) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  // Reads the first byte unchecked, so s must not be empty; the loops in CleanName ensure that
  // with their index tests.
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  // A continuation byte (0x80 to 0xBF) cannot lead a sequence and gets length 0.
  size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || lead == 0xC0 || lead == 0xC1 || s.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  // Some leads restrict the second byte further: E0 80 would be overlong, ED A0 starts a
  // surrogate, and F4 90 lies above U+10FFFF.
  const unsigned char second = byte(1);
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
      (lead == 0xF4 && second > 0x8F)) {
    return 0;
  }
  return length;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  // The result is a view into the caller's text and lives no longer than that text.
  return s;
}

}  // namespace

using Vesk::Data;

// Works in two passes: the first repairs the encoding and drops control characters, the second
// trims and limits the length. Limiting afterwards means that dropped characters and outer white
// space do not use up the limit.
std::string SetProfileName::CleanName(std::string_view raw) {
  std::string valid;
  for (size_t i = 0; i < raw.size();) {
    const size_t length = SequenceLength(raw.substr(i));
    if (length == 0) {
      valid += kReplacement;
      // Only one byte is skipped, so a good character right after a bad byte survives: C3 41
      // becomes U+FFFD followed by "A".
      ++i;
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(raw[i]);
    // White space stays for the trim below; other control characters go.
    if (length > 1 || c >= 0x20 || IsSpace(raw[i])) {
      // Delete (0x7F) passes the 0x20 test above and therefore needs a test of its own.
      if (length > 1 || c != 0x7F) valid.append(raw.substr(i, length));
    }
    i += length;
  }
  std::string_view trimmed = Trim(valid);
  std::string name;
  int characters = 0;
  // Counts code points, not bytes, so a character is never split at the limit. The first pass left
  // only well-formed sequences, so length is at least 1 and the loop advances.
  for (size_t i = 0; i < trimmed.size() && characters < kMaxNameLength; ++characters) {
    const size_t length = SequenceLength(trimmed.substr(i));
    name.append(trimmed.substr(i, length));
    i += length;
  }
  // Cutting may leave white space at the new end.
  return std::string(Trim(name));
}

void SetProfileName::OnStart() {
  if (auto* field = Vesk::NeedRef(*this, nameInputField, kWhere, "nameInputField")) {
    field->characterLimit = kMaxNameLength;
    field->onValueChanged.AddListener([self = eng::Ref<SetProfileName>(this)](const std::string& text) {
      if (auto* names = self.Get()) names->OnNameChanged(text);
    });
    // Sets the OK button for the text already in the field, before any change is reported.
    OnNameChanged(field->text());
  }
  Data::ButtonListener(Vesk::NeedRef(*this, okButton, kWhere, "okButton"), Vesk::WhileAlive(*this, &SetProfileName::SaveName));
  // The flag is written as soon as the panel has been offered, so later starts do not open it by
  // themselves, even if no name was saved.
  if (Data::LoadData("Once_SetProfileName") == 0) {
    Vesk::ShowRef(*this, profilePanel, true, kWhere, "profilePanel");
    Data::SaveData("Once_SetProfileName", 1);
  }
  if (auto* text = Vesk::NeedRef(*this, myName, kWhere, "myName")) {
    text->text = CleanName(eng::Prefs::GetString("PlayerName"));
  }
  Data::ButtonListener(Vesk::NeedRef(*this, profileBtn, kWhere, "profileBtn"),
                       Vesk::WhileAlive(*this, &SetProfileName::HandlePanel, true, 1));
}

void SetProfileName::OnNameChanged(const std::string& input) {
  if (auto* ok = Vesk::NeedRef(*this, okButton, kWhere, "okButton")) ok->interactable = !Trim(input).empty();
}

void SetProfileName::SaveName() {
  auto* field = Vesk::NeedRef(*this, nameInputField, kWhere, "nameInputField");
  if (!field) return;
  const std::string name = CleanName(field->text());
  // OnNameChanged only looks for white space, while cleaning can also empty a text made of control
  // characters, so emptiness is tested again before storing.
  if (name.empty()) return;
  eng::Prefs::SetString("PlayerName", name);
  eng::Prefs::Save();
  if (auto* text = Vesk::NeedRef(*this, myName, kWhere, "myName")) {
    text->text.clear();
    // Rich text: tags in the name come out whole while it is typed.
    Vesk::TypeText(*text, name, 1);
  }
  if (auto* button = Vesk::NeedRef(*this, profileBtn, kWhere, "profileBtn")) {
    eng::Tweens::ShakeScale(button->transform(), 1, 1, 10, 90, true);
  }
  HandlePanel(false, 2);
}

void SetProfileName::HandlePanel(bool _status, int _x) {
  Vesk::ShowRef(*this, profilePanel, _status, kWhere, "profilePanel");
  Data::SoundClick(_x);
}
