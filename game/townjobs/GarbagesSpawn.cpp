/*
 * Fills the town with garbage over time. Each activation caps the number of pieces and starts a
 * routine that walks through the points in order, cloning a randomly chosen template at each one.
 * A new piece shakes first and moves under the holder when the shake ends.
 */
#include "game/townjobs/GarbagesSpawn.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/SceneRefs.h"

using Vesk::RequireRef;

void GarbagesSpawn::OnEnable() {
  // The cap overwrites the field: 10 wanted pieces with 4 points leave 4, and points added later
  // do not raise it again.
  maxGarbages = std::min(maxGarbages, int(points.size()));
  StartRoutine(spawnGarbages());
}

eng::Routine GarbagesSpawn::spawnGarbages() {
  constexpr const char* kWhere = "GarbagesSpawn::spawnGarbages";
  for (int i = 0; i < maxGarbages; ++i) {
    // The wait comes before the checks, so the first piece appears after 2 s and a skipped point
    // still uses up its 2 s.
    co_await Vesk::Data::wait2;
    // Each missing reference is reported once per spawner; its pieces are left out.
    if (!RequireRef(*this, !garbagePrefebs.empty(), kWhere, "garbagePrefebs")) continue;
    const std::string point = "points[" + std::to_string(i) + "]";
    if (!RequireRef(*this, size_t(i) < points.size() && points[size_t(i)], kWhere, point)) continue;
    Spawn(*points[size_t(i)]);
  }
}

void GarbagesSpawn::Spawn(eng::Transform& point) {
  // The upper bound is left out, so pick is a valid index as long as the list is not empty, which
  // the routine checks before calling.
  const int pick = eng::Random::Range(0, int(garbagePrefebs.size()));
  const eng::SceneObject* look = garbagePrefebs[size_t(pick)].Get();
  if (!RequireRef(*this, look != nullptr, "GarbagesSpawn::Spawn", "garbagePrefebs[" + std::to_string(pick) + "]")) {
    return;
  }
  eng::CloneOptions where;
  where.position = point.position();
  where.rotation = point.rotation();
  eng::SceneObject* piece = eng::World::Current().Clone(*look, where);
  piece->SetActive(true);
  eng::Ref<eng::Transform> self(piece->transform());
  eng::Ref<GarbagesSpawn> spawner(this);
  eng::Tweens::ShakeScale(piece->transform(), 1).OnComplete([self, spawner] {
    eng::Transform* t = self.Get();
    GarbagesSpawn* s = spawner.Get();
    if (t && s && s->holder) t->SetParent(s->holder.Get(), true);
  });
}
