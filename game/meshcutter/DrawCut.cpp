#include "game/meshcutter/DrawCut.h"

#include <glm/gtx/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "game/meshcutter/Cutter.h"

void DrawCut::OnFrame() {
  eng::Camera* camera = cam.Get();
  if (!camera) return;
  const eng::Vec2 pointer = eng::Input::mousePosition();
  // A camera looking along +z puts the points into the world plane z = 0.
  const eng::Vec3 screen{pointer, -camera->transform()->position().z};
  if (eng::Input::GetMouseButtonDown(0)) pointA = camera->ScreenToWorldPoint(screen);
  if (eng::Input::GetMouseButtonUp(0)) {
    pointB = camera->ScreenToWorldPoint(screen);
    CreateSlicePlane();
  }
}

void DrawCut::CreateSlicePlane() {
  eng::Camera* camera = cam.Get();
  if (!camera) return;
  const eng::Vec3 normal = eng::Normalize(glm::cross(pointA - pointB, pointA - camera->transform()->position()));
  const eng::Vec3 centre = (pointA + pointB) / 2.0f;
  // A click without a drag gives a zero normal: the slab then lies level, and its cuts
  // move every mesh whole to the lower part.
  const eng::Quat orientation =
      normal == eng::Vectors::Zero ? eng::IdentityQuat() : glm::rotation(eng::Vectors::Up, normal);

  // The objects are taken before the first cut, which removes their colliders: an object
  // is cut once per collider of it in the slab, and the lower parts the cuts make, not in
  // the list, are not cut in this pass.
  std::vector<eng::Ref<eng::SceneObject>> objects;
  for (eng::Collider* collider : eng::Physics::OverlapBox(centre, {100, 0.01f, 100}, orientation, layerMask)) {
    eng::SceneObject* object = collider->gameObject();
    if (object->GetComponentInChildren<eng::MeshFilter>()) objects.emplace_back(object);
  }
  for (const auto& object : objects) {
    if (eng::SceneObject* o = object.Get()) Cutter::Cut(o, centre, normal);
  }
}
