/*
 * Keeps a Detour mesh, a query and a crowd over the world's sources, and steers the registered
 * agents with them. An agent is known by its slot: each frame the used slots are matched to their
 * objects, the crowd is stepped once, and its positions are written back to the transforms. A slot
 * remembers the last matched pose, which tells writes by other code from the system's own. Build
 * discards the crowd, and the slots rejoin through the same per-frame steps. An agent that is
 * stopped, has arrived or has no destination is held: it stays in the crowd without a target.
 */
#include "engine/nav/NavMeshSystem.h"

#include <algorithm>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshSource.h"

namespace eng {

namespace {

// A search that runs out of these nodes gives a partial path, which PathExists counts as none.
constexpr int kQueryNodes = 8192;
constexpr int kMaxPath = 4096;
constexpr int kMaxStraightPath = 256;
/// Without a stopping distance an agent counts as arrived this close to its destination.
constexpr float kArriveDistance = 0.01f;
/// A holding agent looks for no neighbours within this range, so none of them pushes it.
constexpr float kHoldQueryRange = 1e-3f;
// Moves no longer than this count as standing still, in both directions between transform and
// crowd.
constexpr float kMoveEpsilon = 1e-5f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr unsigned char kMoveFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                                     DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;

// Detour objects come from Detour's own allocator, so they must go back through the matching free
// function, never delete.
struct MeshDeleter {
  void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct QueryDeleter {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct CrowdDeleter {
  void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

// Detour reads three floats in a row from this address, so x, y and z must stay adjacent in Vec3.
const float* Ptr(const Vec3& v) { return &v.x; }
Vec3 ToVec(const float* p) { return {p[0], p[1], p[2]}; }
Vec3 Lift(float offset) { return {0, offset, 0}; }

// Compares what ParamsFor can vary; separationWeight is constant there and left out. A new varying
// field must be added here too, or its changes never reach the crowd.
bool SameParams(const dtCrowdAgentParams& a, const dtCrowdAgentParams& b) {
  return a.radius == b.radius && a.height == b.height && a.maxAcceleration == b.maxAcceleration &&
         a.maxSpeed == b.maxSpeed && a.collisionQueryRange == b.collisionQueryRange &&
         a.pathOptimizationRange == b.pathOptimizationRange && a.updateFlags == b.updateFlags;
}

// Radius 0.5 gives a query range of 6 and an optimization range of 15. The floor on the radius
// keeps both above zero: radius 0 becomes 0.01, with a query range of 0.12.
dtCrowdAgentParams ParamsFor(const NavMeshAgent& a, bool held) {
  dtCrowdAgentParams p{};
  p.radius = std::max(a.radius, 0.01f);
  p.height = std::max(a.height, 0.01f);
  p.maxAcceleration = std::max(a.acceleration, 0.0f);
  p.maxSpeed = held ? 0 : std::max(a.speed, 0.0f);
  p.collisionQueryRange = held ? kHoldQueryRange : p.radius * 12;
  p.pathOptimizationRange = p.radius * 30;
  p.separationWeight = 2;
  p.updateFlags = held ? 0 : kMoveFlags;
  return p;
}

// The crowd works on path requests over several updates; these are the states before a request is
// valid or has failed.
bool IsPending(const dtCrowdAgent& ag) {
  return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
         ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

/// Within stop distance of the end of a complete path, measured along the steering corners.
bool HasArrived(const dtCrowdAgent& ag, float stoppingDistance) {
  if (ag.targetState != DT_CROWDAGENT_TARGET_VALID || ag.ncorners == 0) return false;
  // The crowd keeps only the next few corners, so their sum is the remaining distance only if the
  // last one ends the path.
  if (!(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) return false;
  if (ag.corridor.getLastPoly() != ag.targetRef) return false;  // partial: the crowd replans from the end
  float d = 0;
  const float* from = ag.npos;
  for (int i = 0; i < ag.ncorners; ++i) {
    d += dtVdist(from, &ag.cornerVerts[i * 3]);
    from = &ag.cornerVerts[i * 3];
  }
  // With a stopping distance of 2, corners 1.5 and then 1 further give 2.5: not arrived yet, even
  // if the straight line is shorter.
  return d <= std::max(stoppingDistance, kArriveDistance);
}

// Walks the mesh's whole tile table, where unused entries have no header; a null mesh gives 0.
int SumOverTiles(const dtNavMesh* mesh, int (*count)(const dtMeshHeader&)) {
  int n = 0;
  for (int i = 0; mesh && i < mesh->getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh->getTile(i);
    if (tile && tile->header) n += count(*tile->header);
  }
  return n;
}

}  // namespace

struct NavMeshSystem::Impl {
  struct Slot {
    Ref<NavMeshAgent> agent;
    bool used = false;
    int crowdIndex = -1;
    // Together with written and placed, this must be refreshed whenever this class moves the
    // transform, or the next Prepare takes its own write for a foreign one.
    uint64_t poseVersion = 0;  ///< transform version when its position was last matched to the crowd
    Vec3 written{0};           ///< the transform's world position then
    Vec3 placed{0};            ///< the crowd position it matched
    Vec3 velocity{0};
    dtPolyRef targetRef = 0;  ///< the polygon of the agent's destination point
    bool held = false;        ///< crowd agent stands still and cannot be pushed
    bool arrived = false;     ///< held because it reached its destination
    // Stays set while the agent is held, and is cleared once the request goes to the crowd.
    bool needsPath = false;
    bool warned = false;
  };

  NavMeshSettings built;  ///< the settings the mesh was made with
  // Query and crowd point into the mesh. Members are destroyed in reverse order, so declaring it
  // first lets it outlive them.
  std::unique_ptr<dtNavMesh, MeshDeleter> mesh;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
  dtQueryFilter filter;
  // The index is the handle given out by Register, so entries are reused but never erased. Growing
  // the vector invalidates references to slots.
  std::vector<Slot> slots;

  bool Nearest(Vec3 point, Vec3 extents, dtPolyRef& ref, Vec3& out) const {
    if (!query) return false;
    ref = 0;
    dtStatus st = query->findNearestPoly(Ptr(point), Ptr(extents), &filter, &ref, &out.x);
    // Detour reports success even when no polygon lies in the box, so the reference has to be
    // checked as well.
    return dtStatusSucceed(st) && ref != 0;
  }

  /// Length of the string-pulled path through polys, plus the gap to end when the polys stop short.
  float PathLength(Vec3 start, Vec3 end, const dtPolyRef* polys, int count) const {
    float pts[kMaxStraightPath * 3];
    int n = 0;
    if (count <= 0) return kInfinity;
    dtStatus st =
        query->findStraightPath(Ptr(start), Ptr(end), polys, count, pts, nullptr, nullptr, &n, kMaxStraightPath);
    if (dtStatusFailed(st) || n == 0) return kInfinity;
    float d = dtVdist(Ptr(start), pts);
    for (int i = 1; i < n; ++i) d += dtVdist(&pts[(i - 1) * 3], &pts[i * 3]);
    // Start (0,0,0), corners (0,0,0), (3,0,0), (3,0,4) and end (3,0,5) give 0 + 3 + 4 + 1 = 8.
    return d + dtVdist(&pts[(n - 1) * 3], Ptr(end));
  }

  // Place is tried again every frame while an agent is off the mesh; one warning per registration
  // keeps that from flooding the log.
  void Warn(Slot& s, const std::string& text) {
    if (s.warned) return;
    s.warned = true;
    Log::Warning(text);
  }

  /// Puts the slot's crowd agent on the mesh point nearest to ground (a fresh
  /// crowd agent: no velocity, the path asked for again).
  bool Place(Slot& s, NavMeshAgent& a, Vec3 ground) {
    dtPolyRef ref;
    Vec3 point;
    // The search comes before the removal, so an agent already in the crowd keeps its place when
    // nothing is near.
    if (!Nearest(ground, built.searchExtents, ref, point)) {
      Warn(s, "NavMeshSystem::Place: no navigation mesh near the agent, " + a.name());
      return false;
    }
    if (s.crowdIndex >= 0) crowd->removeAgent(s.crowdIndex);
    dtCrowdAgentParams params = ParamsFor(a, s.held);
    s.crowdIndex = crowd->addAgent(Ptr(point), &params);
    if (s.crowdIndex < 0) {
      Warn(s, "NavMeshSystem::Place: the crowd is full, " + std::to_string(built.maxAgents));
      return false;
    }
    // Only records the pose that goes with the crowd position; the transform itself is not moved
    // here.
    Transform* t = a.transform();
    s.placed = ToVec(crowd->getAgent(s.crowdIndex)->npos);
    s.written = t->position();
    s.poseVersion = t->PoseVersion();
    s.velocity = Vec3(0);
    s.arrived = false;
    s.needsPath = a.hasDestination;
    return true;
  }

  void Leave(Slot& s) {
    if (s.crowdIndex >= 0 && crowd) crowd->removeAgent(s.crowdIndex);
    s.crowdIndex = -1;
    s.velocity = Vec3(0);
  }

  // Needs a valid crowdIndex. Clearing the velocities stops the agent at once; with maxSpeed 0
  // alone the crowd would slow it down only as fast as its acceleration allows.
  void Hold(Slot& s) {
    crowd->resetMoveTarget(s.crowdIndex);
    dtCrowdAgent* ag = crowd->getEditableAgent(s.crowdIndex);
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
    ag->desiredSpeed = 0;
    s.velocity = Vec3(0);
  }

  /// Other code wrote the transform: small nudges slide the agent and keep its
  /// path, jumps (a spawn, a seat) place it anew.
  void Adopt(Slot& s, NavMeshAgent& a) {
    Transform* t = a.transform();
    Vec3 now = t->position();
    // The version also changes when the object only turns or scales, so it is stored before the
    // distance decides whether anything moved.
    s.poseVersion = t->PoseVersion();
    if (Distance(now, s.written) <= kMoveEpsilon) return;  // turned or scaled only
    s.written = now;
    dtPolyRef ref;
    Vec3 point;
    // Off the mesh the crowd agent stays where it was; written is already updated, so the same
    // position is not looked up again.
    if (!Nearest(now - Lift(a.baseOffset), built.searchExtents, ref, point)) return;
    const dtCrowdAgent* ag = crowd->getAgent(s.crowdIndex);
    // With radius 0.5, a shift of 0.3 slides along the surface and keeps the path, while 0.8
    // starts afresh.
    if (dtVdist2D(Ptr(point), ag->npos) > a.radius) {
      Place(s, a, point);
      return;
    }
    dtCrowdAgent* edit = crowd->getEditableAgent(s.crowdIndex);
    // Moving through the corridor keeps its first polygon under the agent. The move can end early
    // at a wall, so npos is taken from the corridor and not from point.
    edit->corridor.movePosition(Ptr(point), query.get(), crowd->getFilter(0));
    dtVcopy(edit->npos, edit->corridor.getPos());
    s.placed = ToVec(edit->npos);
  }

  /// Before the crowd update: join, adopt moved transforms, pass on destination and parameters.
  void Prepare(Slot& s) {
    NavMeshAgent* a = s.agent.Get();
    if (!a) {  // destroyed this frame; its disable step frees the slot at the end of the frame
      Leave(s);
      return;
    }
    Transform* t = a->transform();
    if (s.crowdIndex < 0) {
      if (!Place(s, *a, t->position() - Lift(a->baseOffset))) return;
      // Polygon references belong to one mesh, so after joining the destination must be looked up
      // again.
      a->destinationChanged = a->hasDestination;
    } else if (t->PoseVersion() != s.poseVersion) {
      Adopt(s, *a);
      // Adopt may have placed the agent anew and failed; it then tries to join again next frame.
      if (s.crowdIndex < 0) return;
    }
    if (a->destinationChanged) {
      a->destinationChanged = false;
      s.arrived = false;
      Vec3 point;
      if (Nearest(a->requested, built.searchExtents, s.targetRef, point)) {
        a->destinationPoint = point;
        s.needsPath = true;
      } else {
        Log::Warning("NavMeshSystem::FrameUpdate: no navigation mesh near the destination, " + a->name());
        a->hasDestination = false;
        s.needsPath = false;
      }
    }
    // An arrived agent that other code moved farther than its radius went through Place, which
    // cleared arrived, so it walks back to its destination.
    const bool hold = a->speed <= 0 || a->isStopped || s.arrived || !a->hasDestination;
    if (hold != s.held) {
      s.held = hold;
      if (hold) {
        Hold(s);
      } else {
        // Hold dropped the crowd's target, so walking on needs a new request.
        s.needsPath = true;
      }
    }
    // Comes after the hold decision, because speed, query range and flags depend on it.
    dtCrowdAgentParams params = ParamsFor(*a, s.held);
    if (!SameParams(params, crowd->getAgent(s.crowdIndex)->params)) crowd->updateAgentParameters(s.crowdIndex, &params);
    if (!s.held && s.needsPath) {
      crowd->requestMoveTarget(s.crowdIndex, s.targetRef, Ptr(a->destinationPoint));
      s.needsPath = false;
    }
  }

  /// After the crowd update: move the object, read the velocity, stop on arrival.
  void Finish(Slot& s) {
    NavMeshAgent* a = s.agent.Get();
    if (!a || s.crowdIndex < 0) return;
    const dtCrowdAgent* ag = crowd->getAgent(s.crowdIndex);
    Vec3 pos = ToVec(ag->npos);
    // Leaving the transform alone when the crowd did not move the agent keeps its pose version
    // unchanged.
    if (Distance(pos, s.placed) > kMoveEpsilon) {
      Transform* t = a->transform();
      t->SetPosition(pos + Lift(a->baseOffset));
      s.placed = pos;
      s.written = t->position();
      s.poseVersion = t->PoseVersion();
    }
    s.velocity = s.held ? Vec3(0) : ToVec(ag->vel);
    if (!s.held && HasArrived(*ag, a->stoppingDistance)) {
      s.arrived = true;
      // Setting held here keeps the next Prepare from calling Hold again; that Prepare still
      // passes the held parameters to the crowd.
      s.held = true;
      Hold(s);
    }
  }
};

NavMeshSystem::NavMeshSystem(NavMeshSettings s) : settings(s), impl(std::make_unique<Impl>()) {}

// Defined here because unique_ptr needs the complete Impl to destroy it.
NavMeshSystem::~NavMeshSystem() = default;

bool NavMeshSystem::Build() {
  NavMeshBuilder builder(settings);
  int sources = 0;
  for (NavMeshSource* s : World::Current().FindComponents<NavMeshSource>()) {
    if (!s->isActiveAndEnabled()) continue;
    if (s->shape == NavMeshSource::Shape::Box) {
      builder.AddBox(s->WorldCorners(), s->walkable);
    } else {
      builder.AddTriangles(s->WorldTriangles(), s->walkable);
    }
    ++sources;
  }
  sourcesGone = false;
  // The crowd points into the old mesh: every agent rejoins the new one.
  for (auto& s : impl->slots) {
    s.crowdIndex = -1;
    s.held = s.arrived = s.needsPath = false;
    s.velocity = Vec3(0);
  }
  // Crowd and query go before the mesh they point into is replaced.
  impl->crowd.reset();
  impl->query.reset();
  const uint64_t key = builder.InputKey();
  const auto params = builder.MeshParams();
  // Without mesh parameters the cache is not asked, and the builder runs directly.
  impl->mesh.reset(params ? NavMeshCache::Load(key, *params, cacheFolder) : nullptr);
  if (!impl->mesh) {
    impl->mesh.reset(builder.Build());
    if (impl->mesh) NavMeshCache::Store(key, *impl->mesh, cacheFolder);
  }
  if (!impl->mesh) {
    if (sources > 0) Log::Warning("NavMeshSystem::Build: nothing can be walked, " + std::to_string(sources));
    return false;
  }
  // Queries use this copy, so later edits to settings have no effect until the next successful
  // Build.
  impl->built = settings;
  impl->query.reset(dtAllocNavMeshQuery());
  impl->crowd.reset(dtAllocCrowd());
  // The crowd is told to expect radii up to twice agentRadius: 0.5 allows 1. If any step fails all
  // three objects are dropped, so a crowd never exists without its mesh and query.
  if (!impl->query || dtStatusFailed(impl->query->init(impl->mesh.get(), kQueryNodes)) || !impl->crowd ||
      !impl->crowd->init(settings.maxAgents, 2 * settings.agentRadius, impl->mesh.get())) {
    Log::Error("NavMeshSystem::Build: cannot start the crowd, " + std::to_string(settings.maxAgents));
    impl->crowd.reset();
    impl->query.reset();
    impl->mesh.reset();
    return false;
  }
  Log::Info("NavMeshSystem::Build: " + std::to_string(TileCount()) + " tiles, " + std::to_string(PolygonCount()) +
            " polygons, " + std::to_string(sources) + " sources");
  return true;
}

bool NavMeshSystem::HasMesh() const { return impl->crowd != nullptr; }

int NavMeshSystem::TileCount() const {
  return SumOverTiles(impl->mesh.get(), [](const dtMeshHeader&) { return 1; });
}

int NavMeshSystem::PolygonCount() const {
  return SumOverTiles(impl->mesh.get(), [](const dtMeshHeader& h) { return h.polyCount; });
}

int NavMeshSystem::AgentCount() const {
  return int(std::count_if(impl->slots.begin(), impl->slots.end(), [](const Impl::Slot& s) { return s.used; }));
}

std::optional<Vec3> NavMeshSystem::NearestPoint(Vec3 point) const {
  dtPolyRef ref;
  Vec3 out;
  if (!impl->Nearest(point, impl->built.searchExtents, ref, out)) return std::nullopt;
  return out;
}

std::optional<NavMeshHit> NavMeshSystem::SamplePosition(Vec3 point, float maxDistance) const {
  dtPolyRef ref;
  Vec3 out;
  if (maxDistance < 0 || !impl->Nearest(point, Vec3(maxDistance), ref, out)) return std::nullopt;
  float d = Distance(point, out);
  // The search covers a box, whose corners lie beyond maxDistance: with 2, a point off by 1.5 in x
  // and z is found but is 2.12 away, so it is refused.
  if (d > maxDistance) return std::nullopt;
  return NavMeshHit{out, d};
}

bool NavMeshSystem::PathExists(Vec3 from, Vec3 to) const {
  dtPolyRef startRef, endRef;
  Vec3 start, end;
  const Vec3 ext = impl->built.searchExtents;
  if (!impl->Nearest(from, ext, startRef, start) || !impl->Nearest(to, ext, endRef, end)) return false;
  std::vector<dtPolyRef> path(kMaxPath);
  int n = 0;
  dtStatus st = impl->query->findPath(startRef, endRef, Ptr(start), Ptr(end), &impl->filter, path.data(), &n, kMaxPath);
  // For an unreachable goal Detour still succeeds, with a path to the closest polygon it reached;
  // only a path ending in endRef counts.
  return dtStatusSucceed(st) && !dtStatusDetail(st, DT_PARTIAL_RESULT) && n > 0 && path[size_t(n - 1)] == endRef;
}

void NavMeshSystem::FrameUpdate(float dt) {
  if (!impl->crowd) return;
  for (auto& s : impl->slots) {
    if (s.used) impl->Prepare(s);
  }
  // With dt 0 the crowd stands still, but agents still join and take new destinations.
  if (dt > 0) impl->crowd->update(dt, nullptr);
  for (auto& s : impl->slots) {
    if (s.used) impl->Finish(s);
  }
}

void NavMeshSystem::OnSceneLoaded(int sceneId) {
  // Sources that left with an earlier scene force a rebuild even if the new scene has none; until
  // then the old mesh stays in use.
  bool rebuild = sourcesGone;
  for (NavMeshSource* s : World::Current().FindComponents<NavMeshSource>()) {
    if (s->gameObject()->SceneId() == sceneId) rebuild = true;
  }
  if (rebuild) Build();
}

void NavMeshSystem::OnSceneUnloading(int sceneId) {
  for (NavMeshSource* s : World::Current().FindComponents<NavMeshSource>(true)) {
    if (s->gameObject()->SceneId() == sceneId) sourcesGone = true;
  }
}

// Takes the lowest free slot: with 0 and 2 in use, the next agent gets 1. It joins the crowd in
// the next FrameUpdate.
int NavMeshSystem::Register(NavMeshAgent& agent) {
  size_t i = 0;
  while (i < impl->slots.size() && impl->slots[i].used) ++i;
  if (i == impl->slots.size()) impl->slots.emplace_back();
  Impl::Slot& s = impl->slots[i];
  s = Impl::Slot{};
  s.used = true;
  s.agent = &agent;
  return int(i);
}

void NavMeshSystem::Unregister(int slot) {
  Impl::Slot& s = impl->slots[size_t(slot)];
  // Must come before the reset, which forgets crowdIndex and would leave the agent in the crowd.
  impl->Leave(s);
  s = Impl::Slot{};
}

Vec3 NavMeshSystem::Velocity(int slot) const { return impl->slots[size_t(slot)].velocity; }

bool NavMeshSystem::PathPending(int slot) const {
  const Impl::Slot& s = impl->slots[size_t(slot)];
  const NavMeshAgent* a = s.agent.Get();
  if (!a || !a->hasDestination) return false;
  // A destination not yet handled, or an agent still waiting for a mesh, counts as pending.
  if (s.crowdIndex < 0 || a->destinationChanged) return true;
  return !s.held && (s.needsPath || IsPending(*impl->crowd->getAgent(s.crowdIndex)));
}

bool NavMeshSystem::HasPath(int slot) const {
  const Impl::Slot& s = impl->slots[size_t(slot)];
  const NavMeshAgent* a = s.agent.Get();
  if (!a || !a->hasDestination || s.crowdIndex < 0 || PathPending(slot)) return false;
  // Hold resets the crowd's target state, so a held agent with a destination counts as having a
  // path.
  return s.held || impl->crowd->getAgent(s.crowdIndex)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

float NavMeshSystem::RemainingDistance(int slot) const {
  const Impl::Slot& s = impl->slots[size_t(slot)];
  const NavMeshAgent* a = s.agent.Get();
  if (!a || !a->hasDestination) return 0;
  // Zero would read as arrived, so a pending or failed path gives infinity.
  if (!HasPath(slot)) return kInfinity;
  const dtCrowdAgent* ag = impl->crowd->getAgent(s.crowdIndex);
  const Vec3 pos = ToVec(ag->npos);
  if (ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
    return impl->PathLength(pos, a->destinationPoint, ag->corridor.getPath(), ag->corridor.getPathCount());
  }
  // A holding agent keeps no corridor: search the path it would walk.
  std::vector<dtPolyRef> path(kMaxPath);
  int n = 0;
  // If the search fails n is 0 and PathLength returns infinity; a partial path adds the straight
  // gap to the destination.
  impl->query->findPath(ag->corridor.getFirstPoly(), s.targetRef, Ptr(pos), Ptr(a->destinationPoint), &impl->filter,
                        path.data(), &n, kMaxPath);
  return impl->PathLength(pos, a->destinationPoint, path.data(), n);
}

// Takes a ground point and snaps it to the mesh. Storing the new pose keeps the next Prepare from
// adopting it as a foreign move; on failure the transform is untouched.
bool NavMeshSystem::Warp(int slot, Vec3 position) {
  Impl::Slot& s = impl->slots[size_t(slot)];
  NavMeshAgent* a = s.agent.Get();
  if (!a || !impl->crowd || !impl->Place(s, *a, position)) return false;
  Transform* t = a->transform();
  t->SetPosition(s.placed + Lift(a->baseOffset));
  s.written = t->position();
  s.poseVersion = t->PoseVersion();
  return true;
}

}  // namespace eng
