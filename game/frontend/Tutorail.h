#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

/// The first-run tutorial's operations, bound in the scene: its panel in place of the touch
/// controls, freezing and resuming the game, and the stored end ("TutorailOnce" = 5).
class Tutorail : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> CompPanel;

  /// After _time seconds of game time: the touch controls hidden and CompPanel shown.
  void Setup_Tutorail(int _time);
  /// Time scale _time (0 freezes the game, 1 runs it), then the pickup sound.
  void Fun(int time);
  /// The touch controls shown again and "TutorailOnce" = 5.
  void End();

 private:
  eng::Routine ShowPanelAfter(int _time);
};
