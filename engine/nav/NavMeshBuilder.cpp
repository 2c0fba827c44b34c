/*
 * Collects world-space triangles and boxes, then runs Recast over a grid of square tiles and joins
 * the results into one Detour mesh. Boxes leave both surface triangles and a solid volume, because
 * voxelised surfaces alone would not block the inside. Build sorts triangles and solids into
 * tiles, lets threads voxelise them, and adds the finished tiles on the calling thread. All
 * geometry has to be added before Build, InputKey or MeshParams is called, since the bounds fix
 * the grid and the mesh origin.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/WorkerThreads.h"
#include "engine/nav/NavMeshHash.h"

namespace eng {

namespace {

constexpr unsigned short kWalkFlag = 1;
// At 14 bits there can be 16384 tiles, which leaves 8 bits, or 256 polygons, for each.
constexpr int kMaxTileBits = 14;  // Detour packs tile and polygon ids into 22 bits of a polygon ref

// Gives each Recast object its matching free function, so the many early returns in BuildTile
// release everything.
template <class T, void (*Free)(T*)>
struct RecastDeleter {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// The faces of a box as corner quads (corner i: +x from bit 0, +y from bit 1, +z from bit 2).
constexpr int kBoxFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};

// Smallest number of bits that can number v things: 1 gives 0, 5 gives 3, 64 gives 6.
int CeilLog2(unsigned v) {
  int bits = 0;
  while ((1u << bits) < v) ++bits;
  return bits;
}

}  // namespace

NavMeshBuilder::NavMeshBuilder(const NavMeshSettings& s) : settings(s) {}

// Triangle t takes nine floats from verts[t * 9] and one entry in areas, and the two lists must
// stay in step. One or two corners left over at the end are ignored.
void NavMeshBuilder::AddTriangles(const std::vector<Vec3>& corners, bool walkable) {
  // The y of a unit normal is the cosine of the slope, so 45 degrees asks for more than about
  // 0.707. Triangles wound to face down have a negative y and only block.
  const float minUp = std::cos(glm::radians(settings.maxSlope));
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    Vec3 a = corners[i], b = corners[i + 1], c = corners[i + 2];
    // Start from a real corner; the zero defaults would stretch the bounds to the origin.
    if (verts.empty()) boundsMin = boundsMax = a;
    for (Vec3 v : {a, b, c}) {
      verts.insert(verts.end(), {v.x, v.y, v.z});
      boundsMin = glm::min(boundsMin, v);
      boundsMax = glm::max(boundsMax, v);
    }
    Vec3 n = Normalize(glm::cross(b - a, c - a));
    areas.push_back(walkable && n.y > minUp ? RC_WALKABLE_AREA : RC_NULL_AREA);
  }
}

void NavMeshBuilder::AddBox(const std::array<Vec3, 8>& c, bool walkable) {
  // Corners 0 and 7 are opposite, so their midpoint is the centre.
  const Vec3 mid = (c[0] + c[7]) * 0.5f;
  std::vector<Vec3> tris;
  for (auto& f : kBoxFaces) {
    // Splits the quad into corners 0, 1, 2 and 0, 2, 3.
    for (int t = 0; t < 2; ++t) {
      Vec3 a = c[size_t(f[0])], b = c[size_t(f[1 + t])], d = c[size_t(f[2 + t])];
      Vec3 n = glm::cross(b - a, d - a);
      // The box is convex, so outwards is away from its centre, whatever the scale mirrors.
      if (glm::dot(n, (a + b + d) / 3.0f - mid) < 0) {
        // AddTriangles works out the normal again from the winding, so the corners must be swapped
        // along with n.
        std::swap(b, d);
        n = -n;
      }
      // Faces looking down add nothing: the solid below takes the headroom away.
      if (n.y < 0) continue;
      tris.insert(tris.end(), {a, b, d});
    }
  }
  AddTriangles(tris, walkable);

  // The y of these Vec2 bounds holds world z.
  Solid solid{mid, {}, {}, Vec2(c[0].x, c[0].z), Vec2(c[0].x, c[0].z), walkable};
  const Vec3 edges[3] = {c[1] - c[0], c[2] - c[0], c[4] - c[0]};
  for (int i = 0; i < 3; ++i) {
    float length = glm::length(edges[i]);
    // Returning here also keeps the division below away from zero; the triangles are already
    // added.
    if (length < 1e-4f) return;  // flat: its surface says all there is
    solid.axis[i] = edges[i] / length;
    solid.half[i] = length / 2;
  }
  for (Vec3 p : c) {
    solid.min = glm::min(solid.min, Vec2(p.x, p.z));
    solid.max = glm::max(solid.max, Vec2(p.x, p.z));
  }
  solids.push_back(solid);
}

// Clears the floors a solid takes away in one tile, column by column, leaving the voxel heights as
// they are.
void NavMeshBuilder::MarkSolid(const Solid& b, rcCompactHeightfield& chf) const {
  const float cs = chf.cs, ch = chf.ch;
  // The cell range is cut to the tile; a box wholly outside gives an empty range and the loops do
  // not run.
  const int x0 = std::max(0, int(std::floor((b.min.x - chf.bmin[0]) / cs)));
  const int x1 = std::min(chf.width - 1, int(std::floor((b.max.x - chf.bmin[0]) / cs)));
  const int z0 = std::max(0, int(std::floor((b.min.y - chf.bmin[2]) / cs)));
  const int z1 = std::min(chf.height - 1, int(std::floor((b.max.y - chf.bmin[2]) / cs)));
  for (int z = z0; z <= z1; ++z) {
    for (int x = x0; x <= x1; ++x) {
      // Where the vertical line through the cell centre enters and leaves the box.
      const Vec3 p(chf.bmin[0] + (float(x) + 0.5f) * cs, 0, chf.bmin[2] + (float(z) + 0.5f) * cs);
      // p has height 0, so distances along the vertical line are world heights. Each axis narrows
      // the interval: an upright axis with centre height 1 and half 1 gives a = -1 and the range 0
      // to 2.
      float low = -1e30f, high = 1e30f;
      for (int i = 0; i < 3; ++i) {
        const float a = glm::dot(p - b.center, b.axis[i]), slope = b.axis[i].y;
        if (std::abs(slope) < 1e-6f) {
          // A level axis never meets the line: it either lies between those two faces or misses
          // the box, and then low is pushed above high.
          if (std::abs(a) > b.half[i]) low = 1e30f;
          continue;
        }
        float t0 = (-b.half[i] - a) / slope, t1 = (b.half[i] - a) / slope;
        // An axis pointing down swaps entry and exit, hence the min and max.
        low = std::max(low, std::min(t0, t1));
        high = std::min(high, std::max(t0, t1));
      }
      if (low > high) continue;
      // Floors inside, or too close under it to stand; a walkable box keeps what lies within a climb of its top.
      const float from = low - settings.agentHeight;
      // With a height of 1.8, a climb of 0.4 and cells of 0.05, a walkable box from 0 to 2 clears
      // floors from -1.8 to 1.6. A blocking one clears up to 2.05, the extra cell catching a top
      // that was rounded up.
      const float to = b.walkable ? high - settings.maxClimb : high + ch;
      const rcCompactCell& cell = chf.cells[x + z * chf.width];
      for (unsigned i = cell.index, n = cell.index + cell.count; i < n; ++i) {
        const float floor = chf.bmin[1] + float(chf.spans[i].y) * ch;
        if (floor >= from && floor <= to) chf.areas[i] = RC_NULL_AREA;
      }
    }
  }
}

// Runs on several threads at once, so it writes to nothing but its own tile. Each early return
// leaves tile.data null, which Build takes as no tile.
void NavMeshBuilder::BuildTile(Tile& tile) const {
  const float cs = settings.cellSize, ch = settings.cellHeight;
  rcConfig cfg{};
  cfg.cs = cs;
  cfg.ch = ch;
  cfg.walkableSlopeAngle = settings.maxSlope;
  // Rounded against the agent: height and radius up, climb down. The defaults give 36, 2 and 8
  // cells.
  cfg.walkableHeight = int(std::ceil(settings.agentHeight / ch));
  cfg.walkableClimb = int(std::floor(settings.maxClimb / ch));
  cfg.walkableRadius = int(std::ceil(settings.agentRadius / cs));
  cfg.maxEdgeLen = int(12 / cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  cfg.tileSize = settings.tileSize;
  // The border lets neighbouring tiles agree on their shared edges.
  cfg.borderSize = cfg.walkableRadius + 3;
  // With the defaults the border is 5 cells, so the field is 64 + 2 * 5 = 74 cells wide.
  cfg.width = cfg.height = cfg.tileSize + 2 * cfg.borderSize;
  cfg.detailSampleDist = cs * 6;
  cfg.detailSampleMaxError = ch;
  const float tileWorld = float(cfg.tileSize) * cs;
  const float border = float(cfg.borderSize) * cs;
  // Tile cores meet without a gap, while the bordered fields of neighbours overlap. All tiles
  // share the full height range.
  cfg.bmin[0] = boundsMin.x + float(tile.x) * tileWorld - border;
  cfg.bmin[1] = boundsMin.y;
  cfg.bmin[2] = boundsMin.z + float(tile.y) * tileWorld - border;
  cfg.bmax[0] = boundsMin.x + float(tile.x + 1) * tileWorld + border;
  cfg.bmax[1] = boundsMax.y;
  cfg.bmax[2] = boundsMin.z + float(tile.y + 1) * tileWorld + border;

  rcContext ctx(false);
  Heightfield solid(rcAllocHeightfield());
  if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cs, ch)) return;
  for (int t : tile.triangles) {
    const float* v = &verts[size_t(t) * 9];
    rcRasterizeTriangle(&ctx, v, v + 3, v + 6, areas[size_t(t)], *solid, cfg.walkableClimb);
  }
  // Low obstacles come first, so steps within the climb become walkable before ledges and low
  // headroom take spans away.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  CompactHeightfield chf(rcAllocCompactHeightfield());
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return;
  // The compact field replaces it, so its memory can go before the later stages.
  solid.reset();
  // Before the erosion, so that agents keep their radius from the solids too.
  for (int i : tile.solids) MarkSolid(solids[size_t(i)], *chf);
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return;
  // The regions are grown over this distance field, so it has to exist first.
  if (!rcBuildDistanceField(&ctx, *chf)) return;
  if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return;

  ContourSet cset(rcAllocContourSet());
  if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) return;
  if (cset->nconts == 0) return;
  PolyMesh pmesh(rcAllocPolyMesh());
  if (!rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return;
  if (pmesh->npolys == 0) return;
  PolyMeshDetail dmesh(rcAllocPolyMeshDetail());
  if (!rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) return;
  // Detour's default query filter passes only polygons with a flag set, so a zero would hide the
  // polygon from searches.
  for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  // These three are in world units, unlike the cell counts in cfg.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.maxClimb;
  params.tileX = tile.x;
  params.tileY = tile.y;
  // The bounds come from pmesh because the contour step has already cut the border off; those in
  // cfg still include it.
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cs;
  params.ch = ch;
  params.buildBvTree = true;
  // On failure data stays null. On success the buffer belongs to the tile until addTile takes it.
  dtCreateNavMeshData(&params, &tile.data, &tile.size);
}

// maxAgents and searchExtents are left out because building does not read them. Any new setting
// that BuildTile uses must be added here, or an old mesh would be found under the same key.
uint64_t NavMeshBuilder::InputKey() const {
  NavMeshHash h;
  // Field by field: padding inside the structs would make equal inputs hash apart.
  h.Value(settings.agentRadius).Value(settings.agentHeight).Value(settings.maxClimb).Value(settings.maxSlope);
  h.Value(settings.cellSize).Value(settings.cellHeight).Value(settings.tileSize);
  h.Bytes(verts.data(), verts.size() * sizeof(float)).Bytes(areas.data(), areas.size());
  for (const Solid& s : solids) {
    h.Value(s.center).Value(s.axis).Value(s.half).Value(s.min).Value(s.max).Value(s.walkable);
  }
  // The counts tell apart lists whose bytes would otherwise run together the same way.
  return h.Value(verts.size()).Value(solids.size()).value;
}

// With 9.6 m tiles, ground of 100 by 100 m needs 11 by 11 tiles, and 121 tiles need 7 bits. Flat
// or empty extents still give one tile.
NavMeshBuilder::Grid NavMeshBuilder::TileGrid() const {
  Grid g;
  g.tileWorld = float(settings.tileSize) * settings.cellSize;
  g.tilesX = std::max(1, int(std::ceil((boundsMax.x - boundsMin.x) / g.tileWorld)));
  g.tilesY = std::max(1, int(std::ceil((boundsMax.z - boundsMin.z) / g.tileWorld)));
  g.tileBits = CeilLog2(unsigned(g.tilesX * g.tilesY));
  return g;
}

std::optional<dtNavMeshParams> NavMeshBuilder::MeshParams() const {
  // Checked before TileGrid, which divides by the tile side.
  if (settings.cellSize <= 0 || settings.cellHeight <= 0 || settings.tileSize < 8) return std::nullopt;
  const Grid g = TileGrid();
  if (g.tileBits > kMaxTileBits) return std::nullopt;
  dtNavMeshParams params{};
  params.orig[0] = boundsMin.x;
  params.orig[1] = boundsMin.y;
  params.orig[2] = boundsMin.z;
  params.tileWidth = params.tileHeight = g.tileWorld;
  // 7 tile bits give room for 128 tiles with 32768 polygons each.
  params.maxTiles = 1 << g.tileBits;
  params.maxPolys = 1 << (22 - g.tileBits);
  return params;
}

dtNavMesh* NavMeshBuilder::Build() const {
  if (areas.empty() || std::find(areas.begin(), areas.end(), RC_WALKABLE_AREA) == areas.end()) return nullptr;
  // Tested here as well as in MeshParams, so an empty result below can only mean too many tiles.
  if (settings.cellSize <= 0 || settings.cellHeight <= 0 || settings.tileSize < 8) {
    Log::Error("NavMeshBuilder::Build: bad cell or tile size, " + FormatNumber(settings.cellSize));
    return nullptr;
  }
  const Grid grid = TileGrid();
  const std::optional<dtNavMeshParams> params = MeshParams();
  if (!params) {
    Log::Error("NavMeshBuilder::Build: too many tiles, " + std::to_string(grid.tilesX * grid.tilesY));
    return nullptr;
  }
  const float tileWorld = grid.tileWorld;
  const int tilesX = grid.tilesX, tilesY = grid.tilesY;

  // Each triangle goes to every tile whose bordered area its bounds overlap.
  std::vector<Tile> tiles(size_t(tilesX * tilesY));
  for (int y = 0; y < tilesY; ++y) {
    for (int x = 0; x < tilesX; ++x) tiles[size_t(y * tilesX + x)] = {x, y};
  }
  // Must equal the border in BuildTile; a smaller one would leave out triangles that the tile's
  // edge voxels need.
  const float border = float(int(std::ceil(settings.agentRadius / settings.cellSize)) + 3) * settings.cellSize;
  auto overlapped = [&](Vec2 min, Vec2 max, auto&& add) {
    // Geometry that ends exactly on the grid's far edge would land one tile past it; the clamp
    // brings it back. With 9.6 m tiles and a border of 0.75, a triangle from 9 to 9.2 goes to
    // tiles 0 and 1.
    int x0 = std::clamp(int(std::floor((min.x - border - boundsMin.x) / tileWorld)), 0, tilesX - 1);
    int x1 = std::clamp(int(std::floor((max.x + border - boundsMin.x) / tileWorld)), 0, tilesX - 1);
    int y0 = std::clamp(int(std::floor((min.y - border - boundsMin.z) / tileWorld)), 0, tilesY - 1);
    int y1 = std::clamp(int(std::floor((max.y + border - boundsMin.z) / tileWorld)), 0, tilesY - 1);
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) add(tiles[size_t(y * tilesX + x)]);
    }
  };
  for (size_t t = 0; t < areas.size(); ++t) {
    const float* v = &verts[t * 9];
    Vec2 min(std::min({v[0], v[3], v[6]}), std::min({v[2], v[5], v[8]}));
    Vec2 max(std::max({v[0], v[3], v[6]}), std::max({v[2], v[5], v[8]}));
    overlapped(min, max, [&](Tile& tile) { tile.triangles.push_back(int(t)); });
  }
  for (size_t i = 0; i < solids.size(); ++i) {
    overlapped(solids[i].min, solids[i].max, [&](Tile& tile) { tile.solids.push_back(int(i)); });
  }

  // Tiles are independent: build them on workers, then add them in tile order so the result is deterministic.
  std::atomic<size_t> next{0};
  auto work = [&] {
    // The atomic counter hands out each index once, so no two threads share a tile and no lock is
    // needed.
    for (size_t i = next++; i < tiles.size(); i = next++) {
      // Solids only remove floors, so a tile without triangles has nothing to build.
      if (!tiles[i].triangles.empty()) BuildTile(tiles[i]);
    }
  };
  // hardware_concurrency may return 0, which the clamp turns into 1.
  const unsigned workers =
      WorkerThreads::Available()
          ? std::clamp(std::thread::hardware_concurrency(), 1u, unsigned(std::min<size_t>(tiles.size(), 8)))
          : 1u;
  std::vector<std::thread> pool;
  // Counts from 1 because the calling thread does a share itself.
  for (unsigned i = 1; i < workers; ++i) pool.emplace_back(work);
  work();
  // Tile data may be read only after the join.
  for (auto& th : pool) th.join();

  dtNavMesh* mesh = dtAllocNavMesh();
  if (!mesh || dtStatusFailed(mesh->init(&*params))) {
    Log::Error("NavMeshBuilder::Build: cannot create the mesh, " + std::to_string(tilesX * tilesY));
    // No tile has been handed over yet, so all buffers are freed here.
    for (auto& t : tiles) dtFree(t.data);
    dtFreeNavMesh(mesh);
    return nullptr;
  }
  int added = 0;
  for (auto& t : tiles) {
    if (!t.data) continue;
    // With DT_TILE_FREE_DATA the mesh owns the buffer once it is added; a refused one is still
    // ours to free.
    if (dtStatusFailed(mesh->addTile(t.data, t.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(t.data);
      continue;
    }
    ++added;
  }
  if (added == 0) {
    dtFreeNavMesh(mesh);
    return nullptr;
  }
  return mesh;
}

}  // namespace eng
