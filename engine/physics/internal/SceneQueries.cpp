/*
 * Answers ray, contact, overlap and sweep queries against the query world, at the poses last
 * placed there. The queries over the whole world narrow down by bounding box, drop what the
 * QueryFilter refuses and run an exact test on the rest, with small callback structs collecting
 * the results. Rays go through RayTraversal, which tests boxes and spheres itself, leaves other
 * shapes to Bullet and reports to RayCallback. Overlap gathers candidates and settles each with
 * Touching, which also decides trigger pairs. Shapes passed in are wrapped in a temporary object
 * that never joins the world.
 */
#include "engine/physics/internal/SceneQueries.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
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

// Rotation alone is enough here, because scale is part of the shape and not of the object's
// transform.
btVector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorld) {
  return inWorld ? normal : object->getWorldTransform().getBasis() * normal;
}

// Collects ray hits: the closest one, or each collider's closest.
struct RayCallback : btCollisionWorld::RayResultCallback {
  struct Hit {
    const btCollisionObject* object;
    float fraction;
    btVector3 normal;
  };
  explicit RayCallback(bool collectAll) : all(collectAll) {
    // Exact convex casts; triangle meshes are hit from their front side only.
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest | btTriangleRaycastCallback::kF_FilterBackfaces;
  }
  // The returned fraction tells Bullet how far hits still matter. For the closest hit it shrinks
  // with each nearer one; when collecting all it stays at 1, so a near hit does not hide those
  // behind it.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // A hit at the origin means the ray starts on or inside the shape.
    if (r.m_hitFraction <= 0) return m_closestHitFraction;
    Hit hit{r.m_collisionObject, r.m_hitFraction,
            WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorldSpace)};
    m_collisionObject = r.m_collisionObject;
    if (!all) {
      // The closest fraction starts at 1, so a first hit exactly at the ray's end would fail the
      // comparison alone; the empty list lets it in.
      if (r.m_hitFraction >= m_closestHitFraction && !hits.empty()) return m_closestHitFraction;
      m_closestHitFraction = r.m_hitFraction;
      hits.assign(1, hit);
      return r.m_hitFraction;
    }
    // A triangle mesh can report several triangles for one ray. Fractions 0.6 and then 0.2 on the
    // same mesh leave one hit at 0.2.
    auto same = std::find_if(hits.begin(), hits.end(), [&](const Hit& h) { return h.object == hit.object; });
    if (same == hits.end()) {
      hits.push_back(hit);
    } else if (hit.fraction < same->fraction) {
      *same = hit;
    }
    return m_closestHitFraction;
  }
  bool all;
  std::vector<Hit> hits;
};

// Where the segment from-to enters a box, as a fraction; none when it starts inside.
bool RayBox(const btBoxShape& box, const btTransform& pose, const btVector3& from, const btVector3& to,
            btScalar& fraction, btVector3& normal) {
  btVector3 half = box.getHalfExtentsWithMargin();
  btVector3 o = pose.invXform(from);
  // For a pure rotation the transpose is the inverse, so this turns the segment into the box's
  // frame without moving it.
  btVector3 d = pose.getBasis().transpose() * (to - from);
  if (std::abs(o.x()) <= half.x() && std::abs(o.y()) <= half.y() && std::abs(o.z()) <= half.z()) return false;
  // Cuts the segment with the three pairs of faces: it is inside from the latest entry to the
  // earliest exit. For half extents of 1 at the origin and a segment from x = -5 to 5, the x faces
  // give 4/10 and 6/10, so it enters at 0.4 with normal (-1, 0, 0).
  btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    // Parallel to these faces, where the division would blow up: the segment misses if it lies
    // outside them, and otherwise this axis sets no limit.
    if (std::abs(d[i]) < btScalar(1e-12)) {
      if (std::abs(o[i]) > half[i]) return false;
      continue;
    }
    btScalar t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > enter) {
      enter = t1;
      axis = i;
    }
    leave = std::min(leave, t2);
    if (enter > leave) return false;
  }
  // No axis means a segment without length; an entry at or below 0 lies behind the start, and one
  // above 1 lies past the end.
  if (axis < 0 || enter <= 0 || enter > 1) return false;
  btVector3 n(0, 0, 0);
  n[axis] = d[axis] > 0 ? -1 : 1;
  normal = pose.getBasis() * n;
  fraction = enter;
  return true;
}

