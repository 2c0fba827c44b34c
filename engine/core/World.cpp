#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
World* gCurrent = nullptr;
}

World::World(WorldSettings s) : settingsValue(s) {
  assert(!gCurrent && "one world at a time");
  gCurrent = this;
  clockState.fixedDeltaTime = s.fixedDeltaTime;
  scenes.push_back({0, "KeptAcrossLoads"});
  // Objects made before any scene is loaded (tests, tools) go to a default scene.
  scenes.push_back({nextSceneId++, "Default"});
  activeSceneId = scenes.back().id;
}

World::~World() {
  for (size_t i = scenes.size(); i-- > 0;) DestroySceneNow(scenes[i].id);
  for (auto& r : routines) {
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

// ---------------------------------------------------------------- objects

int World::SceneIdForNewObjects() const { return buildingSceneId >= 0 ? buildingSceneId : activeSceneId; }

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
  c->creationSeq = nextSeq++;
  StepEntry e{Ref<Component>(c), c, c->stepOrder, c->creationSeq};
  if (c->stepMask & kStepPhysics) physicsList.pending.push_back(e);
  if (c->stepMask & kStepFrame) frameList.pending.push_back(e);
  if (c->stepMask & kStepLate) lateList.pending.push_back(e);
}

void World::OnComponentAttached(Component* c) {
  RegisterSteps(c);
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
    if (!o->activeInHierarchy()) return;
    // Components of a scene under construction wait for FinishBuild.
    if (buildCreated && o->sceneId == buildingSceneId) return;
    c->created = true;
    // Read through a handle: a destroy outside a frame frees the component at once.
    const Ref<Component> alive(c);
    c->OnCreate();
    if (!alive) return;
  }
  bool want = o->activeInHierarchy() && c->enabledSelf && o->IsAlive();
  if (want && !c->enabledNow) {
    c->enabledNow = true;
    const Ref<Component> alive(c);
    c->OnEnable();
    if (alive && !c->started && !c->startQueued) {
      c->startQueued = true;
      startQueue.push_back(Ref<Component>(c));
    }
  } else if (!want) {
    DisableNow(c);
  }
}

void World::DisableNow(Component* c) {
  if (!c->enabledNow) return;
  c->enabledNow = false;
  c->OnDisable();
}

