#include "engine/physics/internal/SceneQueries.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"

namespace eng {

namespace {

// Rays longer than this (an "infinite" distance included) are cut here.
constexpr float kMaxRayLength = 1e5f;

const ColliderRuntime& RuntimeOfProxy(const btBroadphaseProxy* proxy) {
  return PhysicsScene::RuntimeOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btVector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorld) {
  return inWorld ? normal : object->getWorldTransform().getBasis() * normal;
}

struct RayCallback : btCollisionWorld::RayResultCallback {
  struct Hit {
    const btCollisionObject* object;
    float fraction;
    btVector3 normal;
  };
  RayCallback(const QueryFilter& f, bool collectAll) : filter(f), all(collectAll) {
    // Exact convex casts; triangle meshes are hit from their front side only.
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest | btTriangleRaycastCallback::kF_FilterBackfaces;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(RuntimeOfProxy(proxy)); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // A hit at the origin means the ray starts on or inside the shape.
    if (r.m_hitFraction <= 0) return m_closestHitFraction;
    Hit hit{r.m_collisionObject, r.m_hitFraction, WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorldSpace)};
    m_collisionObject = r.m_collisionObject;
    if (!all) {
      m_closestHitFraction = r.m_hitFraction;
      hits.assign(1, hit);
      return r.m_hitFraction;
    }
    auto same = std::find_if(hits.begin(), hits.end(), [&](const Hit& h) { return h.object == hit.object; });
    if (same == hits.end()) {
      hits.push_back(hit);
    } else if (hit.fraction < same->fraction) {
      *same = hit;
    }
    return m_closestHitFraction;
  }
  const QueryFilter& filter;
  bool all;
  std::vector<Hit> hits;
};

struct ContactCallback : btCollisionWorld::ContactResultCallback {
  ContactCallback(const QueryFilter& f, const btCollisionObject& p) : filter(f), probe(&p) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxy->m_clientObject != probe && filter.Accepts(RuntimeOfProxy(proxy));
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    if (cp.getDistance() > 0) return 0;
    bool probeIsA = a->getCollisionObject() == probe;
    const btCollisionObject* other = probeIsA ? b->getCollisionObject() : a->getCollisionObject();
    btVector3 normal = probeIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    contacts.push_back({&PhysicsScene::RuntimeOf(*other), normal, cp.getDistance()});
    return 0;
  }
  const QueryFilter& filter;
  const btCollisionObject* probe;
  std::vector<SceneQueries::Contact> contacts;
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
  SweepCallback(const QueryFilter& f, const btVector3& d) : filter(f), direction(d) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(RuntimeOfProxy(proxy)); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    btVector3 n = WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorldSpace);
    // Surfaces the shape leaves or slides along do not stop it; this also frees a shape that starts in contact.
    if (n.dot(direction) >= -1e-4f) return m_closestHitFraction;
    if (r.m_hitFraction < m_closestHitFraction) {
      m_closestHitFraction = r.m_hitFraction;
      normal = n;
      hit = true;
    }
    return m_closestHitFraction;
  }
  const QueryFilter& filter;
  btVector3 direction;
  btVector3 normal{0, 0, 0};
  bool hit = false;
};

}  // namespace

bool QueryFilter::Accepts(const ColliderRuntime& rt) const {
  return &rt != exclude && rt.collider->IsAlive() && ((layerMask >> rt.layer) & 1u) && (triggers || !rt.trigger);
}

QueryFilter MaskFilter(uint32_t layerMask, QueryTriggers triggers) {
  return {layerMask, triggers == QueryTriggers::Collide, nullptr};
}

std::vector<RaycastHit> SceneQueries::Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter,
                                              bool all) const {
  Vec3 direction = Normalize(ray.direction);
  float length = std::min(maxDistance, kMaxRayLength);
  if (!(length > 0) || direction == Vec3(0)) return {};
  btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + direction * length);
  RayCallback callback(filter, all);
  world.rayTest(from, to, callback);
  std::vector<RaycastHit> out;
  for (const auto& h : callback.hits) {
    RaycastHit hit;
    hit.collider = PhysicsScene::RuntimeOf(*h.object).collider;
    hit.distance = h.fraction * length;
    hit.point = ray.origin + direction * hit.distance;
    hit.normal = Normalize(ToVec(h.normal));
    out.push_back(hit);
  }
  return out;
}

std::vector<SceneQueries::Contact> SceneQueries::Contacts(const btCollisionShape& shape, const btTransform& pose,
                                                          const QueryFilter& filter) const {
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  probe.setWorldTransform(pose);
  ContactCallback callback(filter, probe);
  world.contactTest(&probe, callback);
  return std::move(callback.contacts);
}

std::vector<Collider*> SceneQueries::Overlap(const btCollisionShape& shape, const btTransform& pose,
                                             const QueryFilter& filter) const {
  std::vector<Collider*> out;
  for (const Contact& c : Contacts(shape, pose, filter)) out.push_back(c.other->collider);
  std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->CreationSeq() < b->CreationSeq(); });
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

bool SceneQueries::Sweep(const btConvexShape& shape, Vec3 from, Vec3 to, const QueryFilter& filter,
                         SweepHit& hit) const {
  if (from == to) return false;
  SweepCallback callback(filter, ToBt(Normalize(to - from)));
  btTransform a(btQuaternion::getIdentity(), ToBt(from)), b(btQuaternion::getIdentity(), ToBt(to));
  world.convexSweepTest(&shape, a, b, callback);
  if (!callback.hit) return false;
  hit.fraction = callback.m_closestHitFraction;
  hit.normal = callback.normal.normalized();
  return true;
}

}  // namespace eng
