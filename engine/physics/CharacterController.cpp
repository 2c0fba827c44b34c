#include "engine/physics/CharacterController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/internal/SceneQueries.h"

namespace eng {

namespace {

constexpr float kTiny = 1e-6f;

// Moves a capsule by straight sweeps, keeping a skin-wide gap to what it meets.
struct CapsuleMover {
  const SceneQueries& queries;
  const QueryFilter& filter;
  const btConvexShape& shape;
  float skin;
  Vec3 pos;

  // Moves along motion; true when a surface within skin of the path stopped or touched it.
  bool Advance(Vec3 motion, Vec3& normal) {
    float length = glm::length(motion);
    if (length < kTiny) return false;
    Vec3 dir = motion / length;
    SceneQueries::SweepHit hit;
    if (!queries.Sweep(shape, pos, pos + dir * (length + skin), filter, hit)) {
      pos += motion;
      return false;
    }
    normal = ToVec(hit.normal);
    float facing = std::max(-glm::dot(dir, normal), 1e-3f);
    float reach = hit.fraction * (length + skin);
    pos += dir * Clamp(reach - skin / facing, 0, length);
    return true;
  }

  // Pushes the capsule out of solid shapes it was placed or carried into.
  void Depenetrate() {
    for (int i = 0; i < 4; ++i) {
      auto contacts = queries.Contacts(shape, btTransform(btQuaternion::getIdentity(), ToBt(pos)), filter);
      const SceneQueries::Contact* deepest = nullptr;
      for (const auto& c : contacts) {
        if (c.distance < -1e-4f && (!deepest || c.distance < deepest->distance)) deepest = &c;
      }
      if (!deepest) return;
      pos += ToVec(deepest->normal) * -deepest->distance;
    }
  }

  struct Outcome {
    CollisionFlags touched = CollisionFlags::None;
    bool steepBelow = false;
  };
  // Up (with the step lift), then sideways with sliding, then down by the fall plus the lift.
  Outcome Walk(Vec3 delta, float lift, float walkable) {
    Outcome out;
    Vec3 normal;
    Vec3 side(delta.x, 0, delta.z);
    float up = std::max(delta.y, 0.0f);
    float down = std::max(-delta.y, 0.0f);
    float before = pos.y;
    if (Advance(Vec3(0, up + lift, 0), normal) && up > 0) out.touched = out.touched | CollisionFlags::Above;
    float lifted = std::max(0.0f, pos.y - before - up);

    Vec3 remaining = side;
    for (int i = 0; i < 4 && glm::length(remaining) > kTiny; ++i) {
      Vec3 from = pos;
      if (!Advance(remaining, normal)) break;
      out.touched = out.touched | CollisionFlags::Sides;
      Vec3 left = remaining - (pos - from);
      // Too steep to walk on: it blocks like a wall instead of being climbed.
      if (normal.y < walkable) normal = Normalize(Vec3(normal.x, 0, normal.z));
      if (normal == Vec3(0)) break;
      remaining = left - normal * glm::dot(left, normal);
      if (glm::dot(remaining, side) <= 0) break;
    }

    if (Advance(Vec3(0, -(down + lifted), 0), normal)) {
      out.touched = out.touched | CollisionFlags::Below;
      out.steepBelow = normal.y < walkable;
    }
    return out;
  }
};
}  // namespace

CharacterController::CharacterController(const CharacterController& other)
    : Collider(other),
      stepOffset(other.stepOffset),
      skinWidth(other.skinWidth),
      slopeLimit(other.slopeLimit),
      centerValue(other.centerValue),
      radiusValue(other.radiusValue),
      heightValue(other.heightValue) {}

std::unique_ptr<ColliderShape> CharacterController::BuildShape(Vec3 scale) const {
  Vec3 a = glm::abs(scale);
  float r = std::max(0.0f, radiusValue) * std::max(a.x, a.z);
  auto s = std::make_unique<ColliderShape>();
  s->shape = std::make_unique<btCapsuleShape>(r, std::max(0.0f, heightValue * a.y - 2 * r));
  s->offset = centerValue * scale;
  return s;
}

CollisionFlags CharacterController::Move(Vec3 delta) {
  if (!runtime) return CollisionFlags::None;
  ColliderRuntime& rt = *runtime;
  PhysicsScene& scene = *rt.scene;
  // Placed elsewhere by other code: start from there, without sweeping the jump.
  scene.SyncCollider(rt);
  if (!rt.inQuery) return CollisionFlags::None;

  SceneQueries queries(scene);
  QueryFilter solid{scene.TouchMask(rt.layer), false, &rt};
  Vec3 start = ToVec(rt.query.getWorldTransform().getOrigin());
  CapsuleMover mover{queries, solid, static_cast<const btConvexShape&>(*rt.shape.shape), std::max(skinWidth, 1e-4f),
                     start};
  mover.Depenetrate();

  float walkable = std::cos(glm::radians(Clamp(slopeLimit, 0, 90)));
  float lift = isGrounded() && (delta.x != 0 || delta.z != 0) ? std::max(stepOffset, 0.0f) : 0.0f;
  Vec3 origin = mover.pos;
  auto outcome = mover.Walk(delta, lift, walkable);
  // A lift that ends on an edge or a slope too steep to stand on was no step: walk again without it.
  if (lift > 0 && outcome.steepBelow) {
    mover.pos = origin;
    outcome = mover.Walk(delta, 0, walkable);
  }

  Vec3 moved = mover.pos - start;
  Transform* t = transform();
  t->SetPosition(t->position() + moved);
  rt.poseVersion = t->PoseVersion();
  scene.Place(rt, scene.ColliderPose(rt));
  float dt = Time::DeltaTime();
  velocityValue = dt > 0 ? moved / dt : Vec3(0);
  flags = outcome.touched;
  return flags;
}

}  // namespace eng
