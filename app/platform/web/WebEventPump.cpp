/*
 * Listens to the page's touch, mouse, key, visibility and focus events and passes them to the feed
 * as the browser delivers them, not from a queue. Pump therefore only keeps the text input on the
 * focused field. Positions are turned into drawing buffer pixels with the canvas's last measured
 * size. What a handler returns tells the browser whether the event was taken, which suppresses its
 * default action. Hiding the page and losing the focus each release held input and pause the
 * world.
 */
#include "app/platform/web/WebEventPump.h"

#include <emscripten/html5.h>

#include <string_view>

#include "app/platform/web/WebCanvas.h"
#include "app/platform/web/WebKeyMap.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"

namespace app {

namespace {

constexpr const char* kCanvas = "#canvas";

// The browser interface takes plain functions, so these pass each event on to the pump given as
// user data.
EM_BOOL Touch(int type, const EmscriptenTouchEvent* e, void* pump) {
  return static_cast<WebEventPump*>(pump)->OnTouch(type, e);
}
EM_BOOL Mouse(int type, const EmscriptenMouseEvent* e, void* pump) {
  return static_cast<WebEventPump*>(pump)->OnMouse(type, e);
}
EM_BOOL Key(int type, const EmscriptenKeyboardEvent* e, void* pump) {
  return static_cast<WebEventPump*>(pump)->OnKey(type, e);
}
EM_BOOL Visibility(int, const EmscriptenVisibilityChangeEvent* e, void* pump) {
  static_cast<WebEventPump*>(pump)->OnVisibility(e->hidden);
  return false;
}
EM_BOOL Focus(int type, const EmscriptenFocusEvent*, void* pump) {
  // One callback serves both blur and focus; the event type tells them apart.
  static_cast<WebEventPump*>(pump)->OnFocus(type == EMSCRIPTEN_EVENT_FOCUS);
  return false;
}

// A null callback removes the listener, so the same list both registers and unregisters, and the
// two cannot drift apart.
void SetListeners(void* pump, bool on) {
  const auto* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  const auto* document = EMSCRIPTEN_EVENT_TARGET_DOCUMENT;
  auto touch = on ? &Touch : nullptr;
  auto mouse = on ? &Mouse : nullptr;
  auto key = on ? &Key : nullptr;
  emscripten_set_touchstart_callback(kCanvas, pump, true, touch);
  emscripten_set_touchmove_callback(kCanvas, pump, true, touch);
  emscripten_set_touchend_callback(kCanvas, pump, true, touch);
  emscripten_set_touchcancel_callback(kCanvas, pump, true, touch);
  // Presses start on the canvas; moves and releases count anywhere, so that a drag leaving it ends.
  emscripten_set_mousedown_callback(kCanvas, pump, true, mouse);
  emscripten_set_mousemove_callback(document, pump, true, mouse);
  emscripten_set_mouseup_callback(document, pump, true, mouse);
  emscripten_set_keydown_callback(window, pump, true, key);
  emscripten_set_keyup_callback(window, pump, true, key);
  emscripten_set_visibilitychange_callback(pump, true, on ? &Visibility : nullptr);
  // Not captured: only the window's own focus counts, not its elements' (the page's text field).
  emscripten_set_blur_callback(window, pump, false, on ? &Focus : nullptr);
  emscripten_set_focus_callback(window, pump, false, on ? &Focus : nullptr);
}

}  // namespace

WebEventPump::WebEventPump(eng::World& world, eng::InputSystem* input, const WebCanvas& canvas)
    : world(world), feed(input), text(input), canvas(canvas) {
  // The listeners hold this address, so the pump must stay where it is until its destructor
  // removes them.
  SetListeners(this, true);
  EmscriptenVisibilityChangeEvent visibility{};
  // A page opened in a background tab is hidden from the start and sends no change event for it,
  // so the state is asked for once.
  if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS && visibility.hidden) {
    OnVisibility(true);
  }
}

WebEventPump::~WebEventPump() { SetListeners(this, false); }

