#pragma once
#include "app/platform/InputFeed.h"
#include "app/platform/web/WebTextEntry.h"

namespace eng {
class World;
}

namespace app {

class WebCanvas;

/// The page's events into the engine, as they come (the input system queues them for the next
/// frame): touches on the canvas to touches 1 and up (several fingers at once), the mouse to the
/// pointer (and so touch 0) with the right button held turning the view, keys by their place on the
/// keyboard; typed text through the page's own text field while a game field is focused
/// (WebTextEntry); a hidden page (another tab, the phone locked) and a window that lost the focus
/// hold the game at once, so that it saves before the page may go.
class WebEventPump {
 public:
  /// Registers the page's listeners; canvas gives the conversion into screen pixels.
  WebEventPump(eng::World& world, eng::InputSystem* input, const WebCanvas& canvas);
  ~WebEventPump();
  WebEventPump(const WebEventPump&) = delete;
  WebEventPump& operator=(const WebEventPump&) = delete;

  /// Once a frame, before the world's: follows the game's focused input field.
  void Pump();
  /// A CSS position on the canvas (origin top left) in screen pixels (origin bottom left).
  eng::Vec2 ToScreen(double cssX, double cssY) const;
  /// The page's side of the events, called by the listeners.
  bool OnTouch(int type, const void* event);
  bool OnMouse(int type, const void* event);
  bool OnKey(int type, const void* event);
  void OnVisibility(bool hidden);
  void OnFocus(bool focused);

 private:
  void UpdatePause();

  eng::World& world;
  InputFeed feed;
  WebTextEntry text;
  const WebCanvas& canvas;
  bool hidden = false;
  bool blurred = false;
};

}  // namespace app
