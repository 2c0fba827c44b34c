#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/WorldSystem.h"
#include "engine/nav/NavMeshSettings.h"

namespace eng {

class NavMeshAgent;

/// A point found on the navigation mesh.
struct NavMeshHit {
  Vec3 position{0};
  float distance = 0;  ///< from the point asked about
};

/// The world's navigation: builds one navigation mesh from every active
/// NavMeshSource when a scene with sources loads (or on Build), answers
/// queries on it, and moves every NavMeshAgent as one crowd in FrameUpdate
/// (scaled time, so time scale 0 freezes the agents).
class NavMeshSystem final : public WorldSystem {
 public:
  explicit NavMeshSystem(NavMeshSettings settings = {});
  ~NavMeshSystem() override;
  NavMeshSystem(const NavMeshSystem&) = delete;
  NavMeshSystem& operator=(const NavMeshSystem&) = delete;

  /// Read by Build.
  NavMeshSettings settings;
  /// Where Build keeps the meshes it makes, so that a later run loads the mesh of
  /// unchanged geometry instead of building it; empty: kept for this process only.
  std::filesystem::path cacheFolder;

  /// Rebuilds the mesh from the active sources of every loaded scene (tiles on
  /// up to 8 worker threads, all joined before it returns), or takes the mesh
  /// kept for the same geometry and settings. Agents rejoin at
  /// their objects' positions. False when nothing can be walked (then there is
  /// no mesh and agents wait).
  bool Build();
  /// A mesh exists (and agents can join the crowd).
  bool HasMesh() const;
  /// Tiles and polygons of the mesh; 0 without one.
  int TileCount() const;
  int PolygonCount() const;
  /// Agents registered with the system (enabled ones, on a mesh or waiting for one).
  int AgentCount() const;

  /// Nearest mesh point within searchExtents (of the settings last built with) of point.
  std::optional<Vec3> NearestPoint(Vec3 point) const;
  /// Nearest mesh point within maxDistance of point.
  std::optional<NavMeshHit> SamplePosition(Vec3 point, float maxDistance) const;
  /// Whether a walk leads from the mesh point nearest from to the one nearest to.
  bool PathExists(Vec3 from, Vec3 to) const;

  /// Moves the crowd by dt (scaled seconds): agents join, adopt moved
  /// transforms, take new destinations and speeds, then walk.
  void FrameUpdate(float dt) override;
  /// Rebuilds when the scene has sources or sources went with an unloaded scene.
  void OnSceneLoaded(int sceneId) override;
  void OnSceneUnloading(int sceneId) override;

 private:
  friend class NavMeshAgent;
  struct Impl;

  int Register(NavMeshAgent& agent);
  void Unregister(int slot);
  Vec3 Velocity(int slot) const;
  float RemainingDistance(int slot) const;
  bool HasPath(int slot) const;
  bool PathPending(int slot) const;
  bool Warp(int slot, Vec3 position);

  std::unique_ptr<Impl> impl;
  bool sourcesGone = false;
};

}  // namespace eng
