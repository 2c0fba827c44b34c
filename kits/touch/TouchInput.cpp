/*
 * Answers axis and key reads from the touch rig before the engine's input, with scripted axis
 * values ahead of both. Scripted values sit in one shared map until they are cleared. The engine's
 * mouse motion passes through MotionRate, which Touchpad uses too, so both reach the caller in the
 * same unit.
 */
#include "kits/touch/TouchInput.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "kits/touch/TouchControl.h"

namespace kit {

namespace {
constexpr std::string_view kMouseX = "Mouse X";
constexpr std::string_view kMouseY = "Mouse Y";

// The transparent std::less<> lets find take a string_view without building a string.
std::map<std::string, float, std::less<>>& ScriptedAxes() {
  static std::map<std::string, float, std::less<>> axes;
  return axes;
}
}  // namespace

float TouchInput::GetAxis(std::string_view name) {
  if (auto it = ScriptedAxes().find(name); it != ScriptedAxes().end()) return it->second;
  bool shown = false;
  for (TouchControl* c : TouchControl::ActiveRig()) {
    if (float v = c->AxisValue(name); v != 0) return v;
    shown = shown || c->DrivesAxis(name);
  }
  // An active control resting at 0 sets shown, so the engine's axis still gets its turn.
  if (!shown && TouchControl::RigDrivesAxis(name)) return 0;
  const float value = eng::Input::GetAxis(name);
  return name == kMouseX || name == kMouseY ? MotionRate(value) : value;
}

float TouchInput::MotionRate(float frameMotion) {
  const float frameTime = std::min(eng::Time::UnscaledDeltaTime(), eng::Time::MaximumDeltaTime());
  // With frameTime at 1/30, a motion of 4 becomes 2; a frame time of 0 skips the division.
  return frameTime > 0 ? frameMotion * (kRateFrameTime / frameTime) : frameMotion;
}

void TouchInput::SetScriptedAxis(std::string_view name, float value) {
  // A stored 0 would still be found by GetAxis and mute the rig and the engine, so 0 erases the
  // entry.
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
