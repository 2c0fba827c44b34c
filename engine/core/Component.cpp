/*
 * Ties a component to its owner and to the current world, which holds the running routines and
 * delayed calls. The methods here mostly check the component's state and then add, mark or look up
 * entries in the world's lists, matching them by this component. A component without an owner has
 * no transform and an empty name.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace eng {

// The owner, creation number and lifecycle flags keep their defaults, so a copy starts as not yet
// created, started or enabled in the world.
Component::Component(const Component& other)
    : Object(other), enabledSelf(other.enabledSelf), cloneFn(other.cloneFn) {
  stepOrder = other.stepOrder;
  stepMask = other.stepMask;
}

Component::~Component() = default;

Transform* Component::transform() const { return owner ? owner->transform() : nullptr; }

const std::string& Component::name() const {
  static const std::string none;
  return owner ? owner->name : none;
}

void Component::SetEnabled(bool value) {
  if (enabledSelf == value) return;
  enabledSelf = value;
  if (owner && IsAlive()) World::Current().RefreshComponent(this);
}

RoutineId Component::StartRoutine(Routine routine) {
  auto handle = routine.Release();
  if (!handle) return 0;
  if (!IsAlive() || !owner || !owner->activeInHierarchy()) {
    Log::Warning("Component::StartRoutine: the object is inactive, " + name());
    // Release gave up the routine's ownership, so a refused coroutine must be destroyed here or
    // its frame leaks.
    handle.destroy();
    return 0;
  }
  return World::Current().AddRoutine(this, handle);
}

void Component::StopRoutine(RoutineId id) {
  // Id 0 is what a refused StartRoutine returns, but StopRoutines gets 0 from StopAllRoutines to
  // mean all of them.
  if (id != 0) World::Current().StopRoutines(this, id);
}

void Component::StopAllRoutines() { World::Current().StopRoutines(this, 0); }

void Component::ScheduleInvoke(std::string key, void (*call)(Component*, const std::string&), float delay,
                               float rate) {
  auto& w = World::Current();
  w.invokes.push_back({Ref<Component>(this), std::move(key), call, w.clockState.scaledTime + delay, rate});
}

void Component::CancelInvokeKey(const std::string& key) {
  for (auto& e : World::Current().invokes) {
    // Entries are only marked, so the list doesn't shift; the IsInvoking checks skip marked ones.
    if (e.owner.Get() == this && e.key == key) e.cancelled = true;
  }
}

void Component::CancelInvoke() {
  for (auto& e : World::Current().invokes) {
    if (e.owner.Get() == this) e.cancelled = true;
  }
}

bool Component::IsInvokingKey(const std::string& key) const {
  for (auto& e : World::Current().invokes) {
    if (!e.cancelled && e.owner.Get() == this && e.key == key) return true;
  }
  return false;
}

bool Component::IsInvoking() const {
  for (auto& e : World::Current().invokes) {
    if (!e.cancelled && e.owner.Get() == this) return true;
  }
  return false;
}

}  // namespace eng
