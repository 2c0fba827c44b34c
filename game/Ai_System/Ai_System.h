#pragma once
#include <string>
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

/// Base of every walking character: a five-state machine over a navigation
/// agent, a rigid body and an animator, one step per physics step.
class Ai_System : public eng::Component, public IBehaviour {
 public:
  States currentState = States::Idle;
  eng::Ref<eng::Rigidbody> m_Body;
  eng::Ref<eng::Animator> m_Anim;
  eng::Ref<eng::Collider> m_Collider;
  eng::Ref<eng::NavMeshAgent> m_Agent;
  std::vector<eng::Ref<eng::Transform>> waypoints;
  eng::Ref<eng::Transform> target;
  float walkingSpeed = 2.2f;
  float runningSpeed = 3.5f;
  bool isAlive = false;
  bool waiting = true;
  float dis = 0;
  bool isSitting = false;

  void OnStart() override;
  void OnPhysicsStep() override;
  void Standing() override;
  void Walking() override;
  void Running() override;
  void Sitting() override;
  void Talking() override;
  void LookAt(eng::NavMeshAgent* _agent);

 protected:
  Ai_System() = default;
  Ai_System(const Ai_System&) = default;
  eng::Ref<Vesk::GameManager> GM;

 private:
  eng::Routine StartUp();
  void SetAnimation(const std::string& _currentParameter);
  int indexWaypoint = 0;
};

}  // namespace Vesk::AI
