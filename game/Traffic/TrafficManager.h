#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/Ai_System/Ai_System.h"

class CarMover;
class HumanTraffic;

/// One car route: its points in driving order; the first is where its cars appear.
struct WaypointsSet {
  std::vector<eng::Ref<eng::Transform>> waypoint;
};

/// Fills the streets on two endless timers of its own: a pedestrian every 5 to 9 s and a
/// car every 4 to 9 s while their spawning is on and fewer than their limit are alive.
/// It keeps no list of what it spawned, only the two counts, which every spawned car and
/// pedestrian lowers once when it goes (see TrafficSlot).
class TrafficManager : public eng::Component {
 public:
  std::vector<eng::Ref<HumanTraffic>> humans;
  /// The pedestrians' spawn points and the one route they all walk (the list itself is shared).
  std::shared_ptr<Vesk::AI::Waypoints> humanWaypoints = std::make_shared<Vesk::AI::Waypoints>();
  eng::Ref<eng::Transform> spawnParent;
  int maxPublic = 5;
  int currentPublic = 0;
  bool startPublicSpawn = false;
  std::vector<eng::Ref<CarMover>> cars;
  std::vector<WaypointsSet> waypointsSets;
  eng::Ref<eng::Transform> spawnCarParent;
  int maxTraffic = 10;
  int currentTraffic = 0;
  bool startTrafficSpawn = false;

  /// Starts both timers.
  void OnStart() override;
  /// One pedestrian when spawning is on and below the limit, then again in 5 to 9 s.
  void SpawnHumanTraffic();
  /// One car when spawning is on and below the limit, then again in 4 to 9 s.
  void SpawnCarsTraffic();

 private:
  void SpawnHuman();
  void SpawnCar();
};

/// A spawned car's or pedestrian's place in one of its manager's counts: the first Free
/// lowers the count and any later one does nothing, so each goes from the count exactly once.
class TrafficSlot {
 public:
  /// Lowers manager's count once; a missing manager is logged once as from where, unless quiet.
  void Free(const eng::Component& owner, const eng::Ref<TrafficManager>& manager, int TrafficManager::*count,
            std::string_view where, bool quiet = false);
  bool freed() const { return isFreed; }

 private:
  bool isFreed = false;
};