void World::RefreshSubtree(SceneObject* o) {
  if (!o->IsAlive()) return;
  Transform* p = o->transform()->parent();
  bool now = o->activeSelfFlag && (!p || p->gameObject()->activeInHierarchyFlag);
  if (now == o->activeInHierarchyFlag) return;
  o->activeInHierarchyFlag = now;
  std::vector<Component*> comps;
  for (auto& c : o->components) comps.push_back(c.get());
  for (Component* c : comps) {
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
  StopRoutines(c, 0);
  c->RetireHandle();
}

void World::MarkDestroyed(SceneObject* o) {
  if (!o->IsAlive()) return;
  std::vector<Ref<Transform>> kids = o->transform()->children;
  for (auto& k : kids) {
    if (Transform* t = k.Get()) MarkDestroyed(t->gameObject());
  }
  for (auto& c : o->components) MarkDestroyed(c.get());
  o->transform()->DetachFromParent();
  o->RetireHandle();
  destroyedObjects.push_back(o);
}

void World::FreeDestroyed() {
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

SceneObject* World::Clone(const SceneObject& original, const CloneOptions& options) {
  if (!original.IsAlive()) {
    Log::Error("World::Clone: the template was destroyed");
    return nullptr;
  }
  std::vector<const SceneObject*> src;
  std::vector<int> parentIndex;
  std::function<void(const SceneObject*, int)> collect = [&](const SceneObject* s, int parent) {
    int me = int(src.size());
    src.push_back(s);
    parentIndex.push_back(parent);
    for (int i = 0; i < s->transform()->childCount(); ++i) {
      if (Transform* t = s->transform()->GetChild(i)) collect(t->gameObject(), me);
    }
  };
  collect(&original, -1);

  int sceneId = options.parent ? options.parent->gameObject()->sceneId : SceneIdForNewObjects();
  std::unordered_map<uint64_t, CloneRemap::Target> map;
  auto key = [](const Object* o) { return CloneRemap::Key(o->HandleIndex(), o->HandleGeneration()); };
  std::vector<SceneObject*> dst;
  for (size_t i = 0; i < src.size(); ++i) {
    const SceneObject* s = src[i];
    auto o = std::make_unique<SceneObject>(i == 0 ? s->name + "(Clone)" : s->name);
    o->tag = s->tag;
    o->layer = s->layer;
    o->activeSelfFlag = s->activeSelfFlag;
    o->activeInHierarchyFlag = false;
    Transform* t = o->transformPtr;
    t->localPos = s->transform()->localPos;
    t->localRot = s->transform()->localRot;
    t->localScl = s->transform()->localScl;
    map[key(s)] = {o->HandleIndex(), o->HandleGeneration()};
    map[key(s->transform())] = {t->HandleIndex(), t->HandleGeneration()};
    dst.push_back(Adopt(std::move(o), sceneId));
  }
  struct Pending {
    const Component* source;
    SceneObject* target;
    HandleTable::Handle handle;
  };
  std::vector<Pending> pending;
  for (size_t i = 0; i < src.size(); ++i) {
    for (auto& c : src[i]->components) {
      if (c.get() == src[i]->transformPtr || !c->IsAlive()) continue;
      if (!c->cloneFn) {
        Log::Error("World::Clone: a component cannot be copied, on " + src[i]->name);
        continue;
      }
      auto h = HandleTable::Reserve();
      map[key(c.get())] = {h.index, h.generation};
      pending.push_back({c.get(), dst[i], h});
    }
  }
  for (size_t i = 1; i < dst.size(); ++i) {
    Transform* t = dst[i]->transformPtr;
    Transform* p = dst[size_t(parentIndex[i])]->transformPtr;
    t->parentRef = p;
    p->children.push_back(Ref<Transform>(t));
  }
  std::vector<Component*> created;
  {
    CloneRemap remap(std::move(map));
    for (auto& p : pending) {
      HandleTable::QueueReserved(p.handle);
      std::unique_ptr<Component> copy = p.source->cloneFn(*p.source);
      copy->owner = p.target;
      Component* raw = copy.get();
      p.target->components.push_back(std::move(copy));
      created.push_back(raw);
    }
  }

  SceneObject* root = dst[0];
  Transform* rt = root->transformPtr;
  if (options.parent) {
    if (options.worldPositionStays) {
      rt->parentRef = options.parent;
      options.parent->children.push_back(Ref<Transform>(rt));
      rt->SetPosition(original.transform()->position());
      rt->SetRotation(original.transform()->rotation());
    } else {
      rt->parentRef = options.parent;
      options.parent->children.push_back(Ref<Transform>(rt));
    }
  } else {
    rt->localPos = original.transform()->position();
    rt->localRot = original.transform()->rotation();
  }
  if (options.position) rt->SetPosition(*options.position);
  if (options.rotation) rt->SetRotation(*options.rotation);
  rt->Touch();

  // Active flags top-down (parents come first in dst), then the steps.
  for (size_t i = 0; i < dst.size(); ++i) {
    Transform* p = dst[i]->transformPtr->parent();
    dst[i]->activeInHierarchyFlag = dst[i]->activeSelfFlag && (!p || p->gameObject()->activeInHierarchyFlag);
  }
  for (Component* c : created) RegisterSteps(c);
  if (buildCreated && sceneId == buildingSceneId) {
    buildCreated->insert(buildCreated->end(), created.begin(), created.end());
  } else {
    FinishBuild(created);
  }
  return root;
}

void World::KeepAcrossLoads(SceneObject* object) {
  if (!object || !object->IsAlive()) return;
  if (object->transform()->parent()) {
    Log::Warning("World::KeepAcrossLoads: only root objects can be kept, " + object->name);
    return;
  }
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

// ---------------------------------------------------------------- frame

void World::StepList::Merge() {
  if (pending.empty()) return;
  entries.insert(entries.end(), pending.begin(), pending.end());
  pending.clear();
  std::stable_sort(entries.begin(), entries.end(), [](const StepEntry& a, const StepEntry& b) {
    return a.order != b.order ? a.order < b.order : a.seq < b.seq;
  });
}

void World::StepList::Compact() {
  std::erase_if(entries, [](const StepEntry& e) { return !e.ref.IsValid(); });
}

void World::RunPendingStarts() {
  while (!startQueue.empty()) {
    auto queue = std::move(startQueue);
    startQueue.clear();
    for (auto& r : queue) {
      Component* c = r.Get();
      if (!c) continue;
      c->startQueued = false;
      if (c->enabledNow && !c->started) {
        c->started = true;
        c->OnStart();
      }
    }
  }
}

void World::RunStep(StepList& list, void (Component::*step)()) {
  list.Merge();
  size_t n = list.entries.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list.entries[i].ref.Get();
    if (!c || !c->enabledNow || !c->started) continue;
    (c->*step)();
  }
}

void World::Frame(float realDeltaTime) {
  inFrame = true;
  Clock& k = clockState;
  k.frameCount++;
  k.unscaledDeltaTime = realDeltaTime;
  k.realTime += realDeltaTime;
  float dt = std::min(realDeltaTime, k.maxDeltaTime) * k.timeScale;
  k.deltaTime = dt;
  k.scaledTime += dt;

  // 1. input, worker results, loading progress
  for (auto& s : systems) s->BeforeFrame();
  DrainMainThread();
  AdvanceAsyncLoads();
  // 2. start steps
  RunPendingStarts();
  // 3. fixed steps
  k.fixedAccumulator += dt;
  const double fixedDt = k.fixedDeltaTime;
  while (k.fixedAccumulator + 1e-9 >= fixedDt && fixedDt > 0) {
    k.fixedAccumulator -= fixedDt;
    k.inPhysicsStep = true;
    k.deltaTime = k.fixedDeltaTime;
    RunPendingStarts();
    RunStep(physicsList, &Component::OnPhysicsStep);
    for (auto& s : systems) s->PhysicsSimulate(k.fixedDeltaTime);
    // Components activated during this step start before their first trigger callback.
    RunPendingStarts();
    for (auto& s : systems) s->AfterPhysicsSimulate();
    ++physicsSteps;
    ResumeRoutines(true);
    k.inPhysicsStep = false;
    k.deltaTime = dt;
  }
  // 4. frame updates, delayed calls, routines, tweens/navigation/animators
  RunPendingStarts();
  RunStep(frameList, &Component::OnFrame);
  RunInvokes();
  RunDelayedDestroys();
  ResumeRoutines(false);
  for (auto& s : systems) s->FrameUpdate(dt);
  // 5. late updates
  RunStep(lateList, &Component::OnLateFrame);
  // 6. render
  if (rendering) {
    for (auto& s : systems) s->Render();
  }
  // 7. end of frame
  for (auto& s : systems) s->EndOfFrame();
  FreeDestroyed();
  physicsList.Compact();
  frameList.Compact();
  lateList.Compact();
  inFrame = false;
  auto loads = std::move(pendingLoads);
  pendingLoads.clear();
  for (auto& l : loads) {
    PerformLoad(l.name, l.mode);
    if (l.async) {
      l.async->progress = 1;
      l.async->isDone = true;
    }
  }
}

void World::RunFrames(int n) {
  for (int i = 0; i < n; ++i) Frame(settingsValue.fixedFrameTime);
}

void World::RunSeconds(float seconds) {
  int n = int(seconds / settingsValue.fixedFrameTime + 0.5f);
  RunFrames(std::max(n, 1));
}

void World::SetAppPaused(bool paused) {
  if (paused == appPaused) return;
  appPaused = paused;
  std::vector<Ref<Component>> targets;
  for (auto& o : objects) {
    if (!o->IsAlive() || !o->activeInHierarchy()) continue;
    for (auto& c : o->components) {
      if (c->IsAlive() && c->enabledNow) targets.push_back(Ref<Component>(c.get()));
    }
  }
  for (auto& r : targets) {
    if (Component* c = r.Get()) c->OnAppPause(paused);
  }
  for (auto& s : systems) s->OnAppPause(paused);
}

void World::Quit() {
  for (auto& s : systems) s->OnQuit();
}

// ---------------------------------------------------------------- routines

RoutineId World::AddRoutine(Component* owner, Routine::Handle h) {
  routines.push_back({++lastRoutineId, Ref<Component>(owner), h});
  RoutineId id = lastRoutineId;
  ResumeRoutine(routines.back());
  return id;
}

void World::ResumeRoutine(RoutineEntry& entry) {
  // The vector may grow while the routine runs (it can start others): keep the id, not the reference.
  RoutineId id = entry.id;
  Routine::Handle h = entry.handle;
  entry.running = true;
  h.resume();
  auto it = std::find_if(routines.begin(), routines.end(), [id](const RoutineEntry& e) { return e.id == id; });
  if (it == routines.end()) return;
  it->running = false;
  if (it->stopped || h.done()) {
    it->stopped = true;
    if (it->handle) {
      it->handle.destroy();
      it->handle = {};
    }
  }
}

void World::StopRoutines(const Component* owner, RoutineId id) {
  for (auto& e : routines) {
    if (e.stopped || e.owner.Get() != owner) continue;
    if (id != 0 && e.id != id) continue;
    e.stopped = true;
    // A running routine is destroyed once it suspends (see ResumeRoutine).
    if (!e.running && e.handle) {
      e.handle.destroy();
      e.handle = {};
    }
  }
}

void World::ResumeRoutines(bool physicsStep) {
  const Clock& k = clockState;
  size_t n = routines.size();
  std::vector<RoutineId> due;
  for (size_t i = 0; i < n; ++i) {
    auto& e = routines[i];
    if (e.stopped || e.running) continue;
    if (!e.owner.IsValid()) {
      e.stopped = true;
      continue;
    }
    const RoutineWait& w = e.handle.promise().wait;
    bool ready = false;
    switch (w.kind) {
      case RoutineWait::Kind::NextPhysicsStep: ready = physicsStep && physicsSteps > w.mark; break;
      case RoutineWait::Kind::ScaledSeconds: ready = !physicsStep && k.scaledTime + 1e-9 >= w.resumeAt; break;
      case RoutineWait::Kind::RealSeconds: ready = !physicsStep && k.realTime + 1e-9 >= w.resumeAt; break;
      case RoutineWait::Kind::NextFrame: ready = !physicsStep && k.frameCount > w.mark; break;
      case RoutineWait::Kind::Until: ready = !physicsStep && w.until && w.until(); break;
      case RoutineWait::Kind::None: ready = !physicsStep; break;
    }
    if (ready) due.push_back(e.id);
  }
  for (RoutineId id : due) {
    auto it = std::find_if(routines.begin(), routines.end(), [id](const RoutineEntry& e) { return e.id == id; });
    if (it == routines.end() || it->stopped || !it->owner.IsValid()) continue;
    ResumeRoutine(*it);
  }
  for (auto& e : routines) {
    if (e.stopped && !e.running && e.handle) {
      e.handle.destroy();
      e.handle = {};
    }
  }
  std::erase_if(routines, [](const RoutineEntry& e) { return e.stopped && !e.running && !e.handle; });
}

void World::RunInvokes() {
  size_t n = invokes.size();
  for (size_t i = 0; i < n; ++i) {
    if (invokes[i].cancelled) continue;
    if (!invokes[i].owner.IsValid()) {
      invokes[i].cancelled = true;
      continue;
    }
    if (clockState.scaledTime + 1e-9 < invokes[i].dueAt) continue;
    Component* c = invokes[i].owner.Get();
    auto call = invokes[i].call;
    std::string key = invokes[i].key;
    if (invokes[i].rate > 0) {
      invokes[i].dueAt += invokes[i].rate;
    } else {
      invokes[i].cancelled = true;
    }
    call(c, key);
  }
  std::erase_if(invokes, [](const InvokeEntry& e) { return e.cancelled; });
}

void World::RunDelayedDestroys() {
  std::vector<DelayedDestroy> due;
  std::erase_if(delayedDestroys, [&](const DelayedDestroy& d) {
    if (clockState.scaledTime + 1e-9 < d.dueAt) return false;
    due.push_back(d);
    return true;
  });
  for (auto& d : due) Destroy(HandleTable::Resolve(d.index, d.generation));
}

void World::PostToMainThread(std::function<void()> fn) {
  std::lock_guard lock(mainThreadMutex);
  mainThreadQueue.push_back(std::move(fn));
}

void World::DrainMainThread() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mainThreadMutex);
    batch.swap(mainThreadQueue);
  }
  for (auto& fn : batch) fn();
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(std::string name, SceneBuilder builder) { builders[std::move(name)] = std::move(builder); }

