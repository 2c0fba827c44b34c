#pragma once
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace eng {

class NavMeshSystem;

/// A character that walks the navigation mesh in the world's NavMeshSystem
/// crowd. It moves its object's world position (y on the mesh surface plus
/// baseOffset), never its rotation. A position written to the transform by
/// other code (a spawn, a snap onto a seat) is adopted: the agent goes on from
/// the nearest mesh point. It joins the crowd when enabled (once the mesh
/// exists) and leaves it when disabled or destroyed. Without a destination,
/// at speed 0 or stopped it holds its place: it neither moves nor is pushed,
/// and the others walk round it.
class NavMeshAgent final : public Component {
 public:
  NavMeshAgent() = default;
  /// Copies the configuration; the destination and the crowd place stay with the original.
  NavMeshAgent(const NavMeshAgent& other);

  float speed = 3.5f;          ///< top speed, units/s; 0 stops at once and holds the place
  float acceleration = 8;      ///< units/s²
  float angularSpeed = 120;    ///< degrees/s; kept for callers, the agent never turns its object
  float stoppingDistance = 0;  ///< stops this far (along the path) before the destination
  float radius = 0.35f;        ///< for avoidance between agents
  float height = 1.8f;
  float baseOffset = 0;    ///< the object's pivot stands this far above the mesh surface
  bool isStopped = false;  ///< true: stops at once and holds the place, keeping the destination

  /// Heads for the nearest mesh point to target. Setting the destination it
  /// already has does nothing, so callers may set it every step. False (and
  /// nothing changes) when no mesh point is near enough; before the mesh
  /// exists the point is kept and resolved when the agent joins.
  bool SetDestination(Vec3 target);
  /// The point being walked to (on the mesh once resolved); zero before any SetDestination.
  Vec3 destination() const { return destinationPoint; }
  /// Moves to the nearest mesh point to position at once (object included),
  /// keeping the destination. False when the agent is not on a mesh or no point is near.
  bool Warp(Vec3 position);

  /// The agent's actual velocity in the last update (zero while holding).
  Vec3 velocity() const;
  /// Distance along the path to the destination; 0 without one, infinity while the path is unknown.
  float remainingDistance() const;
  /// A destination is set and a path to it (or to the nearest reachable point) is known.
  bool hasPath() const;
  /// A destination is set but its path is still being searched (or the agent waits for the mesh).
  bool pathPending() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavMeshSystem;
  static NavMeshSystem* System();

  Vec3 requested{0};         ///< as given to SetDestination
  Vec3 destinationPoint{0};  ///< requested, resolved onto the mesh
  bool hasDestination = false;
  bool destinationChanged = false;  ///< the crowd has not been told yet
  int slot = -1;                    ///< place in the system's agent table, -1 when not registered
};

}  // namespace eng
