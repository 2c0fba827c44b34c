/*
 * Tracks a pointer drag from press to release and then cuts the kit's targets along it, with the
 * camera's position as the third point of the plane.
 */
#include "game/meshcutter/CustomCutting.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

void CustomCutting::OnFrame() {
  GameCutterBase::OnFrame();
  eng::Camera* camera = eng::Camera::main();
  // Without a main camera there is nothing to see the drag through.
  if (!camera) return;
  const eng::Vec2 pointer = eng::Input::mousePosition();
  if (eng::Input::GetMouseButtonDown(0)) {
    _isDragging = true;
    _from = NearPoint(*camera, pointer);
  }
  if (_isDragging) _to = NearPoint(*camera, pointer);
  if (eng::Input::GetMouseButtonUp(0) && _isDragging) {
    // _to was refreshed just above, so the cut ends where the pointer was released.
    Cut();
    _isDragging = false;
  }
}

void CustomCutting::Cut() {
  if (eng::Camera* camera = eng::Camera::main()) CutActiveTargets(_from, _to, camera->transform()->position(), false);
}
