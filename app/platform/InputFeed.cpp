/*
 * Passes platform input events on to the engine while recording what is held down. Presses add to
 * the held sets and releases remove from them, so ReleaseAll can end whatever remains.
 */
#include "app/platform/InputFeed.h"

#include <algorithm>

#include "engine/input/InputSystem.h"

namespace app {

void InputFeed::Key(eng::KeyCode key, bool down) {
  if (!input) return;
  input->SetKey(key, down);
  // A set, so repeated downs of a held key are still one entry.
  if (down) {
    heldKeys.insert(int(key));
  } else {
    heldKeys.erase(int(key));
  }
}

void InputFeed::MouseButton(int button, bool down, eng::Vec2 position) {
  if (!input) return;
  // The position goes first, so that the button change happens where the pointer now is.
  input->SetPointerPosition(position);
  input->SetMouseButton(button, down);
  if (down) {
    heldButtons.insert(button);
  } else {
    heldButtons.erase(button);
  }
}

void InputFeed::Pointer(eng::Vec2 position) {
  if (input) input->SetPointerPosition(position);
}

void InputFeed::LookMotion(eng::Vec2 pixels) {
  if (input) input->AddMouseMotion(pixels);
}

void InputFeed::FingerDown(int64_t platformId, eng::Vec2 position) {
  if (!input) return;
  input->SetTouchSupported(true);
  // With ids 1 and 2 held, lifting the first finger frees 1, and the next finger gets 1 rather
  // than 3.
  int id = 1;
  while (std::any_of(fingers.begin(), fingers.end(), [&](const auto& f) { return f.second == id; })) ++id;
  fingers[platformId] = id;
  input->TouchDown(id, position);
}

void InputFeed::FingerMove(int64_t platformId, eng::Vec2 position) {
  auto it = fingers.find(platformId);
  if (input && it != fingers.end()) input->TouchMove(it->second, position);
}

void InputFeed::FingerUp(int64_t platformId) {
  auto it = fingers.find(platformId);
  if (!input || it == fingers.end()) return;
  // The engine id is read before the erase, which invalidates the iterator and frees the id.
  input->TouchUp(it->second);
  fingers.erase(it);
}

void InputFeed::FingerCancel(int64_t platformId) {
  auto it = fingers.find(platformId);
  if (!input || it == fingers.end()) return;
  input->TouchCancel(it->second);
  fingers.erase(it);
}

void InputFeed::ReleaseAll() {
  if (!input) return;
  for (int key : heldKeys) input->SetKey(eng::KeyCode(key), false);
  for (int button : heldButtons) input->SetMouseButton(button, false);
  // Fingers are cancelled, not lifted; once the map is cleared, late moves or lifts of them are
  // ignored.
  for (const auto& [platform, id] : fingers) input->TouchCancel(id);
  heldKeys.clear();
  heldButtons.clear();
  fingers.clear();
}

}  // namespace app