bool World::HasScene(std::string_view name) const { return builders.find(name) != builders.end(); }

bool World::LoadScene(const std::string& name, LoadMode mode) {
  if (!HasScene(name)) {
    Log::Error("World::LoadScene: unknown scene, " + name);
    return false;
  }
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
    op->progress = std::min(0.9f, 0.9f * float(op->framesLoading) / float(std::max(1, settingsValue.asyncLoadFrames)));
    if (op->progress >= 0.9f && op->allowSceneActivation) {
      pendingLoads.push_back({op->sceneName, op->mode, op});
      op->framesLoading = -1000000;  // queued once
    }
  }
  std::erase_if(asyncLoads, [](const std::shared_ptr<AsyncLoad>& op) { return op->framesLoading < 0; });
}

void World::PerformLoad(const std::string& name, LoadMode mode) {
  auto it = builders.find(name);
  if (it == builders.end()) return;
  if (mode == LoadMode::Single) {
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
  Scene copy = scene;
  SceneBuilder builder = it->second;
  builder(*this, copy);
  buildingSceneId = previousBuilding;
  buildCreated = previousCreated;
  FinishBuild(created);
  for (auto& s : systems) s->OnSceneLoaded(id);
  if (!inFrame && !buildCreated) {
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
  scenes.erase(std::find_if(scenes.begin(), scenes.end(), [sceneId](const Scene& s) { return s.id == sceneId; }));
  if (activeSceneId == sceneId) activeSceneId = scenes.size() > 1 ? scenes.back().id : 0;
}

void World::DestroySceneNow(int sceneId) {
  std::vector<Ref<SceneObject>> roots;
  for (auto& o : objects) {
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

// ---------------------------------------------------------------- facades

void Destroy(Object* object, float delay) { World::Current().Destroy(object, delay); }
SceneObject* Clone(const SceneObject& original, const CloneOptions& options) {
  return World::Current().Clone(original, options);
}
SceneObject* CreateObject(std::string name) { return World::Current().CreateObject(std::move(name)); }

float Time::DeltaTime() { return World::Current().clock().deltaTime; }
float Time::UnscaledDeltaTime() { return World::Current().clock().unscaledDeltaTime; }
float Time::MaximumDeltaTime() { return World::Current().clock().maxDeltaTime; }
float Time::FixedDeltaTime() { return World::Current().clock().fixedDeltaTime; }
double Time::Now() { return World::Current().clock().scaledTime; }
double Time::RealNow() { return World::Current().clock().realTime; }
float Time::TimeScale() { return World::Current().clock().timeScale; }
void Time::SetTimeScale(float scale) { World::Current().clock().timeScale = std::max(0.0f, scale); }
long Time::FrameCount() { return World::Current().clock().frameCount; }

namespace detail {
double ScaledNow() { return World::Current().clock().scaledTime; }
double RealNow() { return World::Current().clock().realTime; }
long FrameMark() { return World::Current().clock().frameCount; }
long PhysicsStepMark() { return World::Current().PhysicsStepCount(); }
}  // namespace detail

}  // namespace eng
