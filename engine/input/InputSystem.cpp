/*
 * Turns device events into per-frame input state. The feed calls only append to a queue;
 * BeforeFrame clears what belonged to the previous frame, then hands events to Apply until one
 * returns false, and leaves that one at the front of the queue. Touches and axes are derived last,
 * from the buttons, keys, pointer and fingers the applied events left behind, so they change once
 * a frame, not while events are being fed.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace eng {
namespace {

/// A keyboard axis: two keys per direction, ramp rates in units per second.
struct AxisDef {
  std::string_view name;
  KeyCode negative, positive, altNegative, altPositive;
  float gravity, sensitivity;
};

// From rest to full deflection takes a third of a second: a 0.1 s frame moves the value by 0.3.
constexpr float kKeyRamp = 3;
// Fast enough to cover 0 to 1 within a millisecond, so at ordinary frame times the axis is fully
// on or off.
constexpr float kInstant = 1000;

// Mouse axes come last: they read the frame's motion, not keys.
constexpr AxisDef kAxes[] = {
    {"Horizontal", KeyCode::A, KeyCode::D, KeyCode::LeftArrow, KeyCode::RightArrow, kKeyRamp, kKeyRamp},
    {"Vertical", KeyCode::S, KeyCode::W, KeyCode::DownArrow, KeyCode::UpArrow, kKeyRamp, kKeyRamp},
    {"Jump", KeyCode::None, KeyCode::Space, KeyCode::None, KeyCode::None, kInstant, kInstant},
    {"Sprint", KeyCode::None, KeyCode::LeftShift, KeyCode::None, KeyCode::None, kInstant, kInstant},
    {"Mouse X", KeyCode::None, KeyCode::None, KeyCode::None, KeyCode::None, 0, 0},
    {"Mouse Y", KeyCode::None, KeyCode::None, KeyCode::None, KeyCode::None, 0, 0},
};
// These two are positions in kAxes and must follow any change to its order; UpdateAxes picks the
// mouse branch by them.
constexpr int kMouseX = 4;
constexpr int kMouseY = 5;

float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

}  // namespace

// Keys come out in table order; unused slots (None) are skipped, so the mouse axes add nothing.
std::vector<KeyCode> InputSystem::AxisKeys() {
  std::vector<KeyCode> out;
  for (const AxisDef& a : kAxes) {
    for (KeyCode k : {a.negative, a.positive, a.altNegative, a.altPositive}) {
      if (k != KeyCode::None && std::find(out.begin(), out.end(), k) == out.end()) out.push_back(k);
    }
  }
  return out;
}

void InputSystem::SetPointerPosition(Vec2 screenPixels) {
  queue.push_back({FeedEvent::Kind::Pointer, 0, false, screenPixels});
}
void InputSystem::SetMouseButton(int button, bool down) {
  queue.push_back({FeedEvent::Kind::MouseButton, button, down});
}
void InputSystem::AddMouseMotion(Vec2 pixels) { queue.push_back({FeedEvent::Kind::MouseMotion, 0, false, pixels}); }
void InputSystem::AddMouseScroll(Vec2 steps) { queue.push_back({FeedEvent::Kind::MouseScroll, 0, false, steps}); }
void InputSystem::SetKey(KeyCode key, bool down) { queue.push_back({FeedEvent::Kind::Key, int(key), down}); }
void InputSystem::TouchDown(int fingerId, Vec2 position) {
  queue.push_back({FeedEvent::Kind::TouchDown, fingerId, true, position});
}
void InputSystem::TouchMove(int fingerId, Vec2 position) {
  queue.push_back({FeedEvent::Kind::TouchMove, fingerId, true, position});
}
void InputSystem::TouchUp(int fingerId) { queue.push_back({FeedEvent::Kind::TouchUp, fingerId}); }
void InputSystem::TouchCancel(int fingerId) { queue.push_back({FeedEvent::Kind::TouchCancel, fingerId}); }
void InputSystem::AddText(std::string_view utf8) {
  // The text is copied because the caller's view may be gone by the time the queue is applied.
  queue.push_back({FeedEvent::Kind::Text, 0, false, {0, 0}, std::string(utf8)});
}

void InputSystem::BeforeFrame() {
  // A finished finger stays through the frame that reports its last phase and goes here, before
  // the queue is applied, so its id is free for a new touch.
  std::erase_if(fingers, [](const Finger& f) { return f.ended || f.canceled; });
  for (auto& f : fingers) {
    f.previous = f.position;
    f.began = false;
  }
  // Only the edges are cleared; held carries over until an opposite event arrives.
  for (auto& b : mouse) b.down = b.up = false;
  for (auto& k : keys) k.down = k.up = false;
  pointerPrevious = pointer;
  motion = {0, 0};
  scroll = {0, 0};
  text.clear();

  // Counts the events consumed; the first refusal ends the loop, which keeps later events behind
  // it in order.
  size_t applied = 0;
  while (applied < queue.size() && Apply(queue[applied])) ++applied;
  queue.erase(queue.begin(), queue.begin() + long(applied));

  BuildTouches();
  UpdateAxes(Time::UnscaledDeltaTime());
}

// Returns false when the event has to wait. Press and release fed together: the press sets held
// and down, the release then finds down set and is refused, and next frame, with down cleared, it
// goes through and sets up.
bool InputSystem::ApplyButton(ButtonState& b, bool down) {
  // A repeated press or release is consumed without a new edge.
  if (down == b.held) return true;
  if (down ? b.up : b.down) return false;  // would undo this frame's change: next frame
  b.held = down;
  (down ? b.down : b.up) = true;
  return true;
}

// The pointer is into the vector, so adding or erasing a finger invalidates it. Finished fingers
// are found too; callers check for them.
InputSystem::Finger* InputSystem::FindFinger(int id) {
  for (auto& f : fingers) {
    if (f.id == id) return &f;
  }
  return nullptr;
}

bool InputSystem::Apply(const FeedEvent& e) {
  using K = FeedEvent::Kind;
  switch (e.kind) {
    case K::Pointer:
      pointer = e.vec;
      return true;
    case K::MouseButton:
      // Out-of-range codes are consumed, not refused: a refusal would block the queue forever.
      if (e.code < 0 || e.code >= kMouseButtons) return true;
      return ApplyButton(mouse[size_t(e.code)], e.down);
    case K::MouseMotion:
      motion += e.vec;
      return true;
    case K::MouseScroll:
      scroll += e.vec;
      return true;
    case K::Key:
      if (e.code <= int(KeyCode::None) || e.code >= int(KeyCode::Count)) return true;
      return ApplyButton(keys[size_t(e.code)], e.down);
    case K::Text:
      text += e.text;
      return true;
    case K::TouchDown: {
      Finger* f = FindFinger(e.code);
      // The id still belongs to a touch that finished this frame; the new touch waits until that
      // one is erased.
      if (f && (f->ended || f->canceled)) return false;
      if (f) {
        f->position = e.vec;
      } else {
        // Position and previous start equal, so the first delta counts only moves made after
        // contact.
        fingers.push_back({e.code, e.vec, e.vec, true});
      }
      return true;
    }
    case K::TouchMove: {
      Finger* f = FindFinger(e.code);
      if (f && !f->ended && !f->canceled) f->position = e.vec;
      return true;
    }
    case K::TouchUp:
    case K::TouchCancel: {
      Finger* f = FindFinger(e.code);
      if (!f || f->ended || f->canceled) return true;
      // Began has to be reported first, so began and ended are never both set.
      if (f->began) return false;
      (e.kind == K::TouchUp ? f->ended : f->canceled) = true;
      return true;
    }
  }
  return true;
}

// The left mouse button is reported as finger 0, ahead of the real fingers. A finger that moved
// and lifted in one frame gets Ended, with its delta kept.
void InputSystem::BuildTouches() {
  auto phaseOf = [](bool began, bool ended, bool canceled, Vec2 delta) {
    if (began) return TouchPhase::Began;
    if (ended) return TouchPhase::Ended;
    if (canceled) return TouchPhase::Canceled;
    return delta != Vec2(0, 0) ? TouchPhase::Moved : TouchPhase::Stationary;
  };
  touches.clear();
  const ButtonState& primary = mouse[0];
  if (primary.held || primary.up) {
    // On the press frame the jump to the press point is not a drag, so the delta is zero.
    Vec2 delta = primary.down ? Vec2(0, 0) : pointer - pointerPrevious;
    touches.push_back({0, pointer, delta, phaseOf(primary.down, primary.up, false, delta)});
  }
  for (const auto& f : fingers) {
    Vec2 delta = f.position - f.previous;
    touches.push_back({f.id, f.position, delta, phaseOf(f.began, f.ended, f.canceled, delta)});
  }
}

int InputSystem::AxisIndex(std::string_view name) {
  for (int i = 0; i < int(std::size(kAxes)); ++i) {
    if (kAxes[i].name == name) return i;
  }
  return -1;
}

void InputSystem::UpdateAxes(float dt) {
  // Kept parallel to kAxes, so an AxisIndex result fits both; empty until the first frame.
  axes.resize(std::size(kAxes));
  auto held = [&](KeyCode k) { return k != KeyCode::None && keys[size_t(k)].held; };
  for (size_t i = 0; i < std::size(kAxes); ++i) {
    const AxisDef& d = kAxes[i];
    AxisState& a = axes[i];
    if (int(i) == kMouseX || int(i) == kMouseY) {
      // Motion is already a per-frame amount, so dt plays no part: 20 pixels give 2.0.
      a.raw = a.value = (int(i) == kMouseX ? motion.x : motion.y) * kMouseAxisScale;
      continue;
    }
    // Main and alternative keys do not add up, and opposite directions cancel to 0.
    float target = float(held(d.positive) || held(d.altPositive)) - float(held(d.negative) || held(d.altNegative));
    a.raw = target;
    if (target != 0) {
      // Reversing starts from zero instead of ramping back: at 0.6 with target -1, a 0.1 s frame
      // ends at -0.3.
      if (a.value != 0 && Sign(a.value) != target) a.value = 0;
      a.value = MoveTowards(a.value, target, d.sensitivity * dt);
    } else {
      a.value = MoveTowards(a.value, 0, d.gravity * dt);
    }
  }
}

}  // namespace eng
