#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/EngineTypes.h"
#include "game/Traffic/TrafficManager.h"

/// A car that drives its route by rigid-body moves, one move per physics step: it turns
/// towards the current point, moves forward while its path is clear, takes the next point
/// within waypointReachThreshold, and goes at the end of its route or 25 s (plus 0.5 s)
/// after it starts, whichever comes first, freeing its slot in TM once.
class CarMover : public eng::Component {
 public:
  std::vector<eng::Ref<eng::Transform>> waypoints;
  float moveSpeed = 10;
  float turnSpeed = 5;
  float waypointReachThreshold = 1;
  eng::Ref<eng::Transform> frontLeftWheel;
  eng::Ref<eng::Transform> frontRightWheel;
  eng::Ref<eng::Transform> rearLeftWheel;
  eng::Ref<eng::Transform> rearRightWheel;
  float wheelRotationSpeedMultiplier = 360;
  eng::Ref<TrafficManager> TM;
  /// False while a player or a car is in the front trigger.
  bool pathClear = true;

  /// Takes the body, stops driving without a route (logged), schedules OnDes after 25 s.
  void OnStart() override;
  /// One driving move towards the current point.
  void OnPhysicsStep() override;
  /// A car destroyed by anything else still gives its slot back.
  void OnDestroy() override;
  /// End of the lifetime: the slot freed, the car destroyed 0.5 s later.
  void OnDes();
  /// While the path is clear, every set wheel turns about its x axis by the distance driven.
  void RotateWheels();

 private:
  int currentWaypointIndex = 0;
  eng::Ref<eng::Rigidbody> rb;
  float currentSpeed = 0;
  TrafficSlot slot;
};
