/*
 * Builds a scene by running its registered builder while buildingSceneId and buildCreated point at
 * it, so new objects land in that scene and their components are held back until FinishBuild.
 * Loads requested during a frame or a build wait in pendingLoads. Id 0 is set apart: UnloadScene
 * refuses it, and FindScene and LoadedScenes pass over it.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

// Scenes: builders by name, loading (single, additive, asynchronous) and unloading.

void World::RegisterScene(std::string name, SceneBuilder builder) { builders[std::move(name)] = std::move(builder); }

bool World::HasScene(std::string_view name) const { return builders.find(name) != builders.end(); }

bool World::LoadScene(const std::string& name, LoadMode mode) {
  if (!HasScene(name)) {
    Log::Error("World::LoadScene: unknown scene, " + name);
    return false;
  }
  // A true result means the load was accepted; in this branch the scene is not built yet when the
  // call returns.
  if (inFrame || buildCreated) {
    pendingLoads.push_back({name, mode, nullptr});
  } else {
    PerformLoad(name, mode);
  }
  return true;
}

std::shared_ptr<AsyncLoad> World::LoadSceneAsync(const std::string& name, LoadMode mode) {
  if (!HasScene(name)) {
    Log::Error("World::LoadSceneAsync: unknown scene, " + name);
    return nullptr;
  }
  // Shared between the caller, who can watch progress, and asyncLoads. Counting begins when a
  // frame next reaches AdvanceAsyncLoads.
  auto op = std::make_shared<AsyncLoad>();
  op->sceneName = name;
  op->mode = mode;
  asyncLoads.push_back(op);
  return op;
}

void World::AdvanceAsyncLoads() {
  for (auto& op : asyncLoads) {
    if (op->isDone) continue;
    op->framesLoading++;
    // With asyncLoadFrames at 2, progress reads 0.45 and then 0.9. It stays there until activation
    // is allowed, and Frame sets it to 1 once the scene is built. The lower bound of 1 avoids
    // dividing by zero.
    op->progress = std::min(0.9f, 0.9f * float(op->framesLoading) / float(std::max(1, settingsValue.asyncLoadFrames)));
    if (op->progress >= 0.9f && op->allowSceneActivation) {
      pendingLoads.push_back({op->sceneName, op->mode, op});
      // The negative count makes the erase below drop the entry; the queued load keeps the
      // operation alive.
      op->framesLoading = -1000000;  // queued once
    }
  }
  std::erase_if(asyncLoads, [](const std::shared_ptr<AsyncLoad>& op) { return op->framesLoading < 0; });
}

void World::PerformLoad(const std::string& name, LoadMode mode) {
  auto it = builders.find(name);
  if (it == builders.end()) return;
  if (mode == LoadMode::Single) {
    // Ids are gathered first because UnloadScene erases from the vector being walked.
    std::vector<int> ids;
    for (auto& s : scenes) {
      if (s.id != 0) ids.push_back(s.id);
    }
    for (int id : ids) UnloadScene(id);
  }
  scenes.push_back({nextSceneId++, name});
  Scene& scene = scenes.back();
  int id = scene.id;
  if (mode == LoadMode::Single || activeSceneId == 0) activeSceneId = id;
  std::vector<Component*> created;
  int previousBuilding = buildingSceneId;
  auto* previousCreated = buildCreated;
  buildingSceneId = id;
  buildCreated = &created;
  // The builder gets a copy of the scene and itself runs from a copy, so changes to scenes or
  // builders meanwhile cannot pull either away.
  Scene copy = scene;
  SceneBuilder builder = it->second;
  builder(*this, copy);
  // Restored before FinishBuild, which works on its own copy of the list: a component attached by
  // an OnCreate must now be refreshed directly, as an addition to created would go unnoticed.
  buildingSceneId = previousBuilding;
  buildCreated = previousCreated;
  FinishBuild(created);
  for (auto& s : systems) s->OnSceneLoaded(id);
  if (!inFrame && !buildCreated) {
    // During the build, destroys were only marked and loads only queued. Outside a frame they are
    // settled here.
    FreeDestroyed();
    auto loads = std::move(pendingLoads);
    pendingLoads.clear();
    for (auto& l : loads) PerformLoad(l.name, l.mode);
  }
}

void World::UnloadScene(int sceneId) {
  if (sceneId == 0) return;
  auto it = std::find_if(scenes.begin(), scenes.end(), [sceneId](const Scene& s) { return s.id == sceneId; });
  if (it == scenes.end()) return;
  for (auto& s : systems) s->OnSceneUnloading(sceneId);
  DestroySceneNow(sceneId);
  // Searched again because the hooks and destroy callbacks may have changed scenes and invalidated
  // the first iterator.
  scenes.erase(std::find_if(scenes.begin(), scenes.end(), [sceneId](const Scene& s) { return s.id == sceneId; }));
  // The last scene in the list takes over. If at most one entry remains the active id becomes 0,
  // and the next load, even an additive one, becomes active.
  if (activeSceneId == sceneId) activeSceneId = scenes.size() > 1 ? scenes.back().id : 0;
}

void World::DestroySceneNow(int sceneId) {
  std::vector<Ref<SceneObject>> roots;
  for (auto& o : objects) {
    // Roots are enough, since MarkDestroyed descends to the children.
    if (o->IsAlive() && o->sceneId == sceneId && !o->transform()->parent()) roots.push_back(Ref<SceneObject>(o.get()));
  }
  for (auto& r : roots) {
    if (SceneObject* o = r.Get()) MarkDestroyed(o);
  }
  FreeDestroyed();
}

const Scene* World::ActiveScene() const {
  for (auto& s : scenes) {
    if (s.id == activeSceneId) return &s;
  }
  return nullptr;
}

// The pointer leads into the scenes vector, so it holds only until a scene is loaded or unloaded.
const Scene* World::FindScene(std::string_view name) const {
  for (auto& s : scenes) {
    if (s.id != 0 && s.name == name) return &s;
  }
  return nullptr;
}

std::vector<const Scene*> World::LoadedScenes() const {
  std::vector<const Scene*> out;
  for (auto& s : scenes) {
    if (s.id != 0) out.push_back(&s);
  }
  return out;
}

}  // namespace eng
