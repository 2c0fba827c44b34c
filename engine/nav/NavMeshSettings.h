#pragma once
#include "engine/core/MathUtil.h"

namespace eng {

/// How the navigation mesh is built and searched. Read by NavMeshSystem::Build.
struct NavMeshSettings {
  float agentRadius = 0.3f;  ///< walls are kept this far from the walkable area
  float agentHeight = 1.8f;  ///< clearance needed under ceilings
  float maxClimb = 0.4f;     ///< highest step an agent walks up
  float maxSlope = 45;       ///< steepest walkable surface, degrees
  /// Horizontal voxel size: a door 1.2 m wide keeps a lane of about
  /// 1.2 - 2 * agentRadius, so the cell must be a fraction of that.
  float cellSize = 0.15f;
  float cellHeight = 0.05f;  ///< vertical voxel size; agents stand on the mesh to about this
  int tileSize = 64;         ///< cells per tile side
  int maxAgents = 128;       ///< crowd capacity
  /// Half-size of the box searched for the nearest mesh point (destinations, placement, queries).
  Vec3 searchExtents{4, 4, 4};
};

}  // namespace eng
