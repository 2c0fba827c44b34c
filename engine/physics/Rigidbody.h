#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace eng {

class PhysicsScene;
struct BodyRuntime;

/// A simulated body made of the colliders on its object and on descendants
/// without a body of their own. Dynamic bodies are moved by the simulation
/// and written back to the transform after each physics step; kinematic ones
/// follow their transform and MovePosition/MoveRotation. A transform pose
/// written by other code is adopted (a teleport) at the next step. The centre
/// of mass is the object's origin. Copies carry the configuration only.
class Rigidbody final : public Component {
 public:
  Rigidbody();
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  float mass() const { return massValue; }
  /// Values below 1e-7 are raised to it.
  void SetMass(float value);
  bool useGravity() const { return gravity; }
  void SetUseGravity(bool value);
  bool isKinematic() const { return kinematic; }
  /// Switching stops the body; it takes effect at once.
  void SetKinematic(bool value);
  /// Keeps the body from turning under contacts.
  bool freezeRotation() const { return freezeRotationValue; }
  void SetFreezeRotation(bool value);

  /// World velocity in units per second (for kinematic bodies, the one of their last move).
  Vec3 velocity() const;
  /// Sets the velocity of a dynamic body; ignored for kinematic ones.
  void SetVelocity(Vec3 value);
  /// The body's pose in the simulation (its transform's while not taking part).
  Vec3 position() const;
  Quat rotation() const;
  /// Moves the body in the next physics step: kinematic bodies sweep there
  /// (pushing dynamic ones), dynamic bodies are placed there. Ignored while
  /// the body does not take part.
  void MovePosition(Vec3 target);
  void MoveRotation(Quat target);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsScene;
  float massValue = 1.0f;
  bool gravity = true;
  bool kinematic = false;
  bool freezeRotationValue = false;
  std::unique_ptr<BodyRuntime> runtime;
};

}  // namespace eng
