/*
 * Keeps two Bullet worlds in step with the engine's colliders and rigid bodies: one answers
 * queries and finds trigger pairs, the other simulates. A step takes transform changes in through
 * SyncFromTransforms, advances the bodies in StepDynamics and copies the result out in WriteBack,
 * in that order, because the simulation works on what the sync has placed. Build, Insert and
 * Withdraw move a collider in and out of both worlds, and its inQuery, inDynamics and inCompound
 * flags record where it is now. Runtimes remember the pose version they last saw, which tells
 * outside changes from the scene's own writes.
 */
#include "engine/physics/internal/PhysicsScene.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/SceneQueries.h"

namespace eng {

namespace {

// Valid only when the user index says Body; collider objects keep a ColliderRuntime in the same
// untyped pointer.
BodyRuntime& BodyOf(const btCollisionObject& object) { return *static_cast<BodyRuntime*>(object.getUserPointer()); }

struct FilterInfo {
  int layer;
  bool dynamic;
};

FilterInfo Describe(const btBroadphaseProxy* proxy) {
  auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  if (object->getUserIndex() == int(ObjectKind::Body)) {
    const BodyRuntime& br = BodyOf(*object);
    return {br.layer, !br.kinematic};
  }
  // A collider's own object in the dynamics world is a static shape or a controller's twin,
  // neither of which the solver moves, so it never counts as dynamic.
  return {PhysicsScene::RuntimeOf(*object).layer, false};
}

// The colliders of an object and its descendants. (SceneObject's own subtree walk does not compile for
// any T: each level of its recursion instantiates it with a new lambda type.)
void CollectColliders(const SceneObject& object, std::vector<Collider*>& out) {
  for (Collider* c : object.GetComponents<Collider>()) out.push_back(c);
  Transform* t = object.transform();
  for (int i = 0; i < t->childCount(); ++i) {
    if (Transform* child = t->GetChild(i)) CollectColliders(*child->gameObject(), out);
  }
}

bool AnyAxisZero(Vec3 v) { return v.x == 0 || v.y == 0 || v.z == 0; }

// Constant-time removal that does not keep order: the last element takes the freed slot and gets
// its index updated. Removing slot 1 of 4 moves element 3 to slot 1. If the item is itself the
// last one, it is written onto itself and then popped.
template <class T>
void SwapRemove(std::vector<T*>& list, T* item) {
  size_t i = item->index;
  list[i] = list.back();
  list[i]->index = i;
  list.pop_back();
}

}  // namespace

// Bullet asks this when two boxes start to overlap and keeps the answer with the pair, so a change
// of layer, trigger flag or body needs the object taken out and put in again.
bool PhysicsScene::QueryPairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  return scene->TriggerCandidate(RuntimeOf(*static_cast<btCollisionObject*>(a->m_clientObject)),
                                 RuntimeOf(*static_cast<btCollisionObject*>(b->m_clientObject)));
}

bool PhysicsScene::DynamicsPairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  FilterInfo ia = Describe(a), ib = Describe(b);
  // At least one side must be able to move, so a kinematic platform never pairs with static
  // ground, while a dynamic crate pairs with both. This callback replaces Bullet's own group and
  // mask test.
  return (ia.dynamic || ib.dynamic) && scene->LayersTouch(ia.layer, ib.layer);
}

