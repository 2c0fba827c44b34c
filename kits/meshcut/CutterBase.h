#pragma once
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "kits/meshcut/CutTarget.h"
#include "kits/meshcut/MeshSlicer.h"

namespace kit {

class CutWorkers;

/// One cut as it was asked for.
struct CutInfo {
  eng::Ref<CutTarget> target;
  eng::Vec3 worldPoint{0, 0, 0};
  eng::Vec3 worldNormal{0, 0, 0};  ///< unit length
  void* userData = nullptr;
  uint64_t id = 0;  ///< increases with every cut a cutter accepts
};

/// The pieces one cut created, in parallel lists.
struct CreatedData {
  std::vector<eng::Ref<eng::SceneObject>> createdObjects;
  std::vector<eng::Ref<CutTarget>> createdTargets;
  /// Per piece: 0 the side opposite the cut normal, 1 the normal's side.
  std::vector<int> sides;
};

/// Called on the main thread when a cut's halves are known, before any piece exists.
using CutCallback = std::function<void(const CutInfo&, const SliceResult&)>;
/// Called on the main thread after a cut's pieces were created.
using CreatedCallback = std::function<void(const CutInfo&, const CreatedData&)>;

/// Cuts CutTarget meshes by planes, at once or on its own worker threads, and makes
/// the pieces new objects. Worker cuts slice a snapshot taken on the main thread and
/// are handed back by the per-frame step, in the order they were asked for; one whose
/// target has gone by then is dropped. The cutter joins its workers when it goes.
class CutterBase : public eng::Component {
 public:
  /// How far SeparatePieces pushes each piece, along the cut normal.
  float separationDistance = 0.05f;
  /// The cut target's object is destroyed once its pieces exist (else it is deactivated).
  bool removeCutTargets = true;
  /// Slice on worker threads; the pieces then come in a later frame.
  bool useWorkers = false;
  int workerCount = 1;
  /// A piece with fewer vertices is not created.
  int vertexThreshold = 3;
  /// Material of the cap faces; null uses the target's first material.
  eng::MaterialPtr capMaterial;
  /// Cut pieces fall: each piece not held by its target's anchor gets a body under gravity and a
  /// solid convex collider, leaves its parent for the scene's root (keeping its pose, its origin
  /// moved to its middle) and flies off the cut at dropSpeed, and away from what holds an anchored
  /// target (its parent) along the floor.
  bool dropPieces = false;
  float dropSpeed = 0.6f;
  /// The layer of dropped pieces; -1 keeps the target's.
  int dropLayer = -1;

  CutterBase();
  /// Copies the settings; the copy has its own workers and no cuts under way.
  CutterBase(const CutterBase& other);
  ~CutterBase() override;

  /// Asks for a cut of target by the plane through worldPoint with worldNormal. Returns
  /// false (and logs why) for a missing target or a target without mesh, and false
  /// without a log for a zero normal (a tap's plane) or while a cut of the target is pending.
  bool Cut(CutTarget* target, eng::Vec3 worldPoint, eng::Vec3 worldNormal, CutCallback cutCallback = {},
           CreatedCallback createdCallback = {}, void* userData = nullptr);
  /// Pushes the pieces whose targets allow it by distance along the cut normal, the
  /// two sides in opposite directions. Pieces that have gone are skipped.
  void SeparatePieces(const CutInfo& info, const CreatedData& data, float distance);
  /// Hands finished worker cuts back, in the order they were asked for.
  void OnFrame() override;
  /// Worker cuts asked for and not handed back yet.
  size_t pendingCuts() const { return pending.size(); }

  /// Every CutTarget of the active scene on an active object, root by root in scene
  /// order and depth first below each root.
  static std::vector<CutTarget*> ActiveSceneTargets();
  /// The way a free piece leaves its cut: off it along offCut (the normal of its side) and sliding
  /// along it, against the other side's piece, so that even a level cut does not stack up again.
  static eng::Vec3 PartingDirection(eng::Vec3 offCut);
  /// Normal of the plane through a, b and c: normalise((b - a) x (c - a)), zero when they are in line.
  static eng::Vec3 PlaneNormal(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c);

 protected:
  /// Makes the pieces of a crossed cut into objects beside the target's (same parent,
  /// tag, layer, materials, collider kind and body) with their own targets, then
  /// removes or hides the target's object. Derived cutters extend it.
  virtual CreatedData CreatePieces(const CutInfo& info, const SliceResult& result);

 private:
  struct Job;
  void Deliver(Job& job);
  /// Makes a created piece fall (see dropPieces), off the cut along offCut (world) and away from
  /// what holds an anchored target (world) when it is one.
  void Drop(eng::SceneObject& piece, const eng::MeshPtr& mesh, std::optional<eng::Vec3> holder, eng::Vec3 offCut,
            float mass) const;
  std::deque<std::shared_ptr<Job>> pending;
  std::unique_ptr<CutWorkers> workers;
  uint64_t nextId = 1;
};

}  // namespace kit
