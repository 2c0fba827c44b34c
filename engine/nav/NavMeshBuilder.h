#pragma once
#include <recastnavigation/DetourNavMesh.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/nav/NavMeshSettings.h"

struct rcCompactHeightfield;

namespace eng {

/// Turns world-space geometry into a tiled Detour navigation mesh with
/// Recast. Internal to engine/nav.
class NavMeshBuilder {
 public:
  explicit NavMeshBuilder(const NavMeshSettings& settings);

  /// Adds surfaces (three corners per triangle). Walkable ones can be walked
  /// where their slope allows; the others only block.
  void AddTriangles(const std::vector<Vec3>& corners, bool walkable);
  /// Adds a solid box (corner i takes +x from bit 0, +y from bit 1, +z from
  /// bit 2): nothing inside it or without headroom under it can be walked; a
  /// walkable box keeps its top.
  void AddBox(const std::array<Vec3, 8>& corners, bool walkable);
  /// The mesh of everything added, owned by the caller (free with dtFreeNavMesh);
  /// null when no surface can be walked.
  dtNavMesh* Build() const;
  /// A key of everything Build reads (settings and geometry): equal keys give equal meshes.
  uint64_t InputKey() const;
  /// The parameters Build gives the mesh (origin, tile size, tile and polygon
  /// limits), found without building; nothing when the settings or the size of
  /// the geometry allow no mesh.
  std::optional<dtNavMeshParams> MeshParams() const;

 private:
  struct Solid {
    Vec3 center;
    Vec3 axis[3];  ///< unit axes
    float half[3];
    Vec2 min, max;  ///< x, z bounds
    bool walkable;
  };
  struct Tile {
    int x = 0, y = 0;
    std::vector<int> triangles;
    std::vector<int> solids;
    unsigned char* data = nullptr;
    int size = 0;
  };
  /// The tile grid over the geometry's bounds.
  struct Grid {
    float tileWorld = 0;  ///< tile side, metres
    int tilesX = 0, tilesY = 0;
    int tileBits = 0;  ///< bits of a tile's number
  };
  Grid TileGrid() const;
  void BuildTile(Tile& tile) const;
  void MarkSolid(const Solid& solid, rcCompactHeightfield& chf) const;

  NavMeshSettings settings;
  std::vector<float> verts;  ///< x, y, z of three corners per triangle
  std::vector<unsigned char> areas;
  std::vector<Solid> solids;
  Vec3 boundsMin{0}, boundsMax{0};
};

}  // namespace eng
