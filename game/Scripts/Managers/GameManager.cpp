/*
 * Connects the player, HUD, shaver, camera, minimap and highlight of the gameplay scene through
 * shared references. Each physics step reads the tool key into UI->toolPressed, shows or hides the
 * shaver and then drags it toward hair under the pointer. Interactables ask for look feedback
 * through ShowLookFeedback and ClearLookFeedback, which both change the HUD by way of SetHudLook.
 * Methods that need a scene reference check it first and return early when it is missing.
 */
#include "game/Scripts/Managers/GameManager.h"

#include <algorithm>

#include "engine/core/Color.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Scripts/Ads/AdsFunction.h"
#include "game/Scripts/Managers/AudioManager.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Managers/UiManager.h"
#include "kits/highlight/HighlightEffect.h"
#include "kits/minimap/MinimapRoute.h"
#include "kits/touch/TouchInput.h"
#include "kits/vcam/VirtualCamera.h"

namespace Vesk {

void GameManager::OnCreate() {
  if (!instance) instance = this;
  auto* audio = AudioManager::instance.Get();
  // Without an audio manager this passes null, which SoundBackground ignores.
  Data::SoundBackground(audio ? audio->gamePlay : nullptr);
}

void GameManager::OnStart() { AdsFunction::ShowBannerAd(); }

void GameManager::OnPhysicsStep() {
  bool ready = RequireRef(*this, UI, "GameManager::OnPhysicsStep", "UI");
  // RequireRef stands to the left of && so that this reference is checked even when UI is missing.
  ready = RequireRef(*this, shaverSet, "GameManager::OnPhysicsStep", "shaverSet") && ready;
  if (!ready) return;
  // Stored first, because the shaver's visibility and DraggingObject both read it within this same
  // step.
  UI->toolPressed = kit::TouchInput::GetKey(eng::KeyCode::F);
  shaverSet->SetActive(UI->toolPressed);
  DraggingObject();
}

void GameManager::OnLateFrame() {
  if (!RequireRef(*this, virtualCamera, "GameManager::OnLateFrame", "virtualCamera")) return;
  // Written every late frame, so a change of camFar shows at the next one; true picks minFar, by
  // default 25 against 150.
  virtualCamera->lens.farClipPlane = camFar ? minFar : maxFar;
}

void GameManager::DraggingObject() {
  if (!RequireRef(*this, UI, "GameManager::DraggingObject", "UI")) return;
  DragShaver(UI->toolPressed, skinLayer, hit);
}

void GameManager::DragShaver(bool toolPressed, uint32_t layers, eng::RaycastHit& rayHit) {
  if (!RequireRef(*this, shaverSet, "GameManager::DraggingObject", "shaverSet")) return;
  if (!toolPressed) {
    // With the tool released the shaver glides back to its parent's origin, and no ray is cast.
    eng::Tweens::LocalMove(shaverSet->transform(), eng::Vectors::Zero, 0.2f);
    return;
  }
  if (!RequireRef(*this, player, "GameManager::DraggingObject", "player")) return;
  if (!RequireRef(*this, player->rayCam, "GameManager::DraggingObject", "player.rayCam")) return;
  eng::Ray ray = player->rayCam->ScreenPointToRay(kit::TouchInput::mousePosition());
  if (!eng::Physics::Raycast(ray, rayHit, 6.0f, layers)) return;
  eng::Log::Info(" ******* NAME: " + rayHit.transform()->name() + " ******* ");
  // The layers decide what the ray can hit, the tag what the shaver follows; a hit on anything
  // without the hair tag gives it no new target.
  if (rayHit.collider->gameObject()->CompareTag(Data::hair)) {
    eng::Tweens::Move(shaverSet->transform(), rayHit.point, 0.2f);
  }
}

void GameManager::HandleMinimapRoute(eng::Ref<eng::Transform> _dest) {
  if (!RequireRef(*this, minimapRoutes, "GameManager::HandleMinimapRoute", "minimapRoutes")) return;
  // An empty or destroyed destination is stored too, and Restart then receives false.
  minimapRoutes->destinationPoint = _dest;
  minimapRoutes->Restart(_dest.IsValid());
}

void GameManager::SpawnFunc(eng::SceneObject* _Obj, eng::Transform* _spawnPoin) {
  if (!_Obj || !_spawnPoin) {
    eng::Log::Error("GameManager::SpawnFunc: missing object or spawn point");
    return;
  }
  _Obj->SetActive(false);
  _Obj->transform()->SetPositionAndRotation(_spawnPoin->position(), _spawnPoin->rotation());
  _Obj->SetActive(true);
}

void GameManager::AddCoins() {
  if (auto* ads = AdsFunction::Instance.Get()) ads->RewardedAd();
  Data::UpdateData(Data::coin, 500);
}

void GameManager::StopRay() { SetHudLook(false); }

bool GameManager::SetHudLook(bool isHit) {
  if (!RequireRef(*this, UI, "GameManager::StopRay", "UI")) return false;
  bool ready = RequireRef(*this, UI->crossHair, "GameManager::StopRay", "UI.crossHair");
  ready = RequireRef(*this, UI->actionButton, "GameManager::StopRay", "UI.actionButton") && ready;
  // Both references are checked before either is changed, so the button and the crosshair switch
  // together; false tells the callers to leave the highlight alone.
  if (!ready) return false;
  UI->actionButton->gameObject()->SetActive(isHit);
  UI->crossHair->color = isHit ? eng::Colors::Green : eng::Colors::Red;
  return true;
}

kit::HighlightEffect* GameManager::ShowLookFeedback() {
  // Checked before the HUD is touched, so a missing highlight effect leaves the button and
  // crosshair as they were.
  if (!RequireRef(*this, highlightEffect, "GameManager::ShowLookFeedback", "highlightEffect")) return nullptr;
  if (!SetHudLook(true)) return nullptr;
  highlightEffect->highlighted = true;
  return highlightEffect.Get();
}

void GameManager::ClearLookFeedback() {
  if (!RequireRef(*this, highlightEffect, "GameManager::ClearLookFeedback", "highlightEffect")) return;
  if (!SetHudLook(false)) return;
  highlightEffect->highlighted = false;
  highlightEffect->target = nullptr;
}

void GameManager::MakeParent(eng::Transform* parent, std::vector<eng::Ref<eng::SceneObject>>& objects) {
  // This shortens the caller's own list; without it the loop below would reach through references
  // to destroyed objects.
  std::erase_if(objects, [](const eng::Ref<eng::SceneObject>& o) { return !o.IsValid(); });
  for (auto& o : objects) o->transform()->SetParent(parent, true);
}

}  // namespace Vesk
