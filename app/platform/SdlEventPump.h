#pragma once

union SDL_Event;

namespace eng {
class World;
}

namespace app {

/// Drains SDL's event queue each frame: quit requests, and minimise, restore
/// and focus changes, which pause and resume the application.
class SdlEventPump {
 public:
  explicit SdlEventPump(eng::World& world) : world(world) {}
  /// Handles every pending event; false once the user asked to quit.
  bool Pump();
  /// The window is minimised (nothing to draw into).
  bool Minimised() const { return minimised; }

 private:
  void Handle(const SDL_Event& e);
  void UpdatePause();
  eng::World& world;
  bool quit = false;
  bool minimised = false;
  bool focusLost = false;
};

}  // namespace app