PhysicsScene::PhysicsScene()
    : config(std::make_unique<btDefaultCollisionConfiguration>()),
      queryDispatcher(std::make_unique<btCollisionDispatcher>(config.get())),
      queryBroadphase(std::make_unique<btDbvtBroadphase>()),
      queryWorld(std::make_unique<btCollisionWorld>(queryDispatcher.get(), queryBroadphase.get(), config.get())),
      dynamicsDispatcher(std::make_unique<btCollisionDispatcher>(config.get())),
      dynamicsBroadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamicsWorld(std::make_unique<btDiscreteDynamicsWorld>(dynamicsDispatcher.get(), dynamicsBroadphase.get(),
                                                              solver.get(), config.get())) {
  // All bits set: at the start every layer touches every other one.
  touchMasks.fill(~0u);
  queryFilter.scene = this;
  dynamicsFilter.scene = this;
  queryBroadphase->getOverlappingPairCache()->setOverlapFilterCallback(&queryFilter);
  dynamicsBroadphase->getOverlappingPairCache()->setOverlapFilterCallback(&dynamicsFilter);
  // Static objects sleep and are re-boxed only when placed, so a big static town costs nothing per step.
  queryWorld->setForceUpdateAllAabbs(false);
  dynamicsWorld->setForceUpdateAllAabbs(false);
  dynamicsWorld->setGravity(btVector3(0, -9.81f, 0));
}

// Remove takes the entry out of its list, so both loops end. Colliders go first; otherwise
// removing a body would rebind its colliders and insert them as static ones just before they are
// dropped.
PhysicsScene::~PhysicsScene() {
  while (!colliders.empty()) Remove(*colliders.back()->collider);
  while (!bodies.empty()) Remove(*bodies.back()->rigidbody);
}

PhysicsScene* PhysicsScene::Current() {
  if (!World::HasCurrent()) return nullptr;
  auto* world = World::Current().GetSystem<PhysicsWorld>();
  return world ? &world->Scene() : nullptr;
}

// ---------------------------------------------------------------- rules

int PhysicsScene::LayerOf(const SceneObject& object) {
  return object.layer >= 0 && object.layer < Layers::kCount ? object.layer : Layers::kDefault;
}

bool PhysicsScene::LayersTouch(int a, int b) const {
  // The range check also keeps the shift below the width of the mask.
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
  return (touchMasks[size_t(a)] >> b) & 1u;
}

uint32_t PhysicsScene::TouchMask(int layer) const { return layer >= 0 && layer < 32 ? touchMasks[size_t(layer)] : 0u; }

// The table stays symmetric, so a filter may ask in either order: turning off 3 and 5 clears bit 5
// in mask 3 and bit 3 in mask 5. An unchanged value returns early and spares the costly refilter.
void PhysicsScene::SetLayersTouch(int a, int b, bool touch) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32 || LayersTouch(a, b) == touch) return;
  auto set = [touch](uint32_t& mask, int bit) { mask = touch ? mask | (1u << bit) : mask & ~(1u << bit); };
  set(touchMasks[size_t(a)], b);
  set(touchMasks[size_t(b)], a);
  RefilterAll();
}

// A pair needs a trigger and something that can move, so a trigger zone never pairs with a static
// wall. Colliders of one body never trigger each other; the null test matters, since two
// controllers both have no body and must still be able to pair.
bool PhysicsScene::TriggerCandidate(const ColliderRuntime& a, const ColliderRuntime& b) const {
  if (!a.trigger && !b.trigger) return false;
  if (!a.Bodied() && !b.Bodied()) return false;
  if (a.body && a.body == b.body) return false;
  return LayersTouch(a.layer, b.layer);
}

Vec3 PhysicsScene::gravity() const { return ToVec(dynamicsWorld->getGravity()); }

void PhysicsScene::SetGravity(Vec3 value) { dynamicsWorld->setGravity(ToBt(value)); }

// ---------------------------------------------------------------- colliders

