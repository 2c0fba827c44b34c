#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/EngineTypes.h"

namespace Vesk {
class GameManager;
}

namespace Vesk::AI {

enum class States : int32_t { Idle = 0, Patrolling = 1, Chase = 2, Sitting = 3, Conversation = 4 };

class IBehaviour {
 public:
  virtual ~IBehaviour() = default;
  virtual void Standing() = 0;
  virtual void Walking() = 0;
  virtual void Running() = 0;
  virtual void Sitting() = 0;
  virtual void Talking() = 0;
};

/// Points a walker visits in order.
using Waypoints = std::vector<eng::Ref<eng::Transform>>;

/// Base of every walking character: a five-state machine over a navigation
/// agent, a rigid body and an animator, one step per physics step. After each
/// step dis holds the distance to the waypoint being walked to (waiting) or
/// to target (not waiting). A reference a step needs and misses is logged
/// once and that part of the step is skipped.
class Ai_System : public eng::Component, public IBehaviour {
 public:
  States currentState = States::Idle;
  eng::Ref<eng::Rigidbody> m_Body;
  eng::Ref<eng::Animator> m_Anim;
  eng::Ref<eng::Collider> m_Collider;
  eng::Ref<eng::NavMeshAgent> m_Agent;
  /// Held by pointer so that walkers can share one list (the town's pedestrians
  /// do: assign the same pointer). Cloning a walker gives the clone a copy of its own.
  std::shared_ptr<Waypoints> waypoints = std::make_shared<Waypoints>();
  eng::Ref<eng::Transform> target;
  float walkingSpeed = 2.2f;
  float runningSpeed = 3.5f;
  bool isAlive = false;
  bool waiting = true;
  float dis = 0;
  bool isSitting = false;

  /// Starts the start-up routine: components taken from the own object, the
  /// game manager awaited a second at a time, then Patrolling.
  void OnStart() override;
  /// The current state's action, then dis; nothing before start-up.
  void OnPhysicsStep() override;
  /// Agent speed 0, body kinematic, "Idle".
  void Standing() override;
  /// Walks the waypoints in order, looping; the next one once dis < 1.
  void Walking() override;
  /// Runs to target at runningSpeed.
  void Running() override;
  /// Once per entry: holds still and jumps onto waypoint 0 with its rotation.
  void Sitting() override;
  void Talking() override;
  /// Turns towards the agent's velocity (when its squared length exceeds 0.1) by Δt × 1.5.
  void LookAt(eng::NavMeshAgent* _agent);

 protected:
  Ai_System() = default;
  /// Copies every field; the waypoint list is copied, not shared.
  Ai_System(const Ai_System& other);
  eng::Ref<Vesk::GameManager> GM;

 private:
  eng::Routine StartUp();
  void SetAnimation(const std::string& _currentParameter);
  /// Waypoint index of the list, or null (logged once) when the list has no point there.
  eng::Transform* WaypointAt(int index, std::string_view where);
  /// The agent's destination (when one is given) and speed, and the body's kinematic flag.
  void Steer(const eng::Transform* destination, float speed, bool kinematic, std::string_view where);
  size_t WaypointCount() const { return waypoints ? waypoints->size() : 0; }

  int indexWaypoint = 0;
};

}  // namespace Vesk::AI
