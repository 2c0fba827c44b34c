#pragma once
#include "game/Ai_System/Ai_System.h"
#include "game/Traffic/TrafficManager.h"

/// A pedestrian: a walker on the manager's shared route that goes 12 to 19 s (plus 0.5 s)
/// after it becomes active, freeing its slot in TM once.
class HumanTraffic : public Vesk::AI::Ai_System {
 public:
  eng::Ref<TrafficManager> TM;

  /// Schedules OnDes after a whole number of seconds from 12 to 19.
  void OnEnable() override;
  /// A pedestrian destroyed by anything else still gives its slot back.
  void OnDestroy() override;
  /// End of the lifetime: the slot freed, the pedestrian destroyed 0.5 s later.
  void OnDes();

 private:
  TrafficSlot slot;
};
