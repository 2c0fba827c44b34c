/*
 * Turns a press, drag and release into one cut: the press stores the start point, every later
 * frame refreshes the end point, and the release passes both with the camera's position to the
 * base class's CutActiveTargets.
 */
#include "game/meshcutter/YourDragScript.h"

#include "engine/render/Camera.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "kits/touch/TouchInput.h"

void YourDragScript::OnFrame() {
  GameCutterBase::OnFrame();
  const float ax = kit::TouchInput::GetAxis("Mouse X"), ay = kit::TouchInput::GetAxis("Mouse Y");
  eng::Camera* camera = cam.Get();
  if (!Vesk::RequireRef(*this, camera != nullptr, "YourDragScript::OnFrame", "cam")) return;
  const eng::Vec2 pointer = kit::TouchInput::mousePosition();
  if (kit::TouchInput::GetMouseButtonDown(0)) {
    _isDragging = true;
    _from = NearPoint(*camera, pointer);
  }
  if (!_isDragging) return;
  _to = NearPoint(*camera, pointer + eng::Vec2(ax, ay));
  if (kit::TouchInput::GetMouseButtonUp(0)) {
    auto* gm = Vesk::GameManager::instance.Get();
    if (gm && gm->isCutting) Cut();
    // The drag ends even when cutting is not allowed, so a refused stroke is not carried on.
    _isDragging = false;
  }
}

void YourDragScript::Cut() {
  if (eng::Camera* camera = cam.Get()) CutActiveTargets(_from, _to, camera->transform()->position(), false);
}
