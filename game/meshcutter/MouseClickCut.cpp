/*
 * On a press of mouse button 0, casts a ray of unlimited length from the main camera through the
 * pointer and has the cutter split the object hit at the hit point, with angle choosing the
 * plane's normal.
 */
#include "game/meshcutter/MouseClickCut.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/meshcutter/Cutter.h"

void MouseClickCut::OnFrame() {
  if (!eng::Input::GetMouseButtonDown(0)) return;
  eng::Camera* camera = eng::Camera::main();
  if (!camera) return;
  eng::RaycastHit hit;
  if (!eng::Physics::Raycast(camera->ScreenPointToRay(eng::Input::mousePosition()), hit, INFINITY)) return;
  eng::SceneObject* object = hit.collider->gameObject();
  if (object->CompareTag("Safe")) return;
  switch (angle) {
    case Angle::Up: Cutter::Cut(object, hit.point, eng::Vectors::Up); break;
    case Angle::Forward: Cutter::Cut(object, hit.point, eng::Vectors::Forward); break;
  }
}
