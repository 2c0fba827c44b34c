/*
 * Finds, turns and moves the player through its scene object and transform.
 */
#include "app/script/PlayerControl.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace app {

namespace {

/// v without its part along the unit axis.
eng::Vec3 Flatten(eng::Vec3 v, eng::Vec3 axis) { return v - axis * glm::dot(v, axis); }

}  // namespace

eng::SceneObject* FindPlayer() { return eng::World::Current().FindWithTag(kPlayerTag); }

void FacePoint(eng::Transform& body, eng::Vec3 point) {
  const eng::Vec3 up = body.up();
  const eng::Vec3 to = Flatten(point - body.position(), up);
  const eng::Vec3 forward = Flatten(body.forward(), up);
  // A point straight above or below the body leaves no sideways direction to turn to, so the body
  // keeps its heading.
  if (glm::length(to) > 1e-4f && glm::length(forward) > 1e-4f) {
    const float degrees =
        glm::degrees(std::atan2(glm::dot(glm::cross(forward, to), up), glm::dot(forward, to)));
    body.RotateAround(up, degrees);
  }
  // Comes after the body's turn, which would otherwise carry the descendant off its aim.
  if (eng::Transform* target = body.Find(kCameraTargetName)) target->LookAt(point, up);
}

void TeleportTo(eng::SceneObject& player, eng::Vec3 point) {
  player.SetActive(false);
  player.transform()->SetPosition(point);
  player.SetActive(true);
}

}  // namespace app
