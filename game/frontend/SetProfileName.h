#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/EngineTypes.h"

/// The player's display name: a panel that opens by itself on the very first start,
/// an input field, an OK button that saves the name under "PlayerName", and the name
/// typed into its text widget.
class SetProfileName : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> profilePanel;
  eng::Ref<eng::Button> profileBtn;
  eng::Ref<eng::Text> myName;
  eng::Ref<eng::InputField> nameInputField;
  eng::Ref<eng::Button> okButton;

  /// Characters (code points) a name may have.
  static constexpr int kMaxNameLength = 16;

  void OnStart() override;
  /// OK can be pressed exactly while the text holds more than white space.
  void OnNameChanged(const std::string& input);
  /// Stores the cleaned name and writes the store at once; a blank name is ignored.
  void SaveName();
  void HandlePanel(bool _status, int _x);

  /// The name as it is stored and shown: valid UTF-8 (a malformed byte becomes
  /// U+FFFD), without control characters, trimmed of white space at both ends and
  /// cut to kMaxNameLength characters.
  static std::string CleanName(std::string_view raw);
};
