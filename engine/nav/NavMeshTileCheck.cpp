#include "engine/nav/NavMeshTileCheck.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace eng {

namespace {

bool Usable(float v) { return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate; }

/// Float noise allowed where the builder's arithmetic puts a value at another (a tile's bounds on
/// its grid cell, a vertex on the tile's border).
bool Near(float a, float b) { return std::fabs(a - b) <= 1e-3f + 1e-6f * std::fabs(b); }

bool UsablePoints(const float* v, int count) {
  for (int i = 0; i < count * 3; ++i) {
    if (!Usable(v[i])) return false;
  }
  return true;
}

/// The data size Detour derives from the header's counts (each part aligned to 4 bytes), in 64 bits.
uint64_t SizeFromCounts(const dtMeshHeader& h) {
  auto part = [](uint64_t bytes) { return (bytes + 3) & ~uint64_t(3); };
  return part(sizeof(dtMeshHeader)) + part(12ull * uint64_t(h.vertCount)) +
         part(sizeof(dtPoly) * uint64_t(h.polyCount)) + part(sizeof(dtLink) * uint64_t(h.maxLinkCount)) +
         part(sizeof(dtPolyDetail) * uint64_t(h.detailMeshCount)) + part(12ull * uint64_t(h.detailVertCount)) +
         part(4ull * uint64_t(h.detailTriCount)) + part(sizeof(dtBVNode) * uint64_t(h.bvNodeCount)) +
         part(sizeof(dtOffMeshConnection) * uint64_t(h.offMeshConCount));
}

/// The parts of a tile's data, laid out as Detour lays them out (pointers into a copy that is aligned).
struct Parts {
  const float* verts;
  const dtPoly* polys;
  const dtPolyDetail* details;
  const float* detailVerts;
  const unsigned char* detailTris;
  const dtBVNode* nodes;
};

Parts Split(const unsigned char* data, const dtMeshHeader& h) {
  auto part = [](size_t bytes) { return (bytes + 3) & ~size_t(3); };
  const unsigned char* d = data + part(sizeof(dtMeshHeader));
  Parts p{};
  p.verts = reinterpret_cast<const float*>(d);
  d += part(12 * size_t(h.vertCount));
  p.polys = reinterpret_cast<const dtPoly*>(d);
  d += part(sizeof(dtPoly) * size_t(h.polyCount)) + part(sizeof(dtLink) * size_t(h.maxLinkCount));
  p.details = reinterpret_cast<const dtPolyDetail*>(d);
  d += part(sizeof(dtPolyDetail) * size_t(h.detailMeshCount));
  p.detailVerts = reinterpret_cast<const float*>(d);
  d += part(12 * size_t(h.detailVertCount));
  p.detailTris = d;
  d += part(4 * size_t(h.detailTriCount));
  p.nodes = reinterpret_cast<const dtBVNode*>(d);
  return p;
}

std::string HeaderProblem(const dtMeshHeader& h, size_t size, const dtNavMeshParams& params) {
  if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) return "not Detour tile data";
  for (int count : {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount, h.detailTriCount,
                    h.bvNodeCount, h.offMeshConCount}) {
    if (count < 0) return "negative count";
  }
  if (SizeFromCounts(h) != size) return "size does not match the counts";
  // Detour writes the last link's successor unchecked, and numbers polygons in the bits maxPolys leaves.
  if (h.polyCount < 1 || h.polyCount > params.maxPolys || h.maxLinkCount < 1) return "polygon or link count";
  if (h.offMeshConCount != 0 || h.offMeshBase != h.polyCount) return "off-mesh links";
  if (h.detailMeshCount != h.polyCount) return "detail mesh count";
  if (h.x < 0 || h.y < 0 || h.x >= params.maxTiles || h.y >= params.maxTiles || h.layer != 0) return "tile position";
  for (float v : {h.walkableHeight, h.walkableRadius, h.walkableClimb, h.bvQuantFactor}) {
    if (!Usable(v) || v < 0) return "agent size";
  }
  if (!UsablePoints(h.bmin, 1) || !UsablePoints(h.bmax, 1) || h.bmin[1] > h.bmax[1]) return "bounds";
  // Each tile covers its own cell of the grid, so that tiles never overlap.
  const float x0 = params.orig[0] + float(h.x) * params.tileWidth, z0 = params.orig[2] + float(h.y) * params.tileHeight;
  if (!Near(h.bmin[0], x0) || !Near(h.bmax[0], x0 + params.tileWidth) || !Near(h.bmin[2], z0) ||
      !Near(h.bmax[2], z0 + params.tileHeight)) {
    return "bounds off its grid cell";
  }
  return {};
}

bool Inside(const float* v, const dtMeshHeader& h) {
  for (int k = 0; k < 3; ++k) {
    if (v[k] < h.bmin[k] && !Near(v[k], h.bmin[k])) return false;
    if (v[k] > h.bmax[k] && !Near(v[k], h.bmax[k])) return false;
  }
  return true;
}

/// Whether the edge from a to b lies on the tile's border towards side (0: +x, 2: +z, 4: -x, 6: -z).
bool OnBorder(const float* a, const float* b, int side, const dtMeshHeader& h) {
  switch (side) {
    case 0:
      return Near(a[0], h.bmax[0]) && Near(b[0], h.bmax[0]);
    case 2:
      return Near(a[2], h.bmax[2]) && Near(b[2], h.bmax[2]);
    case 4:
      return Near(a[0], h.bmin[0]) && Near(b[0], h.bmin[0]);
    case 6:
      return Near(a[2], h.bmin[2]) && Near(b[2], h.bmin[2]);
    default:
      return false;
  }
}

