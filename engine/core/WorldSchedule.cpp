/*
 * Holds work that outlives the call that requested it and releases it at set points of the frame.
 * Routines, delayed calls and delayed destroys refer to their targets by handle, so the work
 * lapses when the target is gone. Callbacks may add to the list being processed, so each pass
 * fixes its batch or entry count beforehand. The main-thread queue is the one list here guarded by
 * a mutex.
 */
#include "engine/core/World.h"

#include <algorithm>

namespace eng {

// Work that waits: routines, delayed calls, delayed destroys and what workers hand to the main thread.

RoutineId World::AddRoutine(Component* owner, Routine::Handle h) {
  routines.push_back({++lastRoutineId, Ref<Component>(owner), h});
  // Copied before the first resume, which may start nested routines and raise lastRoutineId. That
  // resume runs the routine up to its first wait, so it may already be finished when the id is
  // returned.
  RoutineId id = lastRoutineId;
  ResumeRoutine(routines.back());
  return id;
}

void World::ResumeRoutine(RoutineEntry& entry) {
  // The vector may grow while the routine runs (it can start others): keep the id, not the reference.
  RoutineId id = entry.id;
  Routine::Handle h = entry.handle;
  // A coroutine must not be destroyed while it executes. If it stops itself or destroys its owner,
  // StopRoutines sees this flag and only marks the entry; the handle is then destroyed below,
  // after the resume returns.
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
  // Due routines are chosen first and resumed by id afterwards, as resuming can grow the vector or
  // stop others. A new wait set by a resumed routine is not judged until a later pass.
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
      // This kind resumes in the physics pass and the others in the frame pass. With a mark of 12,
      // the routine waits while physicsSteps is 12 and resumes at 13.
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
    // Checked again because a routine resumed earlier in this loop may have stopped this one or
    // destroyed its owner.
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
    // The call and its key are copied out, since the callback may add entries and move the vector.
    auto call = invokes[i].call;
    std::string key = invokes[i].key;
    if (invokes[i].rate > 0) {
      // Counted from the due time, not from now, so lateness does not build up: due at 1.0 with
      // rate 0.5 and run at 1.2, the next call is due at 1.5. A late entry still gets one call per
      // frame.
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
  // Destroy ignores null and dead objects, so a target that went earlier needs no check here.
  for (auto& d : due) Destroy(HandleTable::Resolve(d.index, d.generation));
}

void World::PostToMainThread(std::function<void()> fn) {
  std::lock_guard lock(mainThreadMutex);
  mainThreadQueue.push_back(std::move(fn));
}

void World::DrainMainThread() {
  std::vector<std::function<void()>> batch;
  {
    // The lock covers only the swap, so workers are not held up while the functions run. A
    // function posted from within the batch waits for the next drain.
    std::lock_guard lock(mainThreadMutex);
    batch.swap(mainThreadQueue);
  }
  for (auto& fn : batch) fn();
}

}  // namespace eng
