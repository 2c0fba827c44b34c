#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace eng {

/// Pose of a scene object relative to its parent, and its place in the
/// hierarchy. Every scene object has exactly one, made with it.
class Transform final : public Component {
 public:
  Transform() = default;
  Transform(const Transform& other);

  Vec3 localPosition() const { return localPos; }
  Quat localRotation() const { return localRot; }
  Vec3 localScale() const { return localScl; }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(Quat q);
  void SetLocalScale(Vec3 s);
  Vec3 localEulerAngles() const { return EulerAngles(localRot); }
  void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Euler(e)); }

  Vec3 position() const;
  Quat rotation() const;
  /// World scale ignoring rotation skew (the product of the local scales).
  Vec3 lossyScale() const;
  void SetPosition(Vec3 p);
  void SetRotation(Quat q);
  void SetPositionAndRotation(Vec3 p, Quat q);
  Vec3 eulerAngles() const { return EulerAngles(rotation()); }
  void SetEulerAngles(Vec3 e) { SetRotation(Euler(e)); }

  Vec3 right() const { return rotation() * Vectors::Right; }
  Vec3 up() const { return rotation() * Vectors::Up; }
  Vec3 forward() const { return rotation() * Vectors::Forward; }

  Mat4 LocalToWorld() const;
  Mat4 WorldToLocal() const;
  Vec3 TransformPoint(Vec3 p) const;
  Vec3 InverseTransformPoint(Vec3 p) const;
  Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
  Vec3 InverseTransformDirection(Vec3 d) const { return glm::inverse(rotation()) * d; }
  /// Turns about an axis given in world space.
  void RotateAround(Vec3 axis, float degrees);
  /// Turns about the object's own axis (local space).
  void Rotate(Vec3 localAxis, float degrees);
  void LookAt(Vec3 worldPoint, Vec3 worldUp = Vectors::Up);

  Transform* parent() const { return parentRef.Get(); }
  /// Reparents; by default the world pose is kept. Null makes it a root.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return int(children.size()); }
  /// Child by index, null when out of range.
  Transform* GetChild(int index) const;
  /// Descendant by name or by path "a/b/c" of child names; null when absent.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  bool IsChildOf(const Transform* ancestor) const;
  Transform* root();

  /// Increases whenever this pose or an ancestor's changes (for physics sync).
  uint64_t PoseVersion() const;

 private:
  friend class SceneObject;
  friend class World;
  /// A new stamp from the one counter: a local increment could meet a stamp another
  /// transform takes later, and a move right after would then not show.
  void Touch();
  void DetachFromParent();

  Vec3 localPos{0, 0, 0};
  Quat localRot{1, 0, 0, 0};
  Vec3 localScl{1, 1, 1};
  Ref<Transform> parentRef;
  std::vector<Ref<Transform>> children;
  uint64_t version = 1;
};

}  // namespace eng
