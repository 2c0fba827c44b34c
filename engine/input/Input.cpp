/*
 * Answers input queries from the state held by the current world's InputSystem and keeps no input
 * state of its own. Without a world or a system the answers are false, zero or empty. Bad mouse
 * buttons, touch indices and axis names are logged, whereas an invalid key code just reads as
 * false.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace eng {
namespace {

// Looked up on every call, so a change of the current world takes effect at once.
const InputSystem* System() { return World::HasCurrent() ? World::Current().GetSystem<InputSystem>() : nullptr; }

// Callers test this before the system pointer, so a bad button is logged even without a world, and
// the array is indexed only after the check.
bool ValidButton(int button, const char* method) {
  if (button >= 0 && button < InputSystem::kMouseButtons) return true;
  Log::Error(std::string("Input::") + method + ": no such mouse button, " + std::to_string(button));
  return false;
}

// Both ends are excluded: None and Count are bounds, not keys.
bool ValidKey(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }

}  // namespace

bool Input::GetMouseButton(int button) {
  auto* s = System();
  return ValidButton(button, "GetMouseButton") && s && s->mouse[size_t(button)].held;
}
bool Input::GetMouseButtonDown(int button) {
  auto* s = System();
  return ValidButton(button, "GetMouseButtonDown") && s && s->mouse[size_t(button)].down;
}
bool Input::GetMouseButtonUp(int button) {
  auto* s = System();
  return ValidButton(button, "GetMouseButtonUp") && s && s->mouse[size_t(button)].up;
}
Vec2 Input::mousePosition() {
  auto* s = System();
  return s ? s->pointer : Vec2(0, 0);
}

Vec2 Input::mouseScrollDelta() {
  auto* s = System();
  return s ? s->scroll : Vec2(0, 0);
}

int Input::touchCount() {
  auto* s = System();
  return s ? int(s->touches.size()) : 0;
}
Touch Input::GetTouch(int index) {
  auto* s = System();
  // Without a system even index 0 is out of range and logged; a loop bounded by touchCount() does
  // not get here.
  if (!s || index < 0 || index >= int(s->touches.size())) {
    Log::Error("Input::GetTouch: index out of range, " + std::to_string(index));
    return {};
  }
  return s->touches[size_t(index)];
}
bool Input::touchSupported() {
  auto* s = System();
  return s && s->touchSupportedFlag;
}

bool Input::GetKey(KeyCode key) {
  auto* s = System();
  return s && ValidKey(key) && s->keys[size_t(key)].held;
}
bool Input::GetKeyDown(KeyCode key) {
  auto* s = System();
  return s && ValidKey(key) && s->keys[size_t(key)].down;
}
bool Input::GetKeyUp(KeyCode key) {
  auto* s = System();
  return s && ValidKey(key) && s->keys[size_t(key)].up;
}

float Input::AxisValue(std::string_view name, bool raw, const char* method) {
  // The name is resolved first, so an unknown axis is logged whether or not a system exists. A
  // known axis without a system reads 0 silently.
  int i = InputSystem::AxisIndex(name);
  if (i < 0) {
    Log::Error(std::string("Input::") + method + ": unknown axis, " + std::string(name));
    return 0;
  }
  auto* s = System();
  if (!s || size_t(i) >= s->axes.size()) return 0;
  return raw ? s->axes[size_t(i)].raw : s->axes[size_t(i)].value;
}

float Input::GetAxis(std::string_view name) { return AxisValue(name, false, "GetAxis"); }
float Input::GetAxisRaw(std::string_view name) { return AxisValue(name, true, "GetAxisRaw"); }

const std::string& Input::inputString() {
  // Gives the returned reference something that outlives the call. With a system it refers to the
  // system's own text, so copy it to keep it beyond the frame.
  static const std::string none;
  auto* s = System();
  return s ? s->text : none;
}

}  // namespace eng
