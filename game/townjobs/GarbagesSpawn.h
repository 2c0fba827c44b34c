#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/EngineTypes.h"

/// Places garbage in the town: each time it becomes active, one piece every 2 s at
/// points[0], points[1] and so on, maxGarbages of them, each from a random template.
class GarbagesSpawn : public eng::Component {
 public:
  /// Parent of every piece once its entrance shake has ended.
  eng::Ref<eng::Transform> holder;
  std::vector<eng::Ref<eng::SceneObject>> garbagePrefebs;
  std::vector<eng::Ref<eng::Transform>> points;
  /// Capped to the number of points when the spawner becomes active.
  int maxGarbages = 0;

  void OnEnable() override;
  /// The spawning routine: a piece every 2 s of game time. No templates: nothing; a missing point: skipped.
  eng::Routine spawnGarbages();

 private:
  void Spawn(eng::Transform& point);
};
