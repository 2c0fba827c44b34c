/*
 * Takes components through creation, enabling, start and destruction according to their own flags
 * and the activity of their object. RefreshComponent is the meeting point: attaching, activity
 * changes and finished builds lead to it, and it runs the callbacks still missing. Destruction has
 * two halves: marking retires the handles, so references stop resolving, and FreeDestroyed later
 * runs the closing callbacks and releases the memory. Outside a frame and a build, Destroy does
 * both in one call.
 */
#include "engine/core/World.h"

#include <unordered_set>

#include "engine/core/Log.h"

namespace eng {

// Objects and components: creation, the lifecycle steps as activity changes, and destruction
// (marked at once, freed at the end of the frame).

int World::SceneIdForNewObjects() const { return buildingSceneId >= 0 ? buildingSceneId : activeSceneId; }

// The world takes ownership. The raw pointer survives growth of the vector and holds until
// FreeDestroyed erases the object.
SceneObject* World::Adopt(std::unique_ptr<SceneObject> o, int sceneId) {
  o->sceneId = sceneId;
  SceneObject* raw = o.get();
  objects.push_back(std::move(o));
  return raw;
}

SceneObject* World::CreateObject(std::string name) {
  return Adopt(std::make_unique<SceneObject>(std::move(name)), SceneIdForNewObjects());
}

void World::RegisterSteps(Component* c) {
  // The rising number breaks ties between equal step orders. Depending on its mask, a component
  // enters several lists or none.
  c->creationSeq = nextSeq++;
  StepEntry e{Ref<Component>(c), c, c->stepOrder, c->creationSeq};
  if (c->stepMask & kStepPhysics) physicsList.pending.push_back(e);
  if (c->stepMask & kStepFrame) frameList.pending.push_back(e);
  if (c->stepMask & kStepLate) lateList.pending.push_back(e);
}

void World::OnComponentAttached(Component* c) {
  RegisterSteps(c);
  // During a build the component is only noted; FinishBuild creates it after the builder has
  // returned. One attached to an object of another scene is refreshed at once.
  if (buildCreated && c->owner->sceneId == buildingSceneId) {
    buildCreated->push_back(c);
    return;
  }
  RefreshComponent(c);
}

void World::RefreshComponent(Component* c) {
  if (!c->IsAlive() || !c->owner) return;
  SceneObject* o = c->owner;
  if (!c->created) {
    // Creation is put off, not lost: RefreshSubtree comes back here when the object first becomes
    // active.
    if (!o->activeInHierarchy()) return;
    // Components of a scene under construction wait for FinishBuild.
    if (buildCreated && o->sceneId == buildingSceneId) return;
    // Set before the callback so that a refresh triggered from inside OnCreate does not create the
    // component twice.
    c->created = true;
    // Read through a handle: a destroy outside a frame frees the component at once.
    const Ref<Component> alive(c);
    c->OnCreate();
    if (!alive) return;
  }
  // Worked out after OnCreate, which may have switched off the component or its object.
  bool want = o->activeInHierarchy() && c->enabledSelf && o->IsAlive();
  if (want && !c->enabledNow) {
    c->enabledNow = true;
    const Ref<Component> alive(c);
    c->OnEnable();
    // OnEnable can run many times but OnStart once: started blocks a later repeat, and startQueued
    // blocks a second entry while the first still waits.
    if (alive && !c->started && !c->startQueued) {
      c->startQueued = true;
      startQueue.push_back(Ref<Component>(c));
    }
  } else if (!want) {
    DisableNow(c);
  }
}

void World::DisableNow(Component* c) {
  // Pairs each OnDisable with an earlier OnEnable, so the refresh and free paths can both call
  // this without a double callback.
  if (!c->enabledNow) return;
  c->enabledNow = false;
  c->OnDisable();
}

void World::RefreshSubtree(SceneObject* o) {
  if (!o->IsAlive()) return;
  Transform* p = o->transform()->parent();
  bool now = o->activeSelfFlag && (!p || p->gameObject()->activeInHierarchyFlag);
  // No change here means none below, so the walk ends. A child switched off by its own flag stays
  // inactive when its parent is activated, and its subtree is not visited.
  if (now == o->activeInHierarchyFlag) return;
  o->activeInHierarchyFlag = now;
  std::vector<Component*> comps;
  for (auto& c : o->components) comps.push_back(c.get());
  for (Component* c : comps) {
    // Id 0 stops all routines of the component, before its OnDisable runs.
    if (!now) StopRoutines(c, 0);
    RefreshComponent(c);
  }
  std::vector<Ref<Transform>> kids = o->transform()->children;
  for (auto& k : kids) {
    if (Transform* t = k.Get()) RefreshSubtree(t->gameObject());
  }
}

void World::FinishBuild(std::vector<Component*>& created) {
  // All creation steps, then all enable steps; start steps run before the next step.
  std::vector<Ref<Component>> refs(created.begin(), created.end());
  // Handles are used because one callback may destroy another component of the batch. Two passes
  // let an OnEnable count on the batch's active components having had their OnCreate.
  for (auto& r : refs) {
    Component* c = r.Get();
    if (!c || c->created || !c->owner->activeInHierarchy()) continue;
    c->created = true;
    c->OnCreate();
  }
  for (auto& r : refs) {
    Component* c = r.Get();
    if (!c || !c->created) continue;
    RefreshComponent(c);
  }
}

void World::Destroy(Object* object, float delay) {
  if (!object || !object->IsAlive()) return;
  if (delay > 0) {
    // The delay is measured in scaled time, so it stands still at a time scale of 0. Keeping the
    // handle instead of a pointer allows the object to go earlier by other means.
    delayedDestroys.push_back({clockState.scaledTime + delay, object->HandleIndex(), object->HandleGeneration()});
    return;
  }
  if (auto* o = dynamic_cast<SceneObject*>(object)) {
    MarkDestroyed(o);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c)) {
      Log::Warning("World::Destroy: a transform goes only with its object, " + c->name());
      return;
    }
    MarkDestroyed(c);
    destroyedComponents.push_back(c);
  }
  if (!inFrame && !buildCreated) FreeDestroyed();
}

