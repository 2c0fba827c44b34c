/*
 * Keeps a body's settings in the component and its simulated state in runtime, which is null
 * outside a scene. Setters store the value first and then have the scene apply it to a live body,
 * so settings made earlier are kept for when it joins.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace eng {

Rigidbody::Rigidbody() = default;

Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      massValue(other.massValue),
      gravity(other.gravity),
      kinematic(other.kinematic),
      freezeRotationValue(other.freezeRotationValue) {}

Rigidbody::~Rigidbody() {
  if (runtime) runtime->scene->Remove(*this);
}

void Rigidbody::OnEnable() {
  if (PhysicsScene* scene = PhysicsScene::Current()) scene->Add(*this);
}

void Rigidbody::OnDisable() {
  if (runtime) runtime->scene->Remove(*this);
}

void Rigidbody::SetMass(float value) {
  // The floor keeps the mass above zero, which Bullet would take to mean a static body.
  massValue = std::max(value, 1e-7f);
  if (runtime) runtime->scene->ApplySettings(*this);
}

void Rigidbody::SetUseGravity(bool value) {
  gravity = value;
  if (runtime) runtime->scene->ApplySettings(*this);
}

void Rigidbody::SetKinematic(bool value) {
  kinematic = value;
  if (runtime) runtime->scene->ApplySettings(*this);
}

void Rigidbody::SetFreezeRotation(bool value) {
  freezeRotationValue = value;
  if (runtime) runtime->scene->ApplySettings(*this);
}

Vec3 Rigidbody::velocity() const { return runtime ? ToVec(runtime->body->getLinearVelocity()) : Vec3(0); }

void Rigidbody::SetVelocity(Vec3 value) {
  // Outside a scene the value is dropped, not remembered for a later enable.
  if (!runtime || runtime->kinematic) return;
  runtime->body->setLinearVelocity(ToBt(value));
  // Bullet does not wake a sleeping body when its velocity is set, so without this it could stay
  // still.
  runtime->body->activate(true);
}

Vec3 Rigidbody::position() const {
  return runtime ? ToVec(runtime->body->getWorldTransform().getOrigin()) : transform()->position();
}

Quat Rigidbody::rotation() const {
  return runtime ? ToQuat(runtime->body->getWorldTransform().getRotation()) : transform()->rotation();
}

void Rigidbody::MovePosition(Vec3 target) {
  // Only records the target; a second call before the next step replaces the first.
  if (runtime) runtime->movePosition = target;
}

void Rigidbody::MoveRotation(Quat target) {
  if (runtime) runtime->moveRotation = target;
}

}  // namespace eng