// Where the segment from-to enters a sphere, as a fraction; none when it starts inside.
bool RaySphere(const btSphereShape& sphere, const btTransform& pose, const btVector3& from, const btVector3& to,
               btScalar& fraction, btVector3& normal) {
  btScalar r = sphere.getRadius();
  btVector3 d = to - from, m = from - pose.getOrigin();
  // Solves a*t*t + 2*b*t + c = 0 for the smaller root, the entry point. With radius 1 at the
  // origin and a segment from x = -3 to 1, a = 16, b = -12 and c = 8, so disc = 16 and t = (12 -
  // 4) / 16 = 0.5, which is x = -1.
  btScalar a = d.dot(d), b = m.dot(d), c = m.dot(m) - r * r;
  // c is zero or less when the start is on or inside the sphere. The other two tests keep the
  // divisions by a and r valid.
  if (r <= 0 || c <= 0 || a <= 0) return false;
  btScalar disc = b * b - a * c;
  if (disc < 0) return false;
  btScalar t = (-b - std::sqrt(disc)) / a;
  if (t <= 0 || t > 1) return false;
  normal = (m + d * t) / r;
  fraction = t;
  return true;
}

// Visits the colliders whose boxes the ray crosses. Boxes and spheres, most of a town, get exact
// analytic tests; the world's per-shape ray test (iterative for convex shapes) does the rest.
struct RayTraversal : btBroadphaseRayCallback {
  RayTraversal(const btVector3& rayFrom, const btVector3& rayTo, const QueryFilter& f, RayCallback& out)
      : from(rayFrom), to(rayTo), filter(f), hits(out) {
    // The broadphase reads these inherited fields to test its boxes, so they must be filled in
    // before rayTest. Raycast turns away zero directions and lengths first, as they cannot be
    // normalized.
    btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = dir.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // The filter has to be applied here, since rayTestSingle does not ask the callback whether the
    // object is wanted.
    if (!filter.Accepts(PhysicsScene::RuntimeOf(*object))) return true;
    const btCollisionShape* shape = object->getCollisionShape();
    const btTransform& pose = object->getWorldTransform();
    btScalar fraction;
    btVector3 normal;
    bool hit = false;
    switch (shape->getShapeType()) {
      case BOX_SHAPE_PROXYTYPE:
        hit = RayBox(static_cast<const btBoxShape&>(*shape), pose, from, to, fraction, normal);
        break;
      case SPHERE_SHAPE_PROXYTYPE:
        hit = RaySphere(static_cast<const btSphereShape&>(*shape), pose, from, to, fraction, normal);
        break;
      default:
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to),
                                        const_cast<btCollisionObject*>(object), shape, pose, hits);
        // Bullet has already reported any hits to the callback itself, so the shared code below
        // must not run.
        return true;
    }
    if (hit) {
      btCollisionWorld::LocalRayResult result(object, nullptr, normal, fraction);
      hits.addSingleResult(result, true);
    }
    return true;
  }
  btVector3 from, to;
  const QueryFilter& filter;
  RayCallback& hits;
};

struct ContactCallback : btCollisionWorld::ContactResultCallback {
  ContactCallback(const QueryFilter& f, const btCollisionObject& p) : filter(f), probe(&p) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxy->m_clientObject != probe && filter.Accepts(RuntimeOfProxy(proxy));
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Bullet also reports points where the shapes are close but still apart; only touching or
    // overlapping ones count.
    if (cp.getDistance() > 0) return 0;
    bool probeIsA = a->getCollisionObject() == probe;
    const btCollisionObject* other = probeIsA ? b->getCollisionObject() : a->getCollisionObject();
    // Bullet's normal points from B to A, so it is turned when the probe is B. The result points
    // from the other collider towards the probe, and the distance is zero or negative. A collider
    // appears once per contact point, so it can occur several times.
    btVector3 normal = probeIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    contacts.push_back({&PhysicsScene::RuntimeOf(*other), normal, cp.getDistance()});
    return 0;
  }
  const QueryFilter& filter;
  const btCollisionObject* probe;
  std::vector<SceneQueries::Contact> contacts;
};

