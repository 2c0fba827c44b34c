/*
 * Copies a live object tree in passes. The source tree is flattened with parents first, a bare
 * object is made for each entry, the components get reserved handles, and only then are the
 * components copied, so a reference can be remapped whatever order its target is copied in.
 * Placement, active flags and step registration follow once the tree is linked. The lifecycle
 * callbacks come last, run here through FinishBuild or left to the scene build in progress.
 */
#include "engine/core/World.h"

#include <functional>
#include <unordered_map>

#include "engine/core/Log.h"

namespace eng {

// Cloning a template: its objects, children and components copied, references into it rewired to
// the copy, and the copy's steps run as for any new object.

SceneObject* World::Clone(const SceneObject& original, const CloneOptions& options) {
  if (!original.IsAlive()) {
    Log::Error("World::Clone: the template was destroyed");
    return nullptr;
  }
  // The two vectors run in parallel, and a parent's index is lower than its children's. A root
  // with children A and B, where A has child C, gives root, A, C, B with parents -1, 0, 1, 0.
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
    // Left false until the tree is linked; the top-down pass near the end works it out from the
    // parents.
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
      // The new object already has its own transform, filled and mapped above. Components marked
      // destroyed but not yet freed are passed over as well.
      if (c.get() == src[i]->transformPtr || !c->IsAlive()) continue;
      if (!c->cloneFn) {
        Log::Error("World::Clone: a component cannot be copied, on " + src[i]->name);
        continue;
      }
      // Reserving every handle before the first copy completes the map, so a component can refer
      // to one that is copied after it.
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
      // The map already promises this handle to this component, so it is queued directly before
      // the copy that is to take it.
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
    // Linking comes before SetPosition and SetRotation, so the template's world placement is
    // converted under the new parent. In the other branch the copied local values stand and are
    // now relative to that parent.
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
    // A root has no parent, so the template's world position and rotation serve as local values.
    // The scale stays the template's local one.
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
  // Components of a scene under construction join that build's list and wait for its FinishBuild.
  if (buildCreated && sceneId == buildingSceneId) {
    buildCreated->insert(buildCreated->end(), created.begin(), created.end());
  } else {
    FinishBuild(created);
  }
  return root;
}

}  // namespace eng