/// Whether the neighbour across edge j of polygon i (numbered from 1) has the same edge, the other
/// way round, with polygon i across it.
bool SharesEdge(const Parts& p, int i, int j) {
  const dtPoly& poly = p.polys[i];
  const dtPoly& other = p.polys[poly.neis[j] - 1];
  if (other.vertCount > DT_VERTS_PER_POLYGON) return false;
  const unsigned short a = poly.verts[j], b = poly.verts[(j + 1) % poly.vertCount];
  for (int k = 0; k < other.vertCount && k < DT_VERTS_PER_POLYGON; ++k) {
    if (other.verts[k] == b && other.verts[(k + 1) % other.vertCount] == a && other.neis[k] == i + 1) return true;
  }
  return false;
}

/// The polygon's corners, its edges to its neighbours and its shape: Detour's walks from polygon to
/// polygon (a ray cast, for one) end only on a mesh of convex polygons that meet edge to edge.
std::string OutlineProblem(const dtMeshHeader& h, const Parts& p, int i) {
  const dtPoly& poly = p.polys[i];
  const int n = poly.vertCount;
  if (poly.getType() != DT_POLYTYPE_GROUND || n < 3 || n > DT_VERTS_PER_POLYGON) return "polygon shape";
  for (int j = 0; j < n; ++j) {
    if (poly.verts[j] >= h.vertCount) return "polygon corner";
    for (int k = 0; k < j; ++k) {
      if (poly.verts[k] == poly.verts[j]) return "polygon corner";
    }
  }
  for (int j = 0; j < n; ++j) {
    const float* a = &p.verts[3 * poly.verts[j]];
    const float* b = &p.verts[3 * poly.verts[(j + 1) % n]];
    const float* c = &p.verts[3 * poly.verts[(j + 2) % n]];
    // Strictly convex, wound as the builder winds (corners lie on its grid, so never in a line).
    if ((b[0] - a[0]) * (c[2] - b[2]) - (b[2] - a[2]) * (c[0] - b[0]) >= 0) return "polygon not convex";
    const unsigned short nei = poly.neis[j];
    if (nei & DT_EXT_LINK) {
      if (!OnBorder(a, b, nei & ~DT_EXT_LINK, h)) return "polygon neighbour";
    } else if (nei > h.polyCount || (nei != 0 && (nei == i + 1 || !SharesEdge(p, i, j)))) {
      return "polygon neighbour";
    }
  }
  return {};
}

std::string PolygonProblem(const dtMeshHeader& h, const Parts& p, int i) {
  if (std::string problem = OutlineProblem(h, p, i); !problem.empty()) return problem;
  const dtPoly& poly = p.polys[i];
  const int n = poly.vertCount;
  const dtPolyDetail& d = p.details[i];
  if (d.triCount < 1 || uint64_t(d.vertBase) + d.vertCount > uint64_t(h.detailVertCount) ||
      uint64_t(d.triBase) + d.triCount > uint64_t(h.detailTriCount)) {
    return "detail mesh range";
  }
  // Detour's closest-point search takes the nearest edge of a polygon's boundary, or of any of its
  // triangles: each must have three distinct corners, and some one an edge on the boundary.
  constexpr int kAnyBoundary = DT_DETAIL_EDGE_BOUNDARY | DT_DETAIL_EDGE_BOUNDARY << 2 | DT_DETAIL_EDGE_BOUNDARY << 4;
  bool boundary = false;
  for (int t = 0; t < d.triCount; ++t) {
    const unsigned char* tri = &p.detailTris[(size_t(d.triBase) + size_t(t)) * 4];
    for (int k = 0; k < 3; ++k) {
      if (tri[k] >= n + d.vertCount) return "detail triangle corner";
    }
    if (tri[0] == tri[1] || tri[1] == tri[2] || tri[0] == tri[2]) return "detail triangle corner";
    boundary |= (tri[3] & kAnyBoundary) != 0;
  }
  return boundary ? std::string() : "detail triangles without a boundary";
}

std::string TreeProblem(const dtMeshHeader& h, const Parts& p) {
  for (int i = 0; i < h.bvNodeCount; ++i) {
    const int index = p.nodes[i].i;
    // A leaf names a polygon; any other node the count of nodes to skip past it.
    if (index >= 0 ? index >= h.polyCount : index < -(h.bvNodeCount - i)) return "bounding volume tree";
  }
  return {};
}

}  // namespace

std::string NavMeshTileProblem(const unsigned char* data, size_t size, const dtNavMeshParams& params) {
  if (size < sizeof(dtMeshHeader)) return "shorter than a tile header";
  dtMeshHeader h;
  std::memcpy(&h, data, sizeof h);
  if (std::string problem = HeaderProblem(h, size, params); !problem.empty()) return problem;
  const Parts p = Split(data, h);
  if (!UsablePoints(p.verts, h.vertCount) || !UsablePoints(p.detailVerts, h.detailVertCount)) return "vertex";
  for (int i = 0; i < h.vertCount; ++i) {
    if (!Inside(&p.verts[3 * i], h)) return "vertex outside the tile";
  }
  for (int i = 0; i < h.polyCount; ++i) {
    if (std::string problem = PolygonProblem(h, p, i); !problem.empty()) return problem;
  }
  return TreeProblem(h, p);
}

}  // namespace eng
