/*
 * Builds objects with their transform in place and hands later component and active-flag changes
 * to the current world.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/World.h"

namespace eng {

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {
  // The transform goes in directly, not through Attach, so OnComponentAttached is not called for
  // it here.
  auto t = std::make_unique<Transform>();
  t->owner = this;
  t->created = true;
  transformPtr = t.get();
  components.push_back(std::move(t));
}

SceneObject::~SceneObject() = default;

void SceneObject::Attach(std::unique_ptr<Component> c) {
  c->owner = this;
  Component* raw = c.get();
  components.push_back(std::move(c));
  World::Current().OnComponentAttached(raw);
}

void SceneObject::SetActive(bool value) {
  if (activeSelfFlag == value) return;
  activeSelfFlag = value;
  World::Current().RefreshSubtree(this);
}

void SceneObject::RefreshActiveInHierarchy() { World::Current().RefreshSubtree(this); }

// Works from the last name upward: "A/B/C" checks this object against C, its parent against B,
// then the next against A. Parents above A are not looked at.
bool MatchesPath(const SceneObject& object, std::string_view path) {
  const SceneObject* o = &object;
  while (true) {
    const size_t slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (!o || o->name != last) return false;
    if (slash == std::string_view::npos) return true;
    path = path.substr(0, slash);
    Transform* parent = o->transform()->parent();
    o = parent ? parent->gameObject() : nullptr;
  }
}

}  // namespace eng
