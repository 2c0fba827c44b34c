#pragma once
#include "engine/core/Component.h"
#include "kits/timeline/TimelineDirector.h"

namespace Vesk::Timeline {

class TimelineEvents;

/// Plays one cut-scene on its director and hands the scene to its events for the time it
/// plays: the director's duration minus its last half second, then the cut-scene stops.
/// Nothing holds back a second play while one plays: it restarts the director and
/// schedules its own stop, and the first stop still comes when it was due.
class TimelineContoller : public eng::Component {
 public:
  eng::Ref<kit::TimelineDirector> playableDirector;
  eng::Ref<TimelineEvents> events;
  float durationTime = 0;

  /// durationTime = the director's duration - 0.5 s.
  void OnEnable() override;
  /// With a game manager: the director plays, the events take the scene, and the stop
  /// follows after durationTime. Nothing without a game manager.
  void PlayTimeline();
  /// PlayTimeline after _delay seconds.
  void PlayTimelineDelay(int _delay);
  /// The director stops and the events give the scene back.
  void StopTimeline();
};

}  // namespace Vesk::Timeline
