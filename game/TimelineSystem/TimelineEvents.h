#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "game/EngineTypes.h"

namespace Vesk::Timeline {

/// The side effects of one cut-scene: its content and camera shown while it plays, the
/// player's camera and touch controls handed back after it, and scene events at both ends.
class TimelineEvents : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> container;
  eng::Ref<eng::Camera> camTimeline;
  eng::Ref<eng::AudioSource> audioSource;
  eng::Event<> startEvent;
  eng::Event<> endEvent;

  /// Hides the content; the sound gets the stored "Volume".
  void OnCreate() override;
  /// Content and camera shown, controls taken, startEvent; the task panel hidden 1 s later.
  void Enable();
  /// Content and camera hidden, controls given back, endEvent.
  void Disable();
  /// The player's camera and the touch controls on or off; nothing without a game manager.
  void ControllerFunc(bool _status);
  /// Hides the HUD's task panel; nothing without a game manager.
  void TaskPanel();

 private:
  void ShowContent(bool on);
};

}  // namespace Vesk::Timeline
