/*
 * Drives a character as a state machine stepped with physics: each step runs the behaviour of
 * currentState and then measures dis, which the next walking step reads to detect arrival. The
 * behaviours share helpers that steer the agent and body, pick the animation and look up
 * waypoints. isSitting records that the snap to the seat is done; standing, walking and running
 * clear it, so sitting down again snaps anew.
 */
#include "game/Ai_System/Ai_System.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/SceneRefs.h"

namespace Vesk::AI {

// Each copy gets its own waypoint list, empty if the source has none; a shared list would let one
// character's seat change reach the others. A new member must be added here by hand to be copied.
Ai_System::Ai_System(const Ai_System& other)
    : eng::Component(other),
      currentState(other.currentState),
      m_Body(other.m_Body),
      m_Anim(other.m_Anim),
      m_Collider(other.m_Collider),
      m_Agent(other.m_Agent),
      waypoints(std::make_shared<Waypoints>(other.waypoints ? *other.waypoints : Waypoints{})),
      target(other.target),
      walkingSpeed(other.walkingSpeed),
      runningSpeed(other.runningSpeed),
      isAlive(other.isAlive),
      waiting(other.waiting),
      dis(other.dis),
      isSitting(other.isSitting),
      GM(other.GM),
      indexWaypoint(other.indexWaypoint) {}

void Ai_System::OnStart() { StartRoutine(StartUp()); }

eng::Routine Ai_System::StartUp() {
  isAlive = true;
  eng::SceneObject* self = gameObject();
  if (!m_Body) m_Body = self->GetComponent<eng::Rigidbody>();
  if (!m_Anim) m_Anim = self->GetComponent<eng::Animator>();
  if (!m_Agent) m_Agent = self->GetComponent<eng::NavMeshAgent>();
  if (!m_Collider) m_Collider = self->GetComponent<eng::Collider>();
  while (!GM) {
    GM = GameManager::instance;
    co_await Data::wait1;
  }
  // Set after the wait, so it replaces whatever state was chosen meanwhile.
  currentState = States::Patrolling;
}

void Ai_System::OnPhysicsStep() {
  if (!isAlive) return;
  switch (currentState) {
    case States::Idle: Standing(); break;
    case States::Patrolling: Walking(); break;
    case States::Chase: Running(); break;
    case States::Sitting: Sitting(); break;
    case States::Conversation: Talking(); break;
  }
  constexpr std::string_view where = "Ai_System::OnPhysicsStep";
  const eng::Transform* heading = nullptr;
  // While waiting, dis is the distance to the current waypoint, otherwise to target. If that is
  // missing, dis keeps its last value.
  if (waiting) {
    heading = WaypointAt(indexWaypoint, where);
  } else if (RequireRef(*this, target, where, "target")) {
    heading = target.Get();
  }
  if (heading) dis = eng::Distance(transform()->position(), heading->position());
}

void Ai_System::Standing() {
  Steer(nullptr, 0, true, "Ai_System::Standing");
  SetAnimation("Idle");
  isSitting = false;
}

void Ai_System::Walking() {
  constexpr std::string_view where = "Ai_System::Walking";
  size_t count = WaypointCount();
  if (count > 0) {
    if (eng::Transform* point = WaypointAt(indexWaypoint, where)) {
      Steer(point, walkingSpeed, false, where);
      LookAt(m_Agent.Get());
      SetAnimation("Walking");
      // The index wraps: with 3 waypoints 2 goes to 0, and with a single one it stays 0.
      if (dis < 1.0f) indexWaypoint = int((size_t(indexWaypoint) + 1) % count);
    }
  }
  isSitting = false;
}

void Ai_System::Running() {
  constexpr std::string_view where = "Ai_System::Running";
  // Without a target the agent keeps its previous destination and speed, while the turning and
  // animation below still run.
  if (RequireRef(*this, target, where, "target")) Steer(target.Get(), runningSpeed, false, where);
  LookAt(m_Agent.Get());
  SetAnimation("Running");
  isSitting = false;
}

void Ai_System::Sitting() {
  if (isSitting) return;
  // Without a seat the snap waits (isSitting stays false) so that a later seat is taken.
  eng::Transform* seat = WaypointAt(0, "Ai_System::Sitting");
  if (!seat) return;
  isSitting = true;
  Steer(nullptr, 0, true, "Ai_System::Sitting");
  SetAnimation("Sitting");
  transform()->SetPositionAndRotation(seat->position(), seat->rotation());
}

void Ai_System::Talking() {}

void Ai_System::LookAt(eng::NavMeshAgent* _agent) {
  if (!_agent) return;
  eng::Vec3 v = _agent->velocity();
  // Compares the squared speed, so below about 0.32 units per second the heading is kept. This
  // also keeps a zero vector out of normalize.
  if (glm::dot(v, v) <= 0.1f) return;
  eng::Transform* t = transform();
  eng::Quat look = eng::LookRotation(glm::normalize(v), eng::Vectors::Up);
  // Turns by a fraction of the remaining angle: a DeltaTime of 0.02 gives 0.03 per call.
  t->SetRotation(eng::Slerp(t->rotation(), look, eng::Time::DeltaTime() * 1.5f));
}

// Leaves the named bool as the one that is true and clears the other bools; parameters of other
// types are untouched. A name that matches no bool clears them all.
void Ai_System::SetAnimation(const std::string& _currentParameter) {
  if (!RequireRef(*this, m_Anim, "Ai_System::SetAnimation", "m_Anim")) return;
  eng::Animator& anim = *m_Anim;
  if (anim.parameterCount() == 0) return;
  for (const eng::AnimatorParameter& p : anim.parameters()) {
    if (p.type != eng::AnimatorParameterType::Bool) continue;
    if (p.name == _currentParameter) {
      if (!anim.GetBool(p.name)) anim.SetBool(p.name, true);
    } else {
      anim.SetBool(p.name, false);
    }
  }
}

eng::Transform* Ai_System::WaypointAt(int index, std::string_view where) {
  // The sign is tested before the cast, which would turn a negative index into a huge one. An
  // entry in range can still be empty and gives null too.
  eng::Transform* point = index >= 0 && size_t(index) < WaypointCount() ? (*waypoints)[size_t(index)].Get() : nullptr;
  RequireRef(*this, point != nullptr, where, "waypoints[" + std::to_string(index) + "]");
  return point;
}

// A null destination leaves the agent's previous one in place, so callers that stop pass speed 0
// with it. Agent and body are checked separately: lacking one does not keep the other from being
// set.
void Ai_System::Steer(const eng::Transform* destination, float speed, bool kinematic, std::string_view where) {
  if (RequireRef(*this, m_Agent, where, "m_Agent")) {
    if (destination) m_Agent->SetDestination(destination->position());
    m_Agent->speed = speed;
  }
  // Switching stops the body, so only a change is passed on.
  if (RequireRef(*this, m_Body, where, "m_Body") && m_Body->isKinematic() != kinematic) m_Body->SetKinematic(kinematic);
}

}  // namespace Vesk::AI
