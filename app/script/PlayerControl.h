#pragma once
#include "engine/core/MathUtil.h"

namespace eng {
class SceneObject;
class Transform;
}  // namespace eng

namespace app {

/// The player: the first active object tagged "Player".
inline constexpr const char* kPlayerTag = "Player";
/// The player's descendant that FacePoint pitches towards its target.
inline constexpr const char* kCameraTargetName = "CameraTarget";

/// The first active object tagged "Player", null when there is none.
eng::SceneObject* FindPlayer();
/// Turns the body about its up axis until its forward points at the point's side, and points
/// its "CameraTarget" descendant (if it has one) straight at the point.
void FacePoint(eng::Transform& body, eng::Vec3 point);
/// Moves the object to the point: off, moved, on again, so that a character controller takes
/// the new position instead of pulling the body back.
void TeleportTo(eng::SceneObject& player, eng::Vec3 point);

}  // namespace app
