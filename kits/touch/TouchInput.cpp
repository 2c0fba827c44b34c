#include "kits/touch/TouchInput.h"

#include <map>
#include <string>

#include "engine/input/Input.h"
#include "kits/touch/TouchControl.h"

namespace kit {

namespace {
std::map<std::string, float, std::less<>>& ScriptedAxes() {
  static std::map<std::string, float, std::less<>> axes;
  return axes;
}
}  // namespace

float TouchInput::GetAxis(std::string_view name) {
  if (auto it = ScriptedAxes().find(name); it != ScriptedAxes().end()) return it->second;
  for (TouchControl* c : TouchControl::ActiveRig()) {
    if (float v = c->AxisValue(name); v != 0) return v;
  }
  return eng::Input::GetAxis(name);
}

void TouchInput::SetScriptedAxis(std::string_view name, float value) {
  if (value == 0) {
    if (auto it = ScriptedAxes().find(name); it != ScriptedAxes().end()) ScriptedAxes().erase(it);
  } else {
    ScriptedAxes().insert_or_assign(std::string(name), value);
  }
}

void TouchInput::ClearScriptedAxes() { ScriptedAxes().clear(); }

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
