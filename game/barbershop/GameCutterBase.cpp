/*
 * Adds the game's record of created pieces to the kit's cutter and drives a cut across the scene.
 * CutActiveTargets turns two points and the eye into a plane, gathers the targets and cuts them
 * one by one; OnCreated pushes the resulting pieces apart.
 */
#include "game/barbershop/GameCutterBase.h"

#include "engine/render/Camera.h"
#include "game/Scripts/Managers/GameManager.h"

kit::CreatedData GameCutterBase::CreatePieces(const kit::CutInfo& info, const kit::SliceResult& result) {
  kit::CreatedData data = kit::CutterBase::CreatePieces(info, result);
  if (auto* gm = Vesk::GameManager::instance.Get()) {
    for (const auto& piece : data.createdObjects) Vesk::GameManager::AddAndClean(gm->createdObj, piece);
  }
  return data;
}

eng::Vec3 GameCutterBase::NearPoint(const eng::Camera& camera, eng::Vec2 screen) {
  // The extra 0.05 puts the point in front of the near plane: a near plane at 0.3 gives a depth of
  // 0.35.
  return camera.ScreenToWorldPoint({screen.x, screen.y, camera.nearClipPlane + 0.05f});
}

void GameCutterBase::CutActiveTargets(eng::Vec3 from, eng::Vec3 to, eng::Vec3 eye, bool onlyCutting) {
  const eng::Vec3 normal = PlaneNormal(from, to, eye);
  eng::Ref<GameCutterBase> self(this);
  std::vector<eng::Ref<kit::CutTarget>> targets;
  for (kit::CutTarget* target : ActiveSceneTargets()) {
    if (!onlyCutting || target->isCutting) targets.emplace_back(target);
  }
  for (const auto& ref : targets) {
    kit::CutTarget* target = ref.Get();
    // A gathered target may have been destroyed or hidden by the time its turn comes.
    if (!target || !target->gameObject()->activeInHierarchy()) continue;
    Cut(target, to, normal, {}, [self](const kit::CutInfo& info, const kit::CreatedData& data) {
      if (auto* cutter = self.Get()) cutter->OnCreated(info, data);
    });
  }
}

void GameCutterBase::OnCreated(const kit::CutInfo& info, const kit::CreatedData& cData) {
  SeparatePieces(info, cData, separationDistance);
}
