/*
 * Holds an agent's settings and destination, while the movement state is asked from NavMeshSystem
 * by slot. OnEnable obtains the slot and OnDisable gives it back; in between, the queries go to
 * the system, and without a slot they answer from local fields or with defaults.
 */
#include "engine/nav/NavMeshAgent.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSystem.h"

namespace eng {

// The slot stays -1 in the copy, so it cannot unregister or warp the original's place.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Component(other),
      speed(other.speed),
      acceleration(other.acceleration),
      angularSpeed(other.angularSpeed),
      stoppingDistance(other.stoppingDistance),
      radius(other.radius),
      height(other.height),
      baseOffset(other.baseOffset),
      isStopped(other.isStopped) {}

NavMeshSystem* NavMeshAgent::System() {
  return World::HasCurrent() ? World::Current().GetSystem<NavMeshSystem>() : nullptr;
}

bool NavMeshAgent::SetDestination(Vec3 target) {
  // Walkers set their destination on every physics step: the same point must cost nothing.
  if (hasDestination && target == requested) return true;
  Vec3 point = target;
  NavMeshSystem* nav = System();
  if (nav && nav->HasMesh()) {
    std::optional<Vec3> nearest = nav->NearestPoint(target);
    // Leaves before any field is written, so the earlier destination stays in force.
    if (!nearest) return false;
    point = *nearest;
  }
  // The raw target is kept beside the resolved point, because the early return compares raw
  // targets; a point off the mesh would never equal its resolved one.
  requested = target;
  destinationPoint = point;
  hasDestination = true;
  destinationChanged = true;
  return true;
}

bool NavMeshAgent::Warp(Vec3 position) {
  NavMeshSystem* nav = System();
  return nav && slot >= 0 && nav->Warp(slot, position);
}

Vec3 NavMeshAgent::velocity() const {
  NavMeshSystem* nav = System();
  return nav && slot >= 0 ? nav->Velocity(slot) : Vec3(0);
}

float NavMeshAgent::remainingDistance() const {
  NavMeshSystem* nav = System();
  if (nav && slot >= 0) return nav->RemainingDistance(slot);
  // Unregistered with a destination, the distance is unknown: infinity keeps callers from taking
  // it for an arrival.
  return hasDestination ? std::numeric_limits<float>::infinity() : 0.0f;
}

bool NavMeshAgent::hasPath() const {
  NavMeshSystem* nav = System();
  return nav && slot >= 0 && nav->HasPath(slot);
}

bool NavMeshAgent::pathPending() const {
  NavMeshSystem* nav = System();
  return nav && slot >= 0 ? nav->PathPending(slot) : hasDestination;
}

void NavMeshAgent::OnEnable() {
  NavMeshSystem* nav = System();
  if (!nav) {
    Log::Warning("NavMeshAgent::OnEnable: no NavMeshSystem in the world, " + name());
    return;
  }
  slot = nav->Register(*this);
}

void NavMeshAgent::OnDisable() {
  if (slot < 0) return;
  if (NavMeshSystem* nav = System()) nav->Unregister(slot);
  // Reset even when the system is gone, so that later queries do not use a stale slot.
  slot = -1;
}

}  // namespace eng
