#pragma once
#include <cstddef>
#include <string>

struct dtNavMeshParams;

namespace eng {

/// Why the Detour data of one tile may not be given to dtNavMesh::addTile of a
/// mesh made with params, empty when it may. Detour trusts every count and
/// index in a tile; this checks each of them against the data's size and each
/// other, and every coordinate for a finite value within kMaxCoordinate, as
/// the tiles NavMeshBuilder makes have them (one layer, no off-mesh links).
/// The data must be aligned as dtAlloc aligns it. Internal to engine/nav.
std::string NavMeshTileProblem(const unsigned char* data, size_t size, const dtNavMeshParams& params);

/// No coordinate of a tile lies farther from the origin than this (metres).
inline constexpr float kMaxCoordinate = 1e6f;

}  // namespace eng
