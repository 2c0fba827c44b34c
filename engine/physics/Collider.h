#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Bounds.h"

namespace eng {

class Rigidbody;
class PhysicsScene;
struct ColliderRuntime;
struct ColliderShape;

/// Base of every collider. A collider takes part in queries, contacts and
/// trigger events while it is enabled, its object is active in the hierarchy
/// and its object's lossy scale is non-zero on every axis; it follows its
/// object's world pose, adopted at the next physics step. It belongs to the
/// nearest enabled Rigidbody on its object or an ancestor (static otherwise).
/// Copies carry the configuration only.
class Collider : public Component {
 public:
  Collider();
  Collider(const Collider& other);
  ~Collider() override;

  bool isTrigger() const { return trigger; }
  /// A trigger reports overlaps instead of colliding.
  void SetTrigger(bool value);
  /// The body this collider belongs to; null when static or not taking part.
  Rigidbody* attachedRigidbody() const;
  /// World bounds of the shape at its last synchronised pose; empty when not taking part.
  Bounds bounds() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// Sets a shape setting; the shape is rebuilt at once.
  template <class T>
  void Configure(T& field, T value) {
    field = value;
    ConfigurationChanged();
  }

 private:
  friend class PhysicsScene;
  friend class TriggerTracker;
  friend class CharacterController;
  void ConfigurationChanged();
  /// The shape at the given world scale, null when it cannot be built (logged by the collider).
  virtual std::unique_ptr<ColliderShape> BuildShape(Vec3 scale) const = 0;
  /// Controllers stay upright, never join a body and count as a body themselves.
  virtual bool IsController() const { return false; }

  bool trigger = false;
  std::unique_ptr<ColliderRuntime> runtime;
};

}  // namespace eng
