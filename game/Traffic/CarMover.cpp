/*
 * Drives a car along its waypoints and ends its life. Each physics step steers, moves and turns
 * the wheels, in that order, because the wheels use the speed that the move has just stored. The
 * end of the route, the lifetime timer and an outside destruction all release the same slot.
 */
#include "game/Traffic/CarMover.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/Scripts/Managers/SceneRefs.h"

using Vesk::RequireRef;

void CarMover::OnStart() {
  rb = gameObject()->GetComponent<eng::Rigidbody>();
  if (waypoints.empty()) {
    eng::Log::Error(" ----- Waypoints not assigned! ----- ");
    SetEnabled(false);
  }
  Invoke(&CarMover::OnDes, 25);
}

void CarMover::OnPhysicsStep() {
  constexpr std::string_view kWhere = "CarMover::OnPhysicsStep";
  // After the last point the index equals the size, so a further step must not read the list.
  if (currentWaypointIndex >= int(waypoints.size())) return;
  eng::Transform* point = waypoints[size_t(currentWaypointIndex)].Get();
  if (!RequireRef(*this, point != nullptr, kWhere, "waypoints[" + std::to_string(currentWaypointIndex) + "]") ||
      !RequireRef(*this, rb, kWhere, "rb")) {
    return;
  }
  const float dt = eng::Time::DeltaTime();
  eng::Transform* self = transform();
  // The height is dropped after normalizing, so the car stays level on its way to a higher or
  // lower point.
  eng::Vec3 heading = eng::Normalize(point->position() - self->position());
  heading.y = 0;
  const eng::Quat rotation = eng::Slerp(self->rotation(), eng::LookRotation(heading), turnSpeed * dt);
  rb->MoveRotation(rotation);
  if (pathClear) {
    // The step follows the rotation just computed, not the point itself, so the car drives a
    // curve. With moveSpeed 10 and a dt of 0.02 it is 0.2 long, and currentSpeed becomes 10.
    const eng::Vec3 step = rotation * eng::Vectors::Forward * (moveSpeed * dt);
    rb->MovePosition(rb->position() + step);
    currentSpeed = glm::length(step) / dt;
  }
  // The index advances only within the threshold, as the right side is evaluated only then. On a
  // route of three points the third raises it to 3, which ends the drive.
  if (eng::Distance(self->position(), point->position()) < waypointReachThreshold &&
      ++currentWaypointIndex >= int(waypoints.size())) {
    slot.Free(*this, TM, &TrafficManager::currentTraffic, kWhere);
    eng::Destroy(gameObject());
    return;
  }
  RotateWheels();
}

void CarMover::RotateWheels() {
  if (!pathClear) return;
  // A speed of 10, the multiplier 360 and a dt of 0.02 give 72 degrees.
  const float degrees = currentSpeed * wheelRotationSpeedMultiplier * eng::Time::DeltaTime();
  for (const auto* wheel : {&frontLeftWheel, &frontRightWheel, &rearLeftWheel, &rearRightWheel}) {
    if (eng::Transform* t = wheel->Get()) t->Rotate(eng::Vectors::Right, degrees);
  }
}

void CarMover::OnDes() {
  // The slot is freed before the delay, so a new car may be spawned while this one is still there.
  slot.Free(*this, TM, &TrafficManager::currentTraffic, "CarMover::OnDes");
  eng::Destroy(gameObject(), 0.5f);
}

void CarMover::OnDestroy() { slot.Free(*this, TM, &TrafficManager::currentTraffic, "CarMover::OnDestroy", true); }