void PhysicsScene::Add(Collider& collider) {
  if (collider.runtime) return;
  auto rt = std::make_unique<ColliderRuntime>();
  rt->scene = this;
  rt->collider = &collider;
  rt->serial = ++lastSerial;
  rt->controller = collider.IsController();
  // Both Bullet objects point back to the same runtime, so a hit in either world leads to the same
  // collider.
  for (btCollisionObject* o : {&rt->query, &rt->fixed}) {
    o->setUserPointer(rt.get());
    o->setUserIndex(int(ObjectKind::Collider));
  }
  rt->query.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
  rt->query.forceActivationState(DISABLE_DEACTIVATION);
  if (rt->controller) {
    rt->fixed.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    rt->fixed.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    rt->fixed.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    // A sleeping object is passed over when the world refreshes its boxes, which is why Place has
    // to update the box of a moved static collider itself.
    rt->fixed.forceActivationState(ISLAND_SLEEPING);
  }
  rt->index = colliders.size();
  colliders.push_back(rt.get());
  collider.runtime = std::move(rt);
  ColliderRuntime& r = *collider.runtime;
  // The body must be known before Build, because Insert uses it to choose between the body's
  // compound and a separate static object.
  r.body = FindBody(collider);
  if (r.body) r.body->colliders.push_back(&r);
  Build(r);
}

void PhysicsScene::Remove(Collider& collider) {
  if (!collider.runtime) return;
  ColliderRuntime& r = *collider.runtime;
  // Withdraw comes first, while the body link and the shape still exist; both are needed to take
  // the shape out of the compound. The runtime is freed last, as the worlds and lists hold plain
  // pointers to it.
  Withdraw(r);
  if (r.body) std::erase(r.body->colliders, &r);
  SwapRemove(colliders, &r);
  collider.runtime.reset();
}

void PhysicsScene::Rebuild(Collider& collider) {
  if (collider.runtime) Build(*collider.runtime);
}

// The offset is already scaled, so it is only rotated. An offset of (0, 1, 0) on an object at (5,
// 0, 0) turned 90 degrees about z puts the centre at (4, 0, 0). Controllers ignore the object's
// rotation and stay aligned with the world axes.
btTransform PhysicsScene::ColliderPose(const ColliderRuntime& rt) const {
  Transform* t = rt.collider->transform();
  Quat q = rt.controller ? IdentityQuat() : t->rotation();
  return ToBt(t->position() + q * rt.shape.offset, q);
}

btTransform PhysicsScene::BodyPose(const BodyRuntime& br) const {
  Transform* t = br.rigidbody->transform();
  return ToBt(t->position(), t->rotation());
}

// Climbs from the collider's own object to the root and takes the nearest registered body, so a
// collider under two nested bodies belongs to the inner one. Controllers never join a body.
BodyRuntime* PhysicsScene::FindBody(const Collider& collider) const {
  if (collider.IsController()) return nullptr;
  for (Transform* t = collider.transform(); t; t = t->parent()) {
    auto* rb = t->gameObject()->GetComponent<Rigidbody>();
    if (rb && rb->runtime) return rb->runtime.get();
  }
  return nullptr;
}

void PhysicsScene::Build(ColliderRuntime& rt) {
  // Both worlds and the compound refer to the old shape by plain pointer, so it has to leave them
  // before it is destroyed below.
  Withdraw(rt);
  Transform* t = rt.collider->transform();
  rt.scale = t->lossyScale();
  rt.layer = LayerOf(*rt.collider->gameObject());
  rt.trigger = rt.collider->isTrigger();
  rt.poseVersion = t->PoseVersion();
  rt.shape = {};
  // A collider flattened to zero stays registered without a shape. Its scale is already recorded,
  // so a later change of scale makes SyncCollider build it again.
  if (AnyAxisZero(rt.scale)) return;
  auto shape = rt.collider->BuildShape(rt.scale);
  if (!shape || !shape->shape) return;
  rt.shape = std::move(*shape);
  Insert(rt);
}

