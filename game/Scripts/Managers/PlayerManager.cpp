#include "game/Scripts/Managers/PlayerManager.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Trigger/ITriggerable.h"

namespace Vesk {

void PlayerManager::OnStart() {
  rayCam = playerCamera;
  objectFurnitureType = FurnitureType::none;
}

void PlayerManager::OnPhysicsStep() {
  auto* gm = GameManager::instance.Get();
  if (!usingRaycast) {
    if (gm) gm->StopRay();
    return;
  }
  if (!obj.IsEmpty() && !obj.IsValid()) {
    // The target was destroyed: it can take no more calls, so the HUD forgets it here, once.
    obj = nullptr;
    if (gm) gm->ClearLookFeedback();
  }
  if (!RequireRef(*this, rayCam, "PlayerManager::OnPhysicsStep", "rayCam")) return;
  eng::Transform* eye = rayCam->transform();
  IHit* target = nullptr;
  if (eng::Physics::Raycast({eye->position(), eye->forward()}, hit, range, layerMask)) {
    target = hit.transform()->gameObject()->GetComponent<IHit>();
  }
  if (!target) {
    if (auto* last = obj.Get()) last->Hit_Activity(false);
    return;
  }
  obj = target;
  target->Hit_Activity(true);
  if (auto* toolObject = currentTool.toolObject.Get()) {
    direction = eng::Normalize(hit.point - toolObject->transform()->position());
    hitPoint = hit.point - 0.1f * direction;
  }
}

// Overlaps are reported as enter on their first step and stay on later ones; volumes
// are told "entered" on every step of the overlap either way.
void PlayerManager::OnTriggerEnter(eng::Collider& other) { TriggerEntered(other); }

void PlayerManager::OnTriggerStay(eng::Collider& other) { TriggerEntered(other); }

void PlayerManager::TriggerEntered(eng::Collider& other) {
  eng::Ref<eng::Collider> key(&other);
  auto found = cache.find(key);
  if (found != cache.end()) {
    if (auto* volume = found->second.Get()) volume->OnTriggerEntered();
    return;
  }
  auto* volume = other.gameObject()->GetComponent<ITriggerable>();
  if (!volume) return;
  cache.emplace(key, volume);
  volume->OnTriggerEntered();
}

void PlayerManager::OnTriggerExit(eng::Collider& other) {
  auto found = cache.find(eng::Ref<eng::Collider>(&other));
  if (found == cache.end()) return;
  eng::Ref<ITriggerable> volume = found->second;
  cache.erase(found);
  if (auto* v = volume.Get()) v->OnTriggerExited();
}

void PlayerManager::PerformTask() {
  if (auto* target = obj.Get()) target->DoTask();
}

void PlayerManager::CuttingAnim(eng::Vec3 _hitPoint, std::function<void()> _action) {
  if (currentTool.toolsType == ToolsType::None) return;
  tool = currentTool.toolObject;
  if (!RequireRef(*this, tool, "PlayerManager::CuttingAnim", "currentTool.toolObject")) return;
  eng::Ref<PlayerManager> self(this);
  eng::Tweens::Move(tool->transform(), _hitPoint, 0.35f).OnComplete([self, action = std::move(_action)] {
    auto* player = self.Get();
    if (!player) return;
    // The animator of the tool selected when the stroke lands, which may differ from the moved one.
    if (RequireRef(*player, player->currentTool.toolAnim, "PlayerManager::CuttingAnim", "currentTool.toolAnim")) {
      player->currentTool.toolAnim->SetTrigger(Data::Anim_UseTool);
    }
    if (action) action();
    if (auto* moved = player->tool.Get()) {
      eng::Tweens::LocalMove(moved->transform(), eng::Vectors::Zero, 0.15f).SetDelay(0.85f);
    }
  });
}

}  // namespace Vesk
