#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace eng {

/// The input state of the world, read through the Input facade, and the feed the
/// app (devices, --script) and tests drive it with.
///
/// Feed calls queue; BeforeFrame applies the queue in order and rolls the "this
/// frame" state (button and key downs and ups, touch phases, motion, typed text).
/// An event that would undo a change already made in the same frame (a release
/// after a press, a touch that ends where it began) stops the queue there: it and
/// everything fed after it wait for the next frame, so every press, release and
/// touch phase is seen for at least one frame and a script is replayed exactly.
///
/// Add it to the world before any system that reads input (UiSystem).
class InputSystem final : public WorldSystem {
 public:
  static constexpr int kMouseButtons = 3;  ///< 0 left (the pointer), 1 right, 2 middle
  /// "Mouse X" / "Mouse Y" report fed motion in pixels times this.
  static constexpr float kMouseAxisScale = 0.1f;

  /// Pointer position in screen pixels, origin bottom left, y up.
  void SetPointerPosition(Vec2 screenPixels);
  void SetMouseButton(int button, bool down);
  /// Mouse motion for the look axes; the app feeds it only while it wants the view
  /// to turn (the right button held). Adds up within a frame.
  void AddMouseMotion(Vec2 pixels);
  /// Adds wheel steps (y up: away from the user) to the next frame's scroll.
  void AddMouseScroll(Vec2 steps);
  void SetKey(KeyCode key, bool down);
  /// A finger touches the screen. Finger 0 is the pointer's; real fingers use other ids.
  void TouchDown(int fingerId, Vec2 position);
  void TouchMove(int fingerId, Vec2 position);
  void TouchUp(int fingerId);
  void TouchCancel(int fingerId);
  /// Typed text (UTF-8). The app also feeds "\b" for Backspace and "\n" for Return,
  /// which input fields read as delete and end of editing.
  void AddText(std::string_view utf8);
  /// Whether the device has a touch screen (the desktop app: false).
  void SetTouchSupported(bool supported) { touchSupportedFlag = supported; }

  void BeforeFrame() override;

  /// Every key that drives one of the named axes ("Horizontal", "Jump", ...), once each.
  static std::vector<KeyCode> AxisKeys();

 private:
  friend class Input;
  struct ButtonState {
    bool held = false, down = false, up = false;
  };
  struct Finger {
    int id = 0;
    Vec2 position{0, 0}, previous{0, 0};
    bool began = false, ended = false, canceled = false;
  };
  struct FeedEvent {
    enum class Kind { Pointer, MouseButton, MouseMotion, MouseScroll, Key, TouchDown, TouchMove, TouchUp, TouchCancel, Text };
    Kind kind;
    int code = 0;
    bool down = false;
    Vec2 vec{0, 0};
    std::string text;
  };
  struct AxisState {
    float value = 0, raw = 0;
  };

  bool Apply(const FeedEvent& e);
  static bool ApplyButton(ButtonState& b, bool down);
  Finger* FindFinger(int id);
  void BuildTouches();
  void UpdateAxes(float dt);
  /// Index into the axis table, -1 for an unknown name.
  static int AxisIndex(std::string_view name);

  std::vector<FeedEvent> queue;
  std::array<ButtonState, kMouseButtons> mouse{};
  std::array<ButtonState, size_t(KeyCode::Count)> keys{};
  Vec2 pointer{0, 0}, pointerPrevious{0, 0};
  Vec2 motion{0, 0};
  Vec2 scroll{0, 0};
  std::string text;
  std::vector<Finger> fingers;
  std::vector<Touch> touches;
  std::vector<AxisState> axes;
  bool touchSupportedFlag = false;
};

}  // namespace eng
