/*
 * Keeps the pointer to the one current world and answers lookups over its objects. The constructor
 * sets the pointer and the destructor clears it last, so code reached during teardown can still
 * call Current(). Lookups scan the object list in order and skip destroyed entries.
 */
#include "engine/core/World.h"

#include <cassert>
#include <functional>

#include "engine/core/Log.h"

namespace eng {

// The world itself: which one is current, the queries over its objects, and the facades.

namespace {
World* gCurrent = nullptr;
}

World::World(WorldSettings s) : settingsValue(s) {
  assert(!gCurrent && "one world at a time");
  gCurrent = this;
  clockState.fixedDeltaTime = s.fixedDeltaTime;
  // Must come first: the kept scene has id 0 and sits at index 0, while Default takes id 1 and
  // becomes active.
  scenes.push_back({0, "KeptAcrossLoads"});
  // Objects made before any scene is loaded (tests, tools) go to a default scene.
  scenes.push_back({nextSceneId++, "Default"});
  activeSceneId = scenes.back().id;
}

World::~World() {
  // Runs from the last scene down, so the kept objects go after those of the other scenes.
  for (size_t i = scenes.size(); i-- > 0;) DestroySceneNow(scenes[i].id);
  for (auto& r : routines) {
    // The world owns the handles that routines released to it, so coroutines still listed are
    // destroyed here.
    if (r.handle) r.handle.destroy();
  }
  routines.clear();
  systems.clear();
  gCurrent = nullptr;
}

World& World::Current() {
  assert(gCurrent && "no world");
  return *gCurrent;
}

bool World::HasCurrent() { return gCurrent != nullptr; }

void World::KeepAcrossLoads(SceneObject* object) {
  if (!object || !object->IsAlive()) return;
  if (object->transform()->parent()) {
    Log::Warning("World::KeepAcrossLoads: only root objects can be kept, " + object->name);
    return;
  }
  // The scene id is stored on each object, so the whole subtree has to be changed, not just the
  // root.
  std::function<void(SceneObject*)> move = [&](SceneObject* o) {
    o->sceneId = 0;
    for (auto& k : o->transform()->children) {
      if (Transform* t = k.Get()) move(t->gameObject());
    }
  };
  move(object);
}

std::vector<SceneObject*> World::RootObjects(int sceneId) const {
  std::vector<SceneObject*> out;
  for (auto& o : objects) {
    if (o->IsAlive() && o->sceneId == sceneId && !o->transform()->parent()) out.push_back(o.get());
  }
  return out;
}

// Inactive objects are skipped, and with several matches the one earliest in the list is returned.
SceneObject* World::FindWithTag(std::string_view tag) const {
  for (auto& o : objects) {
    if (o->IsAlive() && o->activeInHierarchy() && o->tag == tag) return o.get();
  }
  return nullptr;
}

SceneObject* World::FindObject(std::string_view name) const {
  for (auto& o : objects) {
    if (o->IsAlive() && o->activeInHierarchy() && o->name == name) return o.get();
  }
  return nullptr;
}

void Destroy(Object* object, float delay) { World::Current().Destroy(object, delay); }
SceneObject* Clone(const SceneObject& original, const CloneOptions& options) {
  return World::Current().Clone(original, options);
}
SceneObject* CreateObject(std::string name) { return World::Current().CreateObject(std::move(name)); }

}  // namespace eng