// Expects a collider that has a shape and is in neither world. The query world takes every
// collider; after that a trigger stops, a solid collider with a body joins its compound, and the
// rest, controllers included, enter the dynamics world on their own.
void PhysicsScene::Insert(ColliderRuntime& rt) {
  btTransform pose = ColliderPose(rt);
  btCollisionShape* shape = rt.shape.shape.get();
  rt.query.setCollisionShape(shape);
  rt.query.setWorldTransform(pose);
  queryWorld->addCollisionObject(&rt.query);
  rt.inQuery = true;
  // The collider's pose as the body sees it: with no rotation, a body at (10, 0, 0) and a collider
  // at (12, 1, 0) give (2, 1, 0). WriteBack multiplies it by the simulated pose to place the
  // collider again.
  if (rt.body) rt.bodyLocal = BodyPose(*rt.body).inverse() * pose;
  if (rt.trigger) return;
  if (rt.body) {
    rt.body->compound.addChildShape(rt.bodyLocal, shape);
    rt.body->massDirty = true;
    rt.inCompound = true;
    return;
  }
  rt.fixed.setCollisionShape(shape);
  rt.fixed.setWorldTransform(pose);
  dynamicsWorld->addCollisionObject(&rt.fixed);
  rt.inDynamics = true;
  WakeBodiesNear(rt.fixed);
}

// Undoes whatever Insert did, going by the flags, so a second call does nothing. The shape is
// kept, which lets Reinsert and Rebind use it again.
void PhysicsScene::Withdraw(ColliderRuntime& rt) {
  if (rt.inQuery) queryWorld->removeCollisionObject(&rt.query);
  if (rt.inDynamics) {
    // Bodies resting on this collider may be asleep and would hang in the air once it is gone.
    WakeBodiesNear(rt.fixed);
    dynamicsWorld->removeCollisionObject(&rt.fixed);
  }
  if (rt.inCompound) {
    rt.body->compound.removeChildShape(rt.shape.shape.get());
    rt.body->massDirty = true;
  }
  rt.inQuery = rt.inDynamics = rt.inCompound = false;
}

void PhysicsScene::Reinsert(ColliderRuntime& rt) {
  Withdraw(rt);
  if (rt.shape.shape) Insert(rt);
}

// Moves a collider to the body it now belongs to, after a change of parent or when a body comes or
// goes. It must leave the old compound before the link changes, because Withdraw reaches the
// compound through rt.body.
void PhysicsScene::Rebind(ColliderRuntime& rt) {
  BodyRuntime* want = FindBody(*rt.collider);
  if (want == rt.body) return;
  Withdraw(rt);
  if (rt.body) std::erase(rt.body->colliders, &rt);
  rt.body = want;
  if (want) want->colliders.push_back(&rt);
  if (rt.shape.shape) Insert(rt);
}

void PhysicsScene::Place(ColliderRuntime& rt, const btTransform& pose) {
  rt.query.setWorldTransform(pose);
  if (rt.inQuery) queryWorld->updateSingleAabb(&rt.query);
  if (rt.inDynamics) {
    // Wakes bodies at both ends of the move: those that lose their support at the old pose and
    // those that are now touched at the new one.
    WakeBodiesNear(rt.fixed);
    rt.fixed.setWorldTransform(pose);
    dynamicsWorld->updateSingleAabb(&rt.fixed);
    WakeBodiesNear(rt.fixed);
  }
}

void PhysicsScene::SyncCollider(ColliderRuntime& rt) {
  Transform* t = rt.collider->transform();
  uint64_t version = t->PoseVersion();
  int layer = LayerOf(*rt.collider->gameObject());
  if (version == rt.poseVersion && layer == rt.layer) return;
  // The pose version also stands in for a change of parent, so the body is looked up again before
  // anything is measured against it.
  Rebind(rt);
  if (t->lossyScale() != rt.scale) {
    // Scale is built into the shape, so a new scale needs a new shape. Build also records the
    // layer and pose version, hence the early return.
    Build(rt);
    return;
  }
  if (layer != rt.layer) {
    rt.layer = layer;
    Reinsert(rt);
  }
  rt.poseVersion = version;
  if (!rt.inQuery) return;
  btTransform pose = ColliderPose(rt);
  if (rt.body) {
    rt.bodyLocal = BodyPose(*rt.body).inverse() * pose;
    if (rt.inCompound) {
      btCompoundShape& compound = rt.body->compound;
      // The child is found by its shape pointer, since removing a child from a Bullet compound
      // moves the last one into its place and stored indices would go stale.
      for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        if (compound.getChildShape(i) == rt.shape.shape.get()) compound.updateChildTransform(i, rt.bodyLocal);
      }
      rt.body->massDirty = true;
    }
  }
  Place(rt, pose);
}

