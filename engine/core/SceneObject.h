#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

/// A named object in a scene: a transform, components, a tag, a layer and an
/// active flag. Owned by the world; code holds Ref<SceneObject>.
class SceneObject final : public Object {
 public:
  explicit SceneObject(std::string name);
  ~SceneObject() override;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform* transform() const { return transformPtr; }
  bool activeSelf() const { return activeSelfFlag; }
  bool activeInHierarchy() const { return activeInHierarchyFlag; }
  /// Runs OnEnable/OnDisable on the subtree as active-in-hierarchy changes.
  void SetActive(bool value);
  bool CompareTag(std::string_view t) const { return tag == t; }
  int SceneId() const { return sceneId; }

  /// Adds a component; while a scene is being built its steps wait for the build to end.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    c->cloneFn = &detail::CloneAs<T>;
    c->stepMask = detail::StepMaskOf<T>();
    c->stepOrder = detail::StepOrderOf<T>();
    Attach(std::move(c));
    return raw;
  }

  /// First live component of type T (or implementing T), null if none.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components) {
      if (!c->IsAlive()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components) {
      if (!c->IsAlive()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  /// This object first, then descendants depth-first; inactive ones only if asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitSubtree(includeInactive, [&](const SceneObject& o) {
      if (!found) found = o.GetComponent<T>();
      return !found;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitSubtree(includeInactive, [&](const SceneObject& o) {
      auto v = o.GetComponents<T>();
      out.insert(out.end(), v.begin(), v.end());
      return true;
    });
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (Transform* t = transform(); t; t = t->parent()) {
      if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& AllComponents() const { return components; }

 private:
  friend class World;
  friend class Transform;
  void Attach(std::unique_ptr<Component> c);
  template <class F>
  void VisitSubtree(bool includeInactive, F&& f) const;
  void RefreshActiveInHierarchy();

  std::vector<std::unique_ptr<Component>> components;
  Transform* transformPtr = nullptr;
  bool activeSelfFlag = true;
  bool activeInHierarchyFlag = true;
  int sceneId = 0;
};

template <class F>
void SceneObject::VisitSubtree(bool includeInactive, F&& f) const {
  // Depth-first with an explicit stack: a recursive template would instantiate without end.
  std::vector<const SceneObject*> stack{this};
  while (!stack.empty()) {
    const SceneObject* o = stack.back();
    stack.pop_back();
    if (!includeInactive && !o->activeInHierarchyFlag) continue;
    if (!f(*o)) return;
    for (int i = o->transformPtr->childCount(); i-- > 0;) {
      if (Transform* child = o->transformPtr->GetChild(i)) stack.push_back(child->gameObject());
    }
  }
}

/// Whether the path names the object: "A/B/C" is an object named C whose parent is
/// named B, whose parent is named A; a plain name only asks for the object's own.
bool MatchesPath(const SceneObject& object, std::string_view path);

}  // namespace eng
