/*
 * Spawns pedestrians and cars on two separate timers that re-arm themselves. Each spawn checks its
 * lists, draws a model and a place, clones the model, hands the clone its route and this manager,
 * and then raises the count. The clone later lowers that count through its TrafficSlot, which
 * makes room below the limit again.
 */
#include "game/Traffic/TrafficManager.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Traffic/CarMover.h"
#include "game/Traffic/HumanTraffic.h"

using Vesk::RequireRef;

namespace {

/// Entry index of the list when it is there; a missing one is logged once and gives null.
template <class T>
T* Entry(const eng::Component& owner, const std::vector<eng::Ref<T>>& list, int index, std::string_view where,
         std::string_view name) {
  // The index is not checked here: callers test the list for emptiness and draw below its size.
  T* entry = list[size_t(index)].Get();
  RequireRef(owner, entry != nullptr, where, std::string(name) + "[" + std::to_string(index) + "]");
  return entry;
}

}  // namespace

void TrafficManager::OnStart() {
  SpawnHumanTraffic();
  SpawnCarsTraffic();
}

void TrafficManager::SpawnHumanTraffic() {
  if (startPublicSpawn && currentPublic < maxPublic) SpawnHuman();
  // Re-armed whether or not anything was spawned, so switching startPublicSpawn on later takes
  // effect at the next tick. The upper bound is excluded: 5 to 9 seconds.
  Invoke(&TrafficManager::SpawnHumanTraffic, float(eng::Random::Range(5, 10)));
}

void TrafficManager::SpawnCarsTraffic() {
  if (startTrafficSpawn && currentTraffic < maxTraffic) SpawnCar();
  Invoke(&TrafficManager::SpawnCarsTraffic, float(eng::Random::Range(4, 10)));
}

void TrafficManager::SpawnHuman() {
  constexpr std::string_view kWhere = "TrafficManager::SpawnHumanTraffic";
  // Empty lists would leave nothing to draw from: logged once, and no pedestrian.
  if (!RequireRef(*this, !humans.empty(), kWhere, "humans") ||
      !RequireRef(*this, humanWaypoints && !humanWaypoints->empty(), kWhere, "humanWaypoints")) {
    return;
  }
  const int pick = eng::Random::Range(0, int(humans.size()));
  // The spawn point comes from the route itself, so a pedestrian may appear at any of its points.
  const int point = eng::Random::Range(0, int(humanWaypoints->size()));
  HumanTraffic* model = Entry(*this, humans, pick, kWhere, "humans");
  eng::Transform* at = Entry(*this, *humanWaypoints, point, kWhere, "humanWaypoints");
  if (!model || !at) return;
  eng::SceneObject* clone = eng::Clone(
      *model->gameObject(), {.parent = spawnParent.Get(), .position = at->position(), .rotation = eng::IdentityQuat()});
  HumanTraffic* human = clone ? clone->GetComponent<HumanTraffic>() : nullptr;
  if (!human) return;
  human->waypoints = humanWaypoints;
  human->TM = this;
  // Every pedestrian walks this one list, so the shuffle reorders the route of those already walking.
  Vesk::Data::ShuffleList(*humanWaypoints);
  // Counted last, so a clone that failed or lacks the component takes no place under the limit.
  ++currentPublic;
}

void TrafficManager::SpawnCar() {
  constexpr std::string_view kWhere = "TrafficManager::SpawnCarsTraffic";
  if (!RequireRef(*this, !cars.empty(), kWhere, "cars") ||
      !RequireRef(*this, !waypointsSets.empty(), kWhere, "waypointsSets")) {
    return;
  }
  const int pick = eng::Random::Range(0, int(cars.size()));
  const int route = eng::Random::Range(0, int(waypointsSets.size()));
  CarMover* model = Entry(*this, cars, pick, kWhere, "cars");
  const auto& points = waypointsSets[size_t(route)].waypoint;
  // The name is for the log only: for route 2 a missing start is reported as
  // waypointsSets[2].waypoint[0].
  const std::string routeName = "waypointsSets[" + std::to_string(route) + "].waypoint";
  // Emptiness is tested before entry 0 is read; an empty route gives a null start and no car.
  eng::Transform* start = RequireRef(*this, !points.empty(), kWhere, routeName) ? Entry(*this, points, 0, kWhere, routeName)
                                                                                : nullptr;
  if (!model || !start) return;
  eng::SceneObject* clone = eng::Clone(
      *model->gameObject(), {.parent = spawnCarParent.Get(), .position = start->position(), .rotation = eng::IdentityQuat()});
  CarMover* car = clone ? clone->GetComponent<CarMover>() : nullptr;
  if (!car) return;
  // This copies the list, so each car keeps its own route, unlike the pedestrians, who share
  // theirs.
  car->waypoints = points;
  car->TM = this;
  ++currentTraffic;
}

// The member pointer selects the count, currentTraffic for cars and currentPublic for pedestrians.
// A car whose time is up lowers it from 10 to 9 in OnDes; its OnDestroy half a second later finds
// the slot freed and leaves the 9.
void TrafficSlot::Free(const eng::Component& owner, const eng::Ref<TrafficManager>& manager,
                       int TrafficManager::*count, std::string_view where, bool quiet) {
  if (isFreed) return;
  // Marked before the manager is looked at, so a slot without a manager is used up too and a later
  // call does not report it again.
  isFreed = true;
  // The quiet form serves OnDestroy, where the manager may already be gone.
  if (quiet && !manager) return;
  if (RequireRef(owner, manager, where, "TM")) --(manager.Get()->*count);
}
