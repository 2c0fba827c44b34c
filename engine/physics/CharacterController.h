#pragma once
#include <cstdint>

#include "engine/physics/Collider.h"

namespace eng {

/// What a CharacterController::Move touched, as bits.
enum class CollisionFlags : uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return CollisionFlags(uint32_t(a) | uint32_t(b));
}
/// Whether the set holds every bit of flag.
constexpr bool HasFlag(CollisionFlags set, CollisionFlags flag) {
  return (uint32_t(set) & uint32_t(flag)) == uint32_t(flag);
}

/// An upright capsule moved by Move with collide-and-slide against the
/// non-trigger colliders whose layers touch its own, stepping up ledges of up
/// to stepOffset. It is a collider itself (rays hit it) and counts as a body
/// for trigger events. When its transform is moved by other code it is placed
/// there at the next Move or physics step instead of sweeping.
class CharacterController final : public Collider {
 public:
  CharacterController() = default;
  CharacterController(const CharacterController& other);

  /// Moves by delta (world units); returns what was touched. Nothing happens
  /// while the controller does not take part.
  CollisionFlags Move(Vec3 delta);
  /// Actual displacement of the last Move divided by that frame's delta time (zero when it was 0).
  Vec3 velocity() const { return velocityValue; }
  /// Something was touched below during the last Move.
  bool isGrounded() const { return HasFlag(flags, CollisionFlags::Below); }
  CollisionFlags collisionFlags() const { return flags; }

  Vec3 center() const { return centerValue; }
  void SetCenter(Vec3 value) { Configure(centerValue, value); }
  float radius() const { return radiusValue; }
  void SetRadius(float value) { Configure(radiusValue, value); }
  /// Full height including both caps.
  float height() const { return heightValue; }
  void SetHeight(float value) { Configure(heightValue, value); }
  float stepOffset = 0.3f;
  /// Gap kept between the capsule and what it touches; contacts within it count.
  float skinWidth = 0.08f;
  /// Steepest walkable slope, degrees; steeper surfaces block like walls.
  float slopeLimit = 45.0f;

 private:
  std::unique_ptr<ColliderShape> BuildShape(Vec3 scale) const override;
  bool IsController() const override { return true; }

  Vec3 centerValue{0, 0, 0};
  float radiusValue = 0.5f;
  float heightValue = 2.0f;
  Vec3 velocityValue{0, 0, 0};
  CollisionFlags flags = CollisionFlags::None;
};

}  // namespace eng
