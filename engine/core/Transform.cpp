/*
 * Stores each pose relative to its parent and works out world values on demand by walking up the
 * parents, with nothing cached. The world setters convert into the parent's space and end in the
 * local setters, which stamp a new version. Parent and child hold weak refs to each other, and
 * SetParent changes both sides together.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace eng {

namespace {
uint64_t& PoseCounter() {
  static uint64_t counter = 1;
  return counter;
}
}  // namespace

void Transform::Touch() { version = ++PoseCounter(); }

// Copies only the local pose; the parent, the children and the version keep their defaults, so a
// copy starts outside the hierarchy.
Transform::Transform(const Transform& other)
    : Component(other), localPos(other.localPos), localRot(other.localRot), localScl(other.localScl) {}

void Transform::SetLocalPosition(Vec3 p) {
  localPos = p;
  Touch();
}
void Transform::SetLocalRotation(Quat q) {
  localRot = glm::normalize(q);
  Touch();
}
void Transform::SetLocalScale(Vec3 s) {
  localScl = s;
  Touch();
}

// The highest stamp on the way to the root: with 5 here and 9 on the parent the result is 9, so a
// moved parent shows in its children without touching them.
uint64_t Transform::PoseVersion() const {
  uint64_t v = version;
  for (Transform* p = parent(); p; p = p->parent()) v = std::max(v, p->version);
  return v;
}

Mat4 Transform::LocalToWorld() const {
  // Applied right to left: scale, then rotation, then translation.
  Mat4 local = glm::translate(Mat4(1), localPos) * glm::mat4_cast(localRot) * glm::scale(Mat4(1), localScl);
  Transform* p = parent();
  return p ? p->LocalToWorld() * local : local;
}

Mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vec3 Transform::position() const {
  // The object's own rotation and scale do not move its origin, so only the parent's matrix is
  // needed.
  Transform* p = parent();
  return p ? p->TransformPoint(localPos) : localPos;
}

Quat Transform::rotation() const {
  Transform* p = parent();
  return p ? glm::normalize(p->rotation() * localRot) : localRot;
}

Vec3 Transform::lossyScale() const {
  Transform* p = parent();
  return p ? p->lossyScale() * localScl : localScl;
}

Vec3 Transform::TransformPoint(Vec3 pt) const { return Vec3(LocalToWorld() * Vec4(pt, 1)); }

Vec3 Transform::InverseTransformPoint(Vec3 pt) const { return Vec3(WorldToLocal() * Vec4(pt, 1)); }

void Transform::SetPosition(Vec3 p) {
  Transform* par = parent();
  SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quat q) {
  Transform* par = parent();
  // World rotation is parent * local, so the local one is inverse(parent) * world.
  SetLocalRotation(par ? glm::inverse(par->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
  SetPosition(p);
  SetRotation(q);
}

void Transform::RotateAround(Vec3 axis, float degrees) { SetRotation(AngleAxis(degrees, axis) * rotation()); }

void Transform::Rotate(Vec3 localAxis, float degrees) { SetLocalRotation(localRot * AngleAxis(degrees, localAxis)); }

void Transform::LookAt(Vec3 worldPoint, Vec3 worldUp) {
  Vec3 dir = worldPoint - position();
  // A target at the object's own position gives no direction, so the rotation is left as it is.
  if (glm::length(dir) > 1e-6f) SetRotation(LookRotation(dir, worldUp));
}

void Transform::DetachFromParent() {
  if (Transform* p = parent()) {
    // Entries of destroyed children are dropped on the same pass.
    std::erase_if(p->children, [this](const Ref<Transform>& c) { return c.Get() == this || !c.IsValid(); });
  }
  parentRef = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent()) return;
  // Walks up from the new parent; meeting this transform there would close a loop, and the walks
  // to the root would never end.
  for (Transform* t = newParent; t; t = t->parent()) {
    if (t == this) {
      Log::Warning("Transform::SetParent: a transform cannot become its own descendant, " + name());
      return;
    }
  }
  // The world pose has to be read before detaching, while the old parent still counts.
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  Vec3 worldScale = lossyScale();
  DetachFromParent();
  parentRef = newParent;
  if (newParent) newParent->children.push_back(Ref<Transform>(this));
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vec3 ps = newParent ? newParent->lossyScale() : Vec3(1);
    // World scale 6 under a parent scale of 2 gives local 3. A parent scale of 0 cannot be divided
    // out, so the world value is used as the local one.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
    SetLocalScale({safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
  }
  // Needed when the local pose is kept, since no setter has run then although the world pose may
  // differ. The fresh stamp also keeps PoseVersion rising when the old parent had a higher stamp
  // than the new one.
  Touch();
  // Active-in-hierarchy depends on the parents, so it may change with the new one.
  if (World::HasCurrent()) World::Current().RefreshSubtree(gameObject());
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= int(children.size())) return nullptr;
  return children[size_t(index)].Get();
}

// Tries each child with a matching name: if the first "a" has no "b" below it, "a/b" is still
// looked for under the next "a".
Transform* Transform::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& c : children) {
    Transform* t = c.Get();
    if (!t || t->gameObject()->name != head) continue;
    if (slash == std::string_view::npos) return t;
    if (Transform* found = t->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  Transform* p = parent();
  if (!p) return 0;
  for (size_t i = 0; i < p->children.size(); ++i) {
    // Entries of destroyed children count too, which keeps the index in line with GetChild.
    if (p->children[i].Get() == this) return int(i);
  }
  return 0;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent()) {
    if (t == ancestor) return true;
  }
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent()) t = t->parent();
  return t;
}

}  // namespace eng
