#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/internal/ColliderShape.h"

namespace eng {

class Collider;
class PhysicsScene;
class SceneObject;
class Rigidbody;
struct BodyRuntime;

/// What a Bullet object's user pointer refers to (kept in its user index).
enum class ObjectKind : int { Collider = 1, Body = 2 };

/// A collider's Bullet state while it takes part; owned by the collider.
struct ColliderRuntime {
  PhysicsScene* scene = nullptr;
  Collider* collider = nullptr;
  uint64_t serial = 0;      ///< new for every registration, so re-enabling starts overlaps afresh
  size_t index = 0;         ///< in PhysicsScene::colliders
  ColliderShape shape;      ///< no shape while scaled to 0 or refused
  btCollisionObject query;  ///< in the query world: rays, overlaps, sweeps and trigger pairs
  btCollisionObject fixed;  ///< in the dynamics world, for solid colliders without a body and controllers
  BodyRuntime* body = nullptr;
  btTransform bodyLocal = btTransform::getIdentity();  ///< pose in the body's frame
  Vec3 scale{0, 0, 0};
  int layer = 0;
  uint64_t poseVersion = 0;
  bool trigger = false;
  bool controller = false;
  bool inQuery = false;
  bool inDynamics = false;
  bool inCompound = false;

  bool Bodied() const { return body || controller; }
};

/// A rigid body's Bullet state while it takes part; owned by the Rigidbody.
struct BodyRuntime {
  PhysicsScene* scene = nullptr;
  Rigidbody* rigidbody = nullptr;
  size_t index = 0;                 ///< in PhysicsScene::bodies
  btCompoundShape compound{false};  ///< the solid colliders attached
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderRuntime*> colliders;  ///< every attached collider, triggers too
  std::optional<Vec3> movePosition;
  std::optional<Quat> moveRotation;
  int layer = 0;
  uint64_t poseVersion = 0;
  bool kinematic = false;  ///< as the body was added to the world
  bool massDirty = true;
  bool moved = false;  ///< a move was applied in this step
};

/// The Bullet side of a PhysicsWorld. Two Bullet worlds share the shapes: a
/// query world with one object per collider (rays, overlaps, controller
/// sweeps, trigger pairs) and a dynamics world with the rigid bodies (one
/// compound each) and the solid colliders they can touch. Pair filters encode
/// the rules, so whatever feeds a filter re-inserts the objects when it changes.
class PhysicsScene {
 public:
  PhysicsScene();
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  /// The scene of the current world's PhysicsWorld, null without one.
  static PhysicsScene* Current();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  /// Rebuilds a registered collider's shape after a configuration change.
  void Rebuild(Collider& collider);
  void Add(Rigidbody& rigidbody);
  void Remove(Rigidbody& rigidbody);
  /// Applies a registered body's kinematic, gravity, mass and rotation settings.
  void ApplySettings(Rigidbody& rigidbody);

  /// Drops destroyed colliders and bodies, then adopts changed poses, scales and layers.
  void SyncFromTransforms();
  /// Adopts one collider's transform when it changed since it was last placed.
  void SyncCollider(ColliderRuntime& rt);
  void StepDynamics(float dt);
  /// Writes moved bodies to their transforms and their colliders' poses.
  void WriteBack();
  /// Places a collider (and its dynamics twin) at a world pose.
  void Place(ColliderRuntime& rt, const btTransform& pose);
  /// The collider's shape pose from its transform.
  btTransform ColliderPose(const ColliderRuntime& rt) const;

  struct Overlap {
    ColliderRuntime* a;
    ColliderRuntime* b;
  };
  /// Pairs that may report trigger events and whose shapes overlap now.
  std::vector<Overlap> TriggerOverlaps();

  bool LayersTouch(int a, int b) const;
  /// Layers touching the given one, as a mask.
  uint32_t TouchMask(int layer) const;
  void SetLayersTouch(int a, int b, bool touch);
  Vec3 gravity() const;
  void SetGravity(Vec3 value);

  btCollisionWorld& QueryWorld() const { return *queryWorld; }
  static ColliderRuntime& RuntimeOf(const btCollisionObject& object) {
    return *static_cast<ColliderRuntime*>(object.getUserPointer());
  }
  /// An object's layer, with values outside 0..31 read as the default layer.
  static int LayerOf(const SceneObject& object);

 private:
  struct QueryPairFilter : btOverlapFilterCallback {
    const PhysicsScene* scene = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  };
  struct DynamicsPairFilter : btOverlapFilterCallback {
    const PhysicsScene* scene = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  };

  bool TriggerCandidate(const ColliderRuntime& a, const ColliderRuntime& b) const;
  BodyRuntime* FindBody(const Collider& collider) const;
  btTransform BodyPose(const BodyRuntime& br) const;
  void Build(ColliderRuntime& rt);
  void Insert(ColliderRuntime& rt);
  void Withdraw(ColliderRuntime& rt);
  void Reinsert(ColliderRuntime& rt);
  void Rebind(ColliderRuntime& rt);
  void SyncBody(BodyRuntime& br);
  void AddToDynamics(BodyRuntime& br);
  void UpdateMass(BodyRuntime& br);
  void Teleport(BodyRuntime& br, const btTransform& pose);
  void WakeBodiesNear(const btCollisionObject& object);
  void RefilterAll();

  // The filters outlive the worlds that call them.
  QueryPairFilter queryFilter;
  DynamicsPairFilter dynamicsFilter;
  std::unique_ptr<btDefaultCollisionConfiguration> config;
  std::unique_ptr<btCollisionDispatcher> queryDispatcher;
  std::unique_ptr<btDbvtBroadphase> queryBroadphase;
  std::unique_ptr<btCollisionWorld> queryWorld;
  std::unique_ptr<btCollisionDispatcher> dynamicsDispatcher;
  std::unique_ptr<btDbvtBroadphase> dynamicsBroadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamicsWorld;
  std::array<uint32_t, 32> touchMasks;
  std::vector<ColliderRuntime*> colliders;
  std::vector<BodyRuntime*> bodies;
  uint64_t lastSerial = 0;
};

}  // namespace eng
