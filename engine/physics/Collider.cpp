/*
 * Colliders join the current PhysicsScene when enabled and leave it when disabled or destroyed.
 * While they are in it, runtime holds their scene state, so a null runtime means there is nothing
 * to remove, rebuild or report. Setters pass through Configure to ConfigurationChanged, which
 * rebuilds the shape only in that case.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/internal/PhysicsScene.h"

namespace eng {

Collider::Collider() = default;

Collider::Collider(const Collider& other) : Component(other), trigger(other.trigger) {}

Collider::~Collider() {
  if (runtime) runtime->scene->Remove(*this);
}

void Collider::OnEnable() {
  if (PhysicsScene* scene = PhysicsScene::Current()) scene->Add(*this);
}

void Collider::OnDisable() {
  if (runtime) runtime->scene->Remove(*this);
}

void Collider::SetTrigger(bool value) {
  if (trigger != value) Configure(trigger, value);
}

void Collider::ConfigurationChanged() {
  if (runtime) runtime->scene->Rebuild(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return runtime && runtime->body ? runtime->body->rigidbody : nullptr; }

Bounds Collider::bounds() const {
  if (!runtime || !runtime->inQuery) return {};
  btVector3 lo, hi;
  runtime->shape.shape->getAabb(runtime->query.getWorldTransform(), lo, hi);
  return {ToVec((lo + hi) * 0.5f), ToVec((hi - lo) * 0.5f)};
}

std::unique_ptr<btBoxShape> MakeBoxShape(Vec3 halfExtents) {
  auto box = std::make_unique<btBoxShape>(ToBt(halfExtents));
  // Bullet keeps a box's margin inside its faces; thin boxes need a thinner margin to keep their size.
  float thinnest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
  // A thinnest half extent of 0.02 caps the margin at 0.01; a margin already smaller stays.
  box->setMargin(std::min(box->getMargin(), thinnest * 0.5f));
  return box;
}

}  // namespace eng