void World::MarkDestroyed(Component* c) {
  if (!c->IsAlive()) return;
  // Must precede RetireHandle: StopRoutines finds routines by resolving their owner's handle,
  // which fails once it is retired.
  StopRoutines(c, 0);
  c->RetireHandle();
}

void World::MarkDestroyed(SceneObject* o) {
  if (!o->IsAlive()) return;
  std::vector<Ref<Transform>> kids = o->transform()->children;
  // Children are marked first and so receive their closing callbacks before the parent. The list
  // is a copy because each child detaches itself from this object.
  for (auto& k : kids) {
    if (Transform* t = k.Get()) MarkDestroyed(t->gameObject());
  }
  for (auto& c : o->components) MarkDestroyed(c.get());
  o->transform()->DetachFromParent();
  o->RetireHandle();
  destroyedObjects.push_back(o);
}

void World::FreeDestroyed() {
  // OnDisable and OnDestroy may destroy more objects, so this repeats until both lists stay empty.
  while (!destroyedObjects.empty() || !destroyedComponents.empty()) {
    auto comps = std::move(destroyedComponents);
    destroyedComponents.clear();
    for (Component* c : comps) {
      DisableNow(c);
      if (c->created) c->OnDestroy();
      SceneObject* o = c->owner;
      // The owner may be on its way out too; it frees its components itself then.
      if (o && o->IsAlive()) {
        std::erase_if(o->components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
      }
    }
    auto objs = std::move(destroyedObjects);
    destroyedObjects.clear();
    for (SceneObject* o : objs) {
      // All components of the object are disabled before the first OnDestroy, so that callback
      // finds its siblings still in memory.
      for (auto& c : o->components) DisableNow(c.get());
      for (auto& c : o->components) {
        if (c->created && c.get() != o->transformPtr) c->OnDestroy();
      }
    }
    // One pass over the world however many went (a customer takes hundreds of hair pieces with it).
    if (!objs.empty()) {
      std::unordered_set<const SceneObject*> gone(objs.begin(), objs.end());
      std::erase_if(objects, [&](const std::unique_ptr<SceneObject>& p) { return gone.count(p.get()) > 0; });
    }
  }
}

}  // namespace eng