// ---------------------------------------------------------------- bodies

void PhysicsScene::Add(Rigidbody& rigidbody) {
  if (rigidbody.runtime) return;
  auto br = std::make_unique<BodyRuntime>();
  br->scene = this;
  br->rigidbody = &rigidbody;
  btRigidBody::btRigidBodyConstructionInfo info(rigidbody.mass(), nullptr, &br->compound);
  info.m_angularDamping = 0.05f;
  // Bullet's default thresholds would put slowly pushed bodies to sleep.
  info.m_linearSleepingThreshold = 0.05f;
  info.m_angularSleepingThreshold = 0.05f;
  br->body = std::make_unique<btRigidBody>(info);
  br->body->setUserPointer(br.get());
  br->body->setUserIndex(int(ObjectKind::Body));
  Transform* t = rigidbody.transform();
  br->body->setWorldTransform(BodyPose(*br));
  // Bullet can derive a kinematic body's velocity from the gap between its interpolation pose and
  // its current pose, so both start out equal.
  br->body->setInterpolationWorldTransform(br->body->getWorldTransform());
  br->poseVersion = t->PoseVersion();
  br->layer = LayerOf(*rigidbody.gameObject());
  br->index = bodies.size();
  bodies.push_back(br.get());
  rigidbody.runtime = std::move(br);
  AddToDynamics(*rigidbody.runtime);
  // Colliders registered earlier may have been static or tied to a body further up. The runtime
  // has to be stored by now, because FindBody skips a Rigidbody without one.
  std::vector<Collider*> below;
  CollectColliders(*rigidbody.gameObject(), below);
  for (Collider* c : below) {
    if (c->runtime) Rebind(*c->runtime);
  }
}

void PhysicsScene::Remove(Rigidbody& rigidbody) {
  if (!rigidbody.runtime) return;
  BodyRuntime& br = *rigidbody.runtime;
  dynamicsWorld->removeRigidBody(br.body.get());
  // A copy, since the body's own list is cleared and Rebind edits such lists while the loop below
  // runs.
  std::vector<ColliderRuntime*> attached = br.colliders;
  for (ColliderRuntime* rt : attached) Withdraw(*rt);
  br.colliders.clear();
  SwapRemove(bodies, &br);
  // Takes the runtime off the component so that FindBody no longer finds it, yet keeps it alive
  // until the function ends.
  auto leaving = std::move(rigidbody.runtime);
  for (ColliderRuntime* rt : attached) {
    rt->body = nullptr;
    // Colliders going with the body leave at their own disable step; the others become static or join an ancestor.
    if (!rt->collider->IsAlive()) continue;
    Rebind(*rt);
    // Without an ancestor body Rebind sees null on both sides and returns early, so the withdrawn
    // collider is put back here as a static one.
    if (!rt->inQuery && rt->shape.shape) Insert(*rt);
  }
}

// Takes the body out and adds it again, because Bullet sorts a body as static, kinematic or
// dynamic when it is added. Switching kinematic on or off also clears velocities, so no speed from
// the old mode carries over.
void PhysicsScene::ApplySettings(Rigidbody& rigidbody) {
  if (!rigidbody.runtime) return;
  BodyRuntime& br = *rigidbody.runtime;
  dynamicsWorld->removeRigidBody(br.body.get());
  if (br.kinematic != rigidbody.isKinematic()) {
    br.body->setLinearVelocity(btVector3(0, 0, 0));
    br.body->setAngularVelocity(btVector3(0, 0, 0));
    br.body->setInterpolationWorldTransform(br.body->getWorldTransform());
  }
  AddToDynamics(br);
}