struct AnyContact : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    touching = touching || cp.getDistance() <= 0;
    return 0;
  }
  bool touching = false;
};

struct Candidates : btBroadphaseAabbCallback {
  explicit Candidates(const QueryFilter& f) : filter(f) {}
  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (filter.Accepts(PhysicsScene::RuntimeOf(*object))) objects.push_back(object);
    return true;
  }
  const QueryFilter& filter;
  std::vector<btCollisionObject*> objects;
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

// A destroyed collider can stay in the world until the next sync, hence the IsAlive test. The
// shift is in range because stored layers come from LayerOf.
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
  // Written as a negation so that a NaN distance is refused along with zero and negative ones.
  if (!(length > 0) || direction == Vec3(0)) return {};
  btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + direction * length);
  RayCallback callback(all);
  RayTraversal traversal(from, to, filter, callback);
  // When all hits are wanted they come back in the order found, not sorted by distance, with at
  // most one per collider.
  world.getBroadphase()->rayTest(from, to, traversal);
  std::vector<RaycastHit> out;
  for (const auto& h : callback.hits) {
    RaycastHit hit;
    hit.collider = PhysicsScene::RuntimeOf(*h.object).collider;
    // Fractions refer to the shortened ray: with a length of 10, a fraction of 0.25 is a distance
    // of 2.5.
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
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  probe.setWorldTransform(pose);
  btVector3 lo, hi;
  shape.getAabb(pose, lo, hi);
  Candidates candidates(filter);
  world.getBroadphase()->aabbTest(lo, hi, candidates);
  std::vector<Collider*> out;
  for (btCollisionObject* object : candidates.objects) {
    if (Touching(probe, *object)) out.push_back(PhysicsScene::RuntimeOf(*object).collider);
  }
  // The broadphase visits objects in an order that depends on its tree, so sorting by creation
  // gives callers a stable one.
  std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->CreationSeq() < b->CreationSeq(); });
  return out;
}

// Works on poses and shapes alone, so the probe needs no place in the world; both objects must
// have a shape.
bool SceneQueries::Touching(btCollisionObject& a, btCollisionObject& b) const {
  const btCollisionShape* sa = a.getCollisionShape();
  const btCollisionShape* sb = b.getCollisionShape();
  if (sa->isConvex() && sb->isConvex()) {
    // GJK on the shapes' cores answers yes or no without the penetration depth a contact needs.
    auto* ca = static_cast<const btConvexShape*>(sa);
    auto* cb = static_cast<const btConvexShape*>(sb);
    btVector3 guess = b.getWorldTransform().getOrigin() - a.getWorldTransform().getOrigin();
    // The guess is a search direction and must not be zero, which it would be when both centres
    // coincide; any axis will do then.
    if (guess.fuzzyZero()) guess.setValue(1, 0, 0);
    btGjkEpaSolver2::sResults r;
    if (btGjkEpaSolver2::Distance(ca, a.getWorldTransform(), cb, b.getWorldTransform(), guess, r)) {
      // The distance is between the cores, without margins. Two spheres of radius 1 with centres
      // 1.5 apart have points as cores and margins that add up to 2, so they touch.
      return r.distance <= ca->getMargin() + cb->getMargin();
    }
    if (r.status == btGjkEpaSolver2::sResults::Penetrating) return true;
  }
  // Triangle meshes, and the rare GJK failure on touching shapes: the full contact test.
  AnyContact contact;
  world.contactPairTest(&a, &b, contact);
  return contact.touching;
}

// Moves the shape without rotation and fills in hit only when it returns true. The fraction is the
// part of the path covered before the first blocking surface: 0.25 on a path of length 4 means it
// stops after 1.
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
