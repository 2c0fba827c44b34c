/*
 * Copies the live virtual camera's pose and lens onto the camera beside it in each late frame.
 */
#include "kits/vcam/CameraBrain.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "kits/vcam/VirtualCamera.h"

namespace kit {

void CameraBrain::OnStart() {
  if (!gameObject()->GetComponent<eng::Camera>()) {
    eng::Log::Warning("CameraBrain::OnStart: no camera on the object, " + gameObject()->name);
  }
}

void CameraBrain::OnLateFrame() {
  // Both cameras are looked up afresh, so a camera added after OnStart's warning, or a change of
  // live virtual camera, takes effect at the next late step.
  auto* camera = gameObject()->GetComponent<eng::Camera>();
  VirtualCamera* live = VirtualCamera::Live();
  if (!camera || !live) return;
  eng::Transform* from = live->transform();
  camera->transform()->SetPositionAndRotation(from->position(), from->rotation());
  camera->fieldOfView = live->lens.fieldOfView;
  camera->nearClipPlane = live->lens.nearClipPlane;
  camera->farClipPlane = live->lens.farClipPlane;
}

}  // namespace kit
