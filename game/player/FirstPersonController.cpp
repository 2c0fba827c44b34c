/*
 * Each frame turns the touch axes into one displacement: the vertical velocity is updated, the
 * ground is probed, and the eased horizontal speed is joined with the vertical part in a single
 * controller move. Because the probe comes second, jump and gravity work with the ground result of
 * the frame before. The look runs in the late step, pitching the camera target and yawing the
 * body, whose right and forward vectors then steer the next frame's move.
 */
#include "game/player/FirstPersonController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Managers/UiManager.h"
#include "kits/fpsinput/FirstPersonInputState.h"
#include "kits/touch/TouchInput.h"

namespace {
float Axis(const std::string& name) { return kit::TouchInput::GetAxis(name); }
bool Pressed(const std::string& name) { return Axis(name) != 0; }
}  // namespace

void FirstPersonController::OnCreate() {
  if (!_mainCamera) _mainCamera = eng::World::Current().FindWithTag("MainCamera");
}

void FirstPersonController::OnStart() {
  _controller = gameObject()->GetComponent<eng::CharacterController>();
  _input = gameObject()->GetComponent<kit::FirstPersonInputState>();
  _jumpTimeoutDelta = JumpTimeout;
  _fallTimeoutDelta = FallTimeout;
}

void FirstPersonController::OnFrame() {
  bool ready = Vesk::RequireRef(*this, _controller, "FirstPersonController::OnFrame", "CharacterController");
  // RequireRef stands before "&& ready" so that this check runs even when the first one failed.
  ready = Vesk::RequireRef(*this, _input, "FirstPersonController::OnFrame", "FirstPersonInputState") && ready;
  if (!ready) return;
  float dt = eng::Time::DeltaTime();
  JumpAndGravity(*_input, dt);
  GroundedCheck();
  Move(*_controller, *_input, dt);
}

void FirstPersonController::JumpAndGravity(kit::FirstPersonInputState& input, float dt) {
  if (Grounded) {
    _fallTimeoutDelta = FallTimeout;
    // On the ground the fall speed is reset to a small downward value instead of building up; a
    // positive velocity from a fresh jump is left alone.
    if (_verticalVelocity < 0) _verticalVelocity = -2;
    if (Pressed(Vesk::Data::Input_Jump) && _jumpTimeoutDelta <= 0) {
      // The launch speed that just reaches JumpHeight: with 1.2 and -15 it is the root of 36, so
      // 6. Gravity must stay negative for the root to exist.
      _verticalVelocity = std::sqrt(JumpHeight * -2 * Gravity);
    }
    if (_jumpTimeoutDelta >= 0) _jumpTimeoutDelta -= dt;
  } else {
    // Refilled in the air, so a landing has to last JumpTimeout seconds before the next jump.
    _jumpTimeoutDelta = JumpTimeout;
    if (_fallTimeoutDelta >= 0) _fallTimeoutDelta -= dt;
    input.jump = false;
  }
  // Falling velocities are negative, so this bound never caps a fall.
  if (_verticalVelocity < _terminalVelocity) _verticalVelocity += Gravity * dt;
}

void FirstPersonController::GroundedCheck() {
  // GroundedOffset is subtracted: -0.14 lifts the sphere's centre 0.14 above the position, and a
  // radius of 0.5 then reaches 0.36 below it.
  eng::Vec3 p = transform()->position();
  Grounded = eng::Physics::CheckSphere({p.x, p.y - GroundedOffset, p.z}, GroundedRadius, GroundLayers,
                                       eng::QueryTriggers::Ignore);
}

void FirstPersonController::Move(eng::CharacterController& controller, const kit::FirstPersonInputState& input,
                                 float dt) {
  bool steering = Pressed(Vesk::Data::Input_Horizontal) || Pressed(Vesk::Data::Input_Vertical);
  float targetSpeed = !steering ? 0 : Pressed(Vesk::Data::Input_Sprint) ? SprintSpeed : MoveSpeed;
  eng::Vec3 velocity = controller.velocity();
  // The vertical part is left out, so a fall does not count as running speed.
  float currentSpeed = glm::length(eng::Vec2(velocity.x, velocity.z));
  float inputMagnitude = input.analogMovement ? glm::length(input.move) : 1.0f;
  constexpr float speedOffset = 0.1f;
  if (currentSpeed < targetSpeed - speedOffset || currentSpeed > targetSpeed + speedOffset) {
    // Outside the band of 0.1 the speed closes a share of the gap: from 0 towards 4 with dt 0.02
    // the share is 0.2, giving 0.8. Inside the band it snaps to the target.
    _speed = eng::Lerp(currentSpeed, targetSpeed * inputMagnitude, eng::Clamp01(dt * SpeedChangeRate));
    _speed = eng::RoundHalfEven(_speed * 1000) / 1000;
  } else {
    _speed = targetSpeed;
  }
  eng::Vec3 direction = eng::Normalize(eng::Vec3(input.move.x, 0, input.move.y));
  if (steering) {
    direction = transform()->right() * Axis(Vesk::Data::Input_Horizontal) +
                transform()->forward() * Axis(Vesk::Data::Input_Vertical);
  }
  // Only the length of the input state's vector scales the speed; the axes choose the direction.
  controller.Move(eng::Normalize(direction) * (_speed * dt) + eng::Vec3(0, _verticalVelocity, 0) * dt);
}

void FirstPersonController::OnLateFrame() {
  auto* pm = PM.Get();
  if (!pm || pm->beingBarber) return;
  CameraRotation();
}

void FirstPersonController::CameraRotation() {
  float lookX = Axis("Mouse X");
  float lookY = Axis("Mouse Y");
  if (lookX == 0 && lookY == 0) return;
  if (!Vesk::RequireRef(*this, cameraTarget, "FirstPersonController::OnLateFrame", "cameraTarget")) return;
  float dt = eng::Time::DeltaTime();
  pitch -= lookY * RotationSpeed * dt * lookRotation;
  _rotationVelocity = lookX * RotationSpeed * dt * lookRotation;
  // Clamped before it is applied, so the view cannot tip past the two limits.
  pitch = Vesk::UiManager::ClampAngle(pitch, BottomClamp, TopClamp);
  cameraTarget->transform()->SetLocalRotation(eng::Euler(pitch, 0, 0));
  transform()->Rotate(eng::Vectors::Up, _rotationVelocity);
}