void PhysicsScene::AddToDynamics(BodyRuntime& br) {
  const Rigidbody& rb = *br.rigidbody;
  btRigidBody& b = *br.body;
  br.kinematic = rb.isKinematic();
  // The mass and kinematic flags have to be set before addRigidBody, which reads them, as it does
  // the gravity flag below.
  UpdateMass(br);
  b.setFlags(rb.useGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
  b.setAngularFactor(rb.freezeRotation() ? 0.0f : 1.0f);
  // Forced, because a plain state change cannot leave DISABLE_DEACTIVATION, which a body that was
  // kinematic until now still has.
  b.forceActivationState(br.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  b.setDeactivationTime(0);
  dynamicsWorld->addRigidBody(&b);
  // The flag only stops the world from assigning its gravity; a value left from when gravity was
  // on must be cleared here.
  if (!rb.useGravity()) b.setGravity(btVector3(0, 0, 0));
}

void PhysicsScene::UpdateMass(BodyRuntime& br) {
  btRigidBody& b = *br.body;
  // Read before setMassProps, which changes the static flag itself; the flags are then written
  // back on purpose in both branches.
  int flags = b.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (br.kinematic) {
    // Kinematic bodies have infinite mass for the solver; Bullet marks mass 0 static, which they are not.
    b.setMassProps(0, btVector3(0, 0, 0));
    b.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
  } else {
    btScalar mass = br.rigidbody->mass();
    btVector3 inertia(0, 0, 0);
    if (br.compound.getNumChildShapes() > 0) br.compound.calculateLocalInertia(mass, inertia);
    b.setMassProps(mass, inertia);
    b.setCollisionFlags(flags);
  }
  b.updateInertiaTensor();
  br.massDirty = false;
  // The compound may have changed size. A body not yet in the world has no broadphase handle and
  // gets its box when added.
  if (b.getBroadphaseHandle()) dynamicsWorld->updateSingleAabb(&b);
}

// Setting both poses makes this a jump that implies no velocity.
void PhysicsScene::Teleport(BodyRuntime& br, const btTransform& pose) {
  br.body->setWorldTransform(pose);
  br.body->setInterpolationWorldTransform(pose);
  br.body->activate(true);
}

void PhysicsScene::SyncBody(BodyRuntime& br) {
  Transform* t = br.rigidbody->transform();
  int layer = LayerOf(*br.rigidbody->gameObject());
  if (layer != br.layer) {
    br.layer = layer;
    dynamicsWorld->removeRigidBody(br.body.get());
    AddToDynamics(br);
  }
  uint64_t version = t->PoseVersion();
  // An outside transform change is taken over before queued moves, so a queued position alone
  // keeps the new rotation, and a queued move wins where both set the same part.
  if (version != br.poseVersion) {
    Teleport(br, BodyPose(br));
    br.poseVersion = version;
  }
  if (br.movePosition || br.moveRotation) {
    btTransform target = br.body->getWorldTransform();
    if (br.movePosition) target.setOrigin(ToBt(*br.movePosition));
    if (br.moveRotation) target.setRotation(ToBt(glm::normalize(*br.moveRotation)));
    // A kinematic body keeps its previous pose as the interpolation pose, so Bullet gives it the velocity of the move.
    if (br.kinematic) {
      br.body->setWorldTransform(target);
    } else {
      Teleport(br, target);
    }
    br.movePosition.reset();
    br.moveRotation.reset();
    br.moved = true;
  }
  if (br.massDirty) UpdateMass(br);
}

// Compares boxes, not shapes, with 0.05 of slack on each side, so a crate whose box is 0.04 above
// a floor is still woken. It may wake a body that does not touch, which only costs some
// simulation.
void PhysicsScene::WakeBodiesNear(const btCollisionObject& object) {
  if (bodies.empty() || !object.getCollisionShape()) return;
  btVector3 lo, hi;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
  btVector3 slack(0.05f, 0.05f, 0.05f);
  for (BodyRuntime* br : bodies) {
    btVector3 blo, bhi;
    br->body->getAabb(blo, bhi);
    if (TestAabbAgainstAabb2(lo - slack, hi + slack, blo, bhi)) br->body->activate(true);
  }
}

void PhysicsScene::RefilterAll() {
  // Every pair a filter can allow has a body or a controller in it, so re-inserting those re-asks for all of them.
  for (ColliderRuntime* rt : colliders) {
    if (rt->Bodied()) Reinsert(*rt);
  }
  for (BodyRuntime* br : bodies) {
    dynamicsWorld->removeRigidBody(br->body.get());
    AddToDynamics(*br);
  }
}

// ---------------------------------------------------------------- step

void PhysicsScene::SyncFromTransforms() {
  // Destroyed components leave now; their disable step only comes at the end of the frame.
  for (size_t i = colliders.size(); i-- > 0;) {
    if (!colliders[i]->collider->IsAlive()) Remove(*colliders[i]->collider);
  }
  for (size_t i = bodies.size(); i-- > 0;) {
    if (!bodies[i]->rigidbody->IsAlive()) Remove(*bodies[i]->rigidbody);
  }
  // Colliders go before bodies, since they mark the mass of a changed compound dirty and SyncBody
  // then recomputes it before the step.
  for (ColliderRuntime* rt : colliders) SyncCollider(*rt);
  for (BodyRuntime* br : bodies) SyncBody(*br);
}

void PhysicsScene::StepDynamics(float dt) {
  // Zero substeps tells Bullet to advance by exactly dt in one step instead of splitting it into
  // fixed ones.
  if (!bodies.empty() && dt > 0) dynamicsWorld->stepSimulation(dt, 0);
}

void PhysicsScene::WriteBack() {
  for (BodyRuntime* br : bodies) {
    // A kinematic body is written only after a queued move, as its transform otherwise leads. A
    // sleeping dynamic body has not moved.
    bool write = br->kinematic ? br->moved : br->body->isActive();
    br->moved = false;
    if (!write) continue;
    const btTransform& pose = br->body->getWorldTransform();
    Transform* t = br->rigidbody->transform();
    t->SetPositionAndRotation(ToVec(pose.getOrigin()), ToQuat(pose.getRotation()));
    // Remembering the version after the write keeps the next sync from taking the simulated pose
    // for an outside change and teleporting the body.
    br->poseVersion = t->PoseVersion();
    for (ColliderRuntime* rt : br->colliders) {
      if (rt->inQuery) Place(*rt, pose * rt->bodyLocal);
      rt->poseVersion = rt->collider->transform()->PoseVersion();
    }
  }
}

std::vector<PhysicsScene::Overlap> PhysicsScene::TriggerOverlaps() {
  // The cached pairs have passed the trigger rules but only their boxes overlap, so each still
  // needs the exact test. A collider may have been destroyed since the last sync, hence the
  // IsAlive checks.
  queryWorld->computeOverlappingPairs();
  btBroadphasePairArray& pairs = queryWorld->getPairCache()->getOverlappingPairArray();
  SceneQueries queries(*this);
  std::vector<Overlap> out;
  for (int i = 0; i < pairs.size(); ++i) {
    auto* a = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
    ColliderRuntime& ra = RuntimeOf(*a);
    ColliderRuntime& rb = RuntimeOf(*b);
    if (ra.collider->IsAlive() && rb.collider->IsAlive() && queries.Touching(*a, *b)) out.push_back({&ra, &rb});
  }
  return out;
}

}  // namespace eng
