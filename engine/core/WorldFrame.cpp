/*
 * Advances the world by one frame and holds back structural changes meanwhile. While inFrame is
 * set, Destroy only marks its target and LoadScene only queues; the end of the frame frees the
 * marked objects, drops their step entries and then performs the queued loads. The step lists hold
 * handles that are checked before each call, so a component destroyed or disabled by an earlier
 * step is skipped.
 */
#include "engine/core/World.h"

#include <algorithm>

namespace eng {

// The frame loop (input, starts, fixed steps, updates, late updates, render, end of frame) and the
// application's pause and quit.

void World::StepList::Merge() {
  // New entries wait in pending so that entries does not change while RunStep walks it. Lower
  // order goes first and ties go by creation: (order 0, seq 7), (0, 3), (-1, 9) run as seq 9, 3,
  // 7.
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
    // OnStart may enable further components, which land in startQueue; the outer loop repeats
    // until none are left.
    auto queue = std::move(startQueue);
    startQueue.clear();
    for (auto& r : queue) {
      Component* c = r.Get();
      if (!c) continue;
      // Cleared even when the component is disabled by now, so that enabling it again can queue
      // its start.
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
  // The cap applies before the scale: with a cap of 0.1 and a scale of 2, a real 0.5 s gives 0.2
  // s. The real clock above still moves by 0.5.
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
  // Whole steps are taken and the rest is carried over: 0.05 s at a step of 0.02 runs two steps
  // and leaves 0.01. The small tolerance keeps rounding from delaying a step that is due.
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
    // Counted before the routines resume, because a routine waiting for the next physics step
    // needs physicsSteps to exceed its mark.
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
  // Cleared before the loads run, so a load requested from their callbacks is no longer held for
  // another frame's end.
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
  // Rounds to the nearest frame, with at least one: 0.5 s at 0.02 s per frame is 25 frames, and 0
  // s is 1.
  int n = int(seconds / settingsValue.fixedFrameTime + 0.5f);
  RunFrames(std::max(n, 1));
}

void World::SetAppPaused(bool paused) {
  if (paused == appPaused) return;
  appPaused = paused;
  // Collected as handles first, since a callback may create or destroy objects while the others
  // still wait for theirs.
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

}  // namespace eng
