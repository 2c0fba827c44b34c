/*
 * Stores an on/off flag, keeps the graphic in step with it, and turns off the rest of its group
 * before reporting its own change.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/World.h"

namespace eng {

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
  if (value == on) return;
  on = value;
  ShowGraphic();
  if (on && group) {
    for (Toggle* other : World::Current().FindComponents<Toggle>()) {
      // These nested calls pass false, so they skip the group loop and go no deeper.
      if (other != this && other->group == group) other->Set(false, notify);
    }
  }
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (on && group && !group->allowSwitchOff) return;
  SetIsOn(!on);
}

}  // namespace eng
