#pragma once
#include <cstdint>

#include "app/platform/InputFeed.h"
#include "engine/core/MathUtil.h"

union SDL_Event;

namespace eng {
class World;
class InputSystem;
}  // namespace eng

namespace app {

/// Drains SDL's event queue each frame into the engine: the mouse to the
/// pointer (and so to touch 0), touch-screen fingers to touches 1 and up, keys
/// to the keyboard state (and so the axes), typed text to the focused input
/// field, mouse motion to the look axes while the right button is held;
/// minimise (or hide), restore and focus changes pause and resume the application.
class SdlEventPump {
 public:
  /// input may be null (events then only pause, resume and quit). Window events count
  /// only for the window with windowId (SDL's id), or for any window when it is 0.
  SdlEventPump(eng::World& world, eng::InputSystem* input, uint32_t windowId = 0)
      : world(world), input(input), feed(input), windowId(windowId) {}
  /// Window size in SDL's window units and the drawable size in pixels, for the
  /// conversion of event positions into screen pixels (origin bottom left).
  void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
  /// Handles every pending event; false once the user asked to quit.
  bool Pump();

 private:
  void Handle(const SDL_Event& e);
  void HandleWindow(const SDL_Event& e);
  void HandleFinger(const SDL_Event& e);
  void UpdatePause();
  eng::Vec2 ToScreen(float windowX, float windowY) const;

  eng::World& world;
  eng::InputSystem* input;
  InputFeed feed;
  uint32_t windowId;
  float scaleX = 1, scaleY = 1;
  int pixelWidth = 1, pixelHeight = 1;
  bool quit = false;
  bool minimised = false;
  bool focusLost = false;
};

}  // namespace app
