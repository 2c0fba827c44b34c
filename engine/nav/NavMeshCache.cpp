#include "engine/nav/NavMeshCache.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/nav/NavMeshHash.h"
#include "engine/nav/NavMeshTileCheck.h"

namespace eng {

namespace {

// A kept mesh: header, then each tile as its size and its Detour data. The checksum covers the
// whole file, header included (its own field taken as 0): Detour trusts the parameters as much as
// the tiles, and a tile limit of 2^30 asks it for 100 GB.
constexpr uint32_t kMagic = 0x4d4e5346;  // "FSNM"
constexpr uint32_t kVersion = 2;
constexpr size_t kMemoryEntries = 4;

struct Header {
  uint32_t magic = kMagic;
  uint32_t version = kVersion;
  uint64_t key = 0;
  uint64_t checksum = 0;
  uint32_t tileCount = 0;
  uint32_t reserved = 0;
  dtNavMeshParams params{};
};

std::mutex memoryMutex;
std::deque<std::pair<uint64_t, std::string>> memory;  // most recent last

/// Of a blob of at least a header: every byte, the checksum's own taken as 0.
uint64_t Checksum(std::string_view blob) {
  constexpr size_t at = offsetof(Header, checksum);
  constexpr uint64_t zero = 0;
  const size_t after = at + sizeof zero;
  return NavMeshHash().Bytes(blob.data(), at).Value(zero).Bytes(blob.data() + after, blob.size() - after).value;
}

// Field by field: a NaN is never equal, so a NaN in the file is refused even where the builder's is one too.
bool SameParams(const dtNavMeshParams& a, const dtNavMeshParams& b) {
  return a.orig[0] == b.orig[0] && a.orig[1] == b.orig[1] && a.orig[2] == b.orig[2] && a.tileWidth == b.tileWidth &&
         a.tileHeight == b.tileHeight && a.maxTiles == b.maxTiles && a.maxPolys == b.maxPolys;
}

std::string Serialize(uint64_t key, const dtNavMesh& mesh) {
  Header header;
  header.key = key;
  header.params = *mesh.getParams();
  std::string body;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    if (!tile || !tile->header || tile->dataSize <= 0) continue;
    const uint32_t size = uint32_t(tile->dataSize);
    body.append(reinterpret_cast<const char*>(&size), sizeof size);
    body.append(reinterpret_cast<const char*>(tile->data), size);
    ++header.tileCount;
  }
  std::string out = std::string(reinterpret_cast<const char*>(&header), sizeof header) + body;
  // The header's padding is written as zeros, so equal meshes give equal files.
  constexpr size_t used = offsetof(Header, params) + sizeof(dtNavMeshParams);
  std::memset(out.data() + used, 0, sizeof(Header) - used);
  const uint64_t checksum = Checksum(out);
  std::memcpy(out.data() + offsetof(Header, checksum), &checksum, sizeof checksum);
  return out;
}

/// Adds the tiles of body to mesh; the reason when one cannot be added as it is.
std::string AddTiles(dtNavMesh& mesh, const Header& header, std::string_view body) {
  size_t at = 0;
  for (uint32_t t = 0; t < header.tileCount; ++t) {
    uint32_t size = 0;
    if (body.size() - at < sizeof size) return "bad tiles, the file ends early";
    std::memcpy(&size, body.data() + at, sizeof size);
    at += sizeof size;
    if (size == 0 || body.size() - at < size) return "bad tiles, the file ends early";
    auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
    if (!data) return "bad tiles, no memory";
    std::memcpy(data, body.data() + at, size);
    at += size;
    std::string problem = NavMeshTileProblem(data, size, header.params);
    if (problem.empty() && dtStatusFailed(mesh.addTile(data, int(size), DT_TILE_FREE_DATA, 0, nullptr))) {
      problem = "refused by Detour";
    }
    if (!problem.empty()) {
      dtFree(data);
      return "bad tiles, tile " + std::to_string(t) + " " + problem;
    }
  }
  return at == body.size() ? std::string() : "bad tiles, bytes after the last";
}

/// The mesh in blob, or null (with the reason) when it is not one kept under key with these parameters.
dtNavMesh* Deserialize(uint64_t key, const dtNavMeshParams& expected, std::string_view blob, std::string& reason) {
  Header header;
  if (blob.size() < sizeof header) return reason = "too short", nullptr;
  std::memcpy(&header, blob.data(), sizeof header);
  if (header.magic != kMagic || header.version != kVersion) return reason = "another format", nullptr;
  if (header.checksum != Checksum(blob)) return reason = "damaged", nullptr;
  if (header.key != key) return reason = "another key", nullptr;
  // The builder's parameters bound what Detour allocates to what a fresh build would.
  if (!SameParams(header.params, expected)) return reason = "other parameters", nullptr;
  const std::string_view body = blob.substr(sizeof header);
  if (header.tileCount == 0 || header.tileCount > uint32_t(expected.maxTiles) ||
      header.tileCount > body.size() / (sizeof(uint32_t) + sizeof(dtMeshHeader))) {
    return reason = "bad tile count " + std::to_string(header.tileCount), nullptr;
  }
  dtNavMesh* mesh = dtAllocNavMesh();
  if (!mesh || dtStatusFailed(mesh->init(&header.params))) {
    dtFreeNavMesh(mesh);
    return reason = "bad parameters", nullptr;
  }
  reason = AddTiles(*mesh, header, body);
  if (reason.empty()) return mesh;
  dtFreeNavMesh(mesh);
  return nullptr;
}

void Remember(uint64_t key, std::string blob) {
  std::lock_guard lock(memoryMutex);
  for (auto it = memory.begin(); it != memory.end(); ++it) {
    if (it->first == key) {
      memory.erase(it);
      break;
    }
  }
  memory.emplace_back(key, std::move(blob));
  if (memory.size() > kMemoryEntries) memory.pop_front();
}

std::optional<std::string> Recall(uint64_t key) {
  std::lock_guard lock(memoryMutex);
  for (const auto& [k, blob] : memory) {
    if (k == key) return blob;
  }
  return std::nullopt;
}

/// Makes the folder when its parent exists; false when it is not then a folder of its own.
bool OwnFolder(const std::filesystem::path& folder) {
  if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) return false;
  struct stat st {};
  return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::filesystem::path NavMeshCache::FileName(uint64_t key) {
  char name[40];
  std::snprintf(name, sizeof name, "navmesh-%016llx.bin", static_cast<unsigned long long>(key));
  return name;
}

dtNavMesh* NavMeshCache::Load(uint64_t key, const dtNavMeshParams& expected, const std::filesystem::path& folder) {
  std::string reason;
  if (auto blob = Recall(key)) return Deserialize(key, expected, *blob, reason);
  if (folder.empty()) return nullptr;
  const auto path = folder / FileName(key);
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return nullptr;
  // Neither through a link nor larger than any mesh: the file is read whole before it is checked.
  auto blob = AtomicFile::Read(path, kMaxFileBytes, AtomicFile::Folder::NoLink);
  dtNavMesh* mesh = blob ? Deserialize(key, expected, *blob, reason) : nullptr;
  if (!blob) {
    reason = "unreadable (a link, not a regular file, or larger than " + std::to_string(kMaxFileBytes) + " bytes)";
  }
  if (!mesh) {
    Log::Warning("NavMeshCache::Load: rebuilding, " + path.filename().string() + " " + reason);
    return nullptr;
  }
  Remember(key, std::move(*blob));
  return mesh;
}

void NavMeshCache::Store(uint64_t key, const dtNavMesh& mesh, const std::filesystem::path& folder) {
  std::string blob = Serialize(key, mesh);
  if (!folder.empty()) {
    if (blob.size() > kMaxFileBytes) {
      Log::Info("NavMeshCache::Store: the mesh is kept for this run only, " + std::to_string(blob.size()) + " bytes");
    } else if (!OwnFolder(folder)) {
      Log::Warning("NavMeshCache::Store: the mesh is kept for this run only, " + folder.string() +
                   " is a link, not a folder, or has no parent folder");
    } else {
      AtomicFile::Write(folder / FileName(key), blob, AtomicFile::Folder::NoLink);
    }
  }
  Remember(key, std::move(blob));
}

void NavMeshCache::ClearMemory() {
  std::lock_guard lock(memoryMutex);
  memory.clear();
}

}  // namespace eng
