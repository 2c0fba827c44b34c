#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

class ToggleGroup;

/// An on/off switch. A click flips it; its graphic (the check mark) is enabled
/// exactly while it is on. In a group, turning one on turns the others off first
/// (they report it), and a click cannot turn off the one that is on unless the
/// group allows switching off; code may always set it off.
class Toggle final : public Selectable {
 public:
  Ref<Graphic> graphic;
  Ref<ToggleGroup> group;
  Event<bool> onValueChanged;

  bool isOn() const { return on; }
  /// Sets the state; onValueChanged runs only when it changes.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);

  // Both: fields are often wired after the component was enabled.
  void OnEnable() override { ShowGraphic(); }
  void OnStart() override { ShowGraphic(); }
  void OnPointerClick(const PointerEvent&) override;

 private:
  void Set(bool value, bool notify);
  void ShowGraphic();
  bool on = false;
};

/// Makes the toggles that name it mutually exclusive.
class ToggleGroup final : public Component {
 public:
  bool allowSwitchOff = false;
};

}  // namespace eng
