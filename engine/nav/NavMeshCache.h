#pragma once
#include <cstdint>
#include <filesystem>

class dtNavMesh;

namespace eng {

/// Built navigation meshes kept under the key of what they were built from
/// (NavMeshBuilder::InputKey): in memory for the process, so a scene loaded
/// again takes its mesh at once, and in a folder when one is given, so later
/// runs load the file instead of building. A file that is damaged or from
/// another build is ignored and replaced. Internal to engine/nav.
class NavMeshCache {
 public:
  /// The mesh kept under key, owned by the caller (free with dtFreeNavMesh); null when none is kept.
  static dtNavMesh* Load(uint64_t key, const std::filesystem::path& folder);
  /// Keeps a copy of the mesh under key, in memory and (when folder is not empty) in a file there.
  static void Store(uint64_t key, const dtNavMesh& mesh, const std::filesystem::path& folder);
  /// Forgets what is kept in memory (files stay).
  static void ClearMemory();
};

}  // namespace eng