void WebEventPump::Pump() {
  const auto* ui = world.GetSystem<eng::UiSystem>();
  // Without a UI system, or with no field focused, null is passed on.
  text.Follow(ui ? ui->focusedField() : nullptr);
}

eng::Vec2 WebEventPump::ToScreen(double cssX, double cssY) const {
  // With 400 CSS pixels of height and ratio 2, the point (10, 30) becomes (20, 740): y is flipped
  // before scaling.
  return {float(cssX * canvas.PixelRatio()), float((canvas.CssHeight() - cssY) * canvas.PixelRatio())};
}

bool WebEventPump::OnTouch(int type, const void* event) {
  const auto& e = *static_cast<const EmscriptenTouchEvent*>(event);
  for (int i = 0; i < e.numTouches; ++i) {
    const EmscriptenTouchPoint& t = e.touches[i];
    // The event lists the fingers still down as well; only those that changed belong to this event
    // type. Without the check, one finger lifting would release the others.
    if (!t.isChanged) continue;
    const eng::Vec2 position = ToScreen(double(t.targetX), double(t.targetY));
    switch (type) {
      case EMSCRIPTEN_EVENT_TOUCHSTART: feed.FingerDown(t.identifier, position); break;
      case EMSCRIPTEN_EVENT_TOUCHMOVE: feed.FingerMove(t.identifier, position); break;
      case EMSCRIPTEN_EVENT_TOUCHEND: feed.FingerUp(t.identifier); break;
      // Only touchcancel is left: the browser took the touch away, which the feed is told apart
      // from a normal lift.
      default: feed.FingerCancel(t.identifier); break;
    }
  }
  // Taken: no scrolling, zooming, or mouse events made up from the touches.
  return true;
}

bool WebEventPump::OnMouse(int type, const void* event) {
  const auto& e = *static_cast<const EmscriptenMouseEvent*>(event);
  // Client coordinates: the canvas fills the page from its top left corner.
  const eng::Vec2 position = ToScreen(double(e.clientX), double(e.clientY));
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    feed.Pointer(position);
    // Bit 1 of buttons is the right button.
    if (e.buttons & 2) {
      const double ratio = canvas.PixelRatio();
      // movementY grows downwards, so it is negated to make an upward move positive, as with
      // positions.
      feed.LookMotion({float(double(e.movementX) * ratio), -float(double(e.movementY) * ratio)});
    }
    return false;
  }
  const int button = MouseButtonFromDom(e.button);
  // Buttons the engine does not know come back negative and are dropped.
  if (button >= 0) feed.MouseButton(button, type == EMSCRIPTEN_EVENT_MOUSEDOWN, position);
  // Taking the press keeps the browser from starting a text selection or drag; releases are left
  // to the page.
  return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
}

bool WebEventPump::OnKey(int type, const void* event) {
  const auto& e = *static_cast<const EmscriptenKeyboardEvent*>(event);
  const std::string_view code = e.code;
  const auto key = KeyFromCode(code);
  // Repeats of a held key do not reach the feed, but the result below still counts for them, so a
  // held arrow key does not scroll the page either.
  if (key && !e.repeat) feed.Key(*key, type == EMSCRIPTEN_EVENT_KEYDOWN);
  // While the page's text field types, the keys are its own; the browser's shortcuts (reload,
  // developer tools, zoom) and function keys stay the browser's. Game keys do not scroll the page.
  return key && !text.Active() && !e.ctrlKey && !e.metaKey && !code.starts_with("F");
}

void WebEventPump::OnVisibility(bool isHidden) {
  hidden = isHidden;
  // The page may not see the key-ups and releases that happen while it is hidden, so everything
  // held is let go now.
  if (hidden) feed.ReleaseAll();
  UpdatePause();
}

void WebEventPump::OnFocus(bool focused) {
  blurred = !focused;
  if (blurred) feed.ReleaseAll();
  UpdatePause();
}

// Switching tabs can both hide and blur the page, in either order. The game resumes only once both
// flags are clear.
void WebEventPump::UpdatePause() { world.SetAppPaused(hidden || blurred); }

}  // namespace app
