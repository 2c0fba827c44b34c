/*
 * Turns the overlaps of one step into enter, stay and exit calls on components. Step keys each
 * overlapping pair by the two registration serials and compares the result with the pairs kept
 * from the previous step. It sorts the resulting events by creation order and hands them to
 * Dispatch, which calls both sides through Call. Visibility is checked again before each call,
 * because a callback may remove a collider.
 */
#include "engine/physics/internal/TriggerTracker.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace {

void AddComponents(const SceneObject& object, std::vector<Ref<Component>>& out) {
  for (const auto& c : object.AllComponents()) {
    // The transform is left out, so it gets no trigger calls.
    if (c->IsAlive() && c.get() != object.transform()) out.emplace_back(c.get());
  }
}

}  // namespace

bool TriggerTracker::Visible(const Side& side) {
  const Collider* c = side.collider.Get();
  return c && c->runtime && c->runtime->serial == side.serial && c->runtime->inQuery;
}

void TriggerTracker::Step(const std::vector<PhysicsScene::Overlap>& overlaps) {
  std::map<Key, Pair> now;
  for (const auto& o : overlaps) {
    Side a{Ref<Collider>(o.a->collider), o.a->serial, o.a->collider->CreationSeq()};
    Side b{Ref<Collider>(o.b->collider), o.b->serial, o.b->collider->CreationSeq()};
    if (b.order < a.order) std::swap(a, b);
    // The swap above puts the earlier-created collider first, so orders 7 and 3 are stored as 3
    // and 7. A pair reported twice, in either order, thus lands on one key and emplace keeps the
    // first.
    now.emplace(Key{a.serial, b.serial}, Pair{a, b});
  }
  struct Event {
    Kind kind;
    Pair pair;
  };
  std::vector<Event> events;
  for (const auto& [key, pair] : now) events.push_back({active.count(key) ? Kind::Stay : Kind::Enter, pair});
  // A pair that is gone while both colliders still take part ended by movement; otherwise it ends silently.
  for (const auto& [key, pair] : active) {
    if (!now.count(key) && Visible(pair.a) && Visible(pair.b)) events.push_back({Kind::Exit, pair});
  }
  // Replaced before any callback runs; the events hold their own copies of the pairs.
  active = std::move(now);
  std::stable_sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
    if (x.pair.a.order != y.pair.a.order) return x.pair.a.order < y.pair.a.order;
    return x.pair.b.order < y.pair.b.order;
  });
  for (const Event& e : events) Dispatch(e.kind, e.pair);
}

void TriggerTracker::Dispatch(Kind kind, const Pair& pair) {
  void (Component::*step)(Collider&) = kind == Kind::Enter  ? &Component::OnTriggerEnter
                                       : kind == Kind::Stay ? &Component::OnTriggerStay
                                                            : &Component::OnTriggerExit;
  Call(pair.a, pair.b, pair, step);
  Call(pair.b, pair.a, pair, step);
}

void TriggerTracker::Call(const Side& receiver, const Side& other, const Pair& pair,
                          void (Component::*step)(Collider&)) {
  if (!Visible(pair.a) || !Visible(pair.b)) return;
  Collider* self = receiver.collider.Get();
  // Gathered before the first call, so a component added by a callback waits for a later event,
  // and one destroyed meanwhile is skipped by the null check below.
  std::vector<Ref<Component>> targets;
  AddComponents(*self->gameObject(), targets);
  // A body on the collider's own object is skipped, or its components would be called twice.
  if (Rigidbody* rb = self->attachedRigidbody(); rb && rb->gameObject() != self->gameObject()) {
    AddComponents(*rb->gameObject(), targets);
  }
  for (const auto& r : targets) {
    // Any call may hide either collider; the pair then gets nothing more in this step.
    if (!Visible(pair.a) || !Visible(pair.b)) return;
    if (Component* c = r.Get()) (c->*step)(*other.collider.Get());
  }
}

}  // namespace eng
