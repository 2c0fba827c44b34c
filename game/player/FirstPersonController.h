#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/EngineTypes.h"

namespace kit {
class FirstPersonInputState;
}
namespace Vesk {
class PlayerManager;
}

/// First-person movement from the touch kit's axes: jump, gravity and a ground check,
/// then a move through the character controller every frame; the view is turned
/// after all per-frame updates, except in barber mode.
class FirstPersonController : public eng::Component {
 public:
  // The look turns the camera target before the far clip and the virtual camera read it.
  static constexpr int kStepOrder = -110;

  float MoveSpeed = 4.0f;
  float SprintSpeed = 6.0f;
  float RotationSpeed = 1.0f;
  float SpeedChangeRate = 10.0f;
  float JumpHeight = 1.2f;
  float Gravity = -15.0f;
  float JumpTimeout = 0.1f;
  float FallTimeout = 0.15f;
  bool Grounded = true;
  float GroundedOffset = -0.14f;
  float GroundedRadius = 0.5f;
  uint32_t GroundLayers = 0;
  /// The object the virtual camera follows; the look sets its local pitch.
  eng::Ref<eng::SceneObject> cameraTarget;
  float TopClamp = 90.0f;
  float BottomClamp = -90.0f;
  float lookRotation = 35.0f;
  eng::Ref<Vesk::PlayerManager> PM;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  void JumpAndGravity(kit::FirstPersonInputState& input, float dt);
  void GroundedCheck();
  void Move(eng::CharacterController& controller, const kit::FirstPersonInputState& input, float dt);
  void CameraRotation();

  float pitch = 0;
  float _speed = 0;
  float _rotationVelocity = 0;
  float _verticalVelocity = 0;
  float _terminalVelocity = 53.0f;
  float _jumpTimeoutDelta = 0;
  float _fallTimeoutDelta = 0;
  eng::Ref<eng::CharacterController> _controller;
  eng::Ref<kit::FirstPersonInputState> _input;
  eng::Ref<eng::SceneObject> _mainCamera;
};
