#include "engine/nav/NavMeshCache.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>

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

namespace eng {

namespace {

// A kept mesh: header, then each tile as its size and its Detour data. The checksum covers
// everything after the header, so a damaged file never reaches Detour, which trusts tile data.
constexpr uint32_t kMagic = 0x4d4e5346;  // "FSNM"
constexpr uint32_t kVersion = 1;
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

std::filesystem::path FileFor(const std::filesystem::path& folder, uint64_t key) {
  char name[40];
  std::snprintf(name, sizeof name, "navmesh-%016llx.bin", static_cast<unsigned long long>(key));
  return folder / name;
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
  header.checksum = NavMeshHash().Bytes(body.data(), body.size()).value;
  std::string out(reinterpret_cast<const char*>(&header), sizeof header);
  return out + body;
}

/// The mesh in blob, or null (with the reason) when it is not one kept under key.
dtNavMesh* Deserialize(uint64_t key, std::string_view blob, std::string& reason) {
  Header header;
  if (blob.size() < sizeof header) return reason = "too short", nullptr;
  std::memcpy(&header, blob.data(), sizeof header);
  const std::string_view body = blob.substr(sizeof header);
  if (header.magic != kMagic || header.version != kVersion) return reason = "another format", nullptr;
  if (header.key != key) return reason = "another key", nullptr;
  if (header.checksum != NavMeshHash().Bytes(body.data(), body.size()).value) return reason = "damaged", nullptr;
  dtNavMesh* mesh = dtAllocNavMesh();
  if (!mesh || dtStatusFailed(mesh->init(&header.params))) {
    dtFreeNavMesh(mesh);
    return reason = "bad parameters", nullptr;
  }
  size_t at = 0;
  for (uint32_t t = 0; t < header.tileCount; ++t) {
    uint32_t size = 0;
    if (body.size() - at < sizeof size) break;
    std::memcpy(&size, body.data() + at, sizeof size);
    at += sizeof size;
    if (size == 0 || body.size() - at < size) break;
    auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
    std::memcpy(data, body.data() + at, size);
    at += size;
    if (dtStatusFailed(mesh->addTile(data, int(size), DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(data);
      break;
    }
    if (t + 1 == header.tileCount && at == body.size()) return mesh;
  }
  dtFreeNavMesh(mesh);
  return reason = "bad tiles", nullptr;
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

}  // namespace

dtNavMesh* NavMeshCache::Load(uint64_t key, const std::filesystem::path& folder) {
  std::string reason;
  if (auto blob = Recall(key)) return Deserialize(key, *blob, reason);
  if (folder.empty()) return nullptr;
  const auto path = FileFor(folder, key);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
  auto blob = AtomicFile::Read(path);
  if (!blob) return nullptr;
  dtNavMesh* mesh = Deserialize(key, *blob, reason);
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
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
      Log::Warning("NavMeshCache::Store: cannot make the folder, " + folder.string());
    } else {
      AtomicFile::Write(FileFor(folder, key), blob);
    }
  }
  Remember(key, std::move(blob));
}

void NavMeshCache::ClearMemory() {
  std::lock_guard lock(memoryMutex);
  memory.clear();
}

}  // namespace eng
