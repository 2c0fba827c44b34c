#pragma once
#include <cstdint>
#include <filesystem>

class dtNavMesh;
struct dtNavMeshParams;

namespace eng {

/// Built navigation meshes kept under the key of what they were built from
/// (NavMeshBuilder::InputKey): in memory for the process, so a scene loaded
/// again takes its mesh at once, and in a folder when one is given, so later
/// runs load the file instead of building. The whole file is checksummed and
/// every field checked before Detour sees any of it: a file that is damaged,
/// from another build, or holds anything a built mesh would not (parameters
/// other than the builder's, inconsistent tiles) is refused with a warning and
/// replaced. The folder must be a folder of its own, not a link, and is only
/// made when its parent exists, so the files stay where they are put.
/// Internal to engine/nav.
class NavMeshCache {
 public:
  /// A larger file is never read (the town's mesh takes about 130 kB).
  static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

  /// The mesh kept under key, owned by the caller (free with dtFreeNavMesh); null when none is
  /// kept. expected: the parameters the builder gives the mesh (NavMeshBuilder::MeshParams).
  static dtNavMesh* Load(uint64_t key, const dtNavMeshParams& expected, const std::filesystem::path& folder);
  /// Keeps a copy of the mesh under key, in memory and (when folder is not empty) in a file there.
  static void Store(uint64_t key, const dtNavMesh& mesh, const std::filesystem::path& folder);
  /// The name of the file a mesh is kept in under key.
  static std::filesystem::path FileName(uint64_t key);
  /// Forgets what is kept in memory (files stay).
  static void ClearMemory();
};

}  // namespace eng
