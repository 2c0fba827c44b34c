#include "kits/touch/TouchInput.h"

#include "engine/input/Input.h"
#include "kits/touch/TouchControl.h"

namespace kit {

float TouchInput::GetAxis(std::string_view name) {
  for (TouchControl* c : TouchControl::ActiveRig()) {
    if (float v = c->AxisValue(name); v != 0) return v;
  }
  return eng::Input::GetAxis(name);
}

bool TouchInput::GetKey(eng::KeyCode key) {
  for (TouchControl* c : TouchControl::ActiveRig()) {
    if (c->HoldsKey(key)) return true;
  }
  return eng::Input::GetKey(key);
}

bool TouchInput::RigActive() { return !TouchControl::ActiveRig().empty(); }

bool TouchInput::GetMouseButtonDown(int button) { return eng::Input::GetMouseButtonDown(button); }
bool TouchInput::GetMouseButtonUp(int button) { return eng::Input::GetMouseButtonUp(button); }
eng::Vec2 TouchInput::mousePosition() { return eng::Input::mousePosition(); }

}  // namespace kit
