/*
 * Looks a texture up in a map in memory, then in a file, and makes it only when both fail, filling
 * the earlier stages on the way out. File names come from a hash of stamp and key, and Encode and
 * Decode must agree on the layout. One mutex guards the map and the folder, and it is held only
 * for short accesses, not while reading, making or writing.
 */
#include "scenes/art/TextureCache.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "scenes/art/TextureStamp.h"

namespace scenes::art {

namespace {

// File: "FSTX", format, width, height (32-bit each), the name's length and bytes, the RGBA8 pixels,
// then a 64-bit FNV-1a of everything before it.
constexpr char kMagic[4] = {'F', 'S', 'T', 'X'};
// Raise this when the layout changes: Decode then refuses older files and they are made again.
constexpr uint32_t kFormat = 1;
constexpr int kLargest = 4096;

uint64_t Fnv(const void* data, size_t size, uint64_t h = 1469598103934665603ull) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

struct Memory {
  std::mutex lock;
  std::map<std::string, eng::TexturePtr> textures;
  std::filesystem::path folder;
};
Memory& TheMemory() {
  static Memory memory;
  return memory;
}

/// Whether textures may be written in folder: a real folder (made when missing), never a link,
/// so that nothing is written through one to somewhere else.
bool OwnFolder(const std::filesystem::path& folder) {
  std::error_code error;
  // symlink_status describes the link itself; plain status would follow it, and the link test
  // below could not succeed.
  const auto status = std::filesystem::symlink_status(folder, error);
  if (std::filesystem::is_symlink(status)) return false;
  if (!std::filesystem::exists(status)) return std::filesystem::create_directory(folder, error) && !error;
  return std::filesystem::is_directory(status);
}

void Put(std::string& out, uint32_t v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); }

std::string Encode(const eng::Texture& t) {
  std::string out(kMagic, sizeof kMagic);
  Put(out, kFormat);
  Put(out, uint32_t(t.width()));
  Put(out, uint32_t(t.height()));
  Put(out, uint32_t(t.name().size()));
  out += t.name();
  out.append(reinterpret_cast<const char*>(t.Pixels().data()), t.Pixels().size());
  const uint64_t sum = Fnv(out.data(), out.size());
  out.append(reinterpret_cast<const char*>(&sum), sizeof sum);
  return out;
}

/// The texture in the bytes, or null when they are not a whole, undamaged texture file.
eng::TexturePtr Decode(const std::string& bytes) {
  constexpr size_t kHead = sizeof kMagic + 4 * sizeof(uint32_t);
  if (bytes.size() < kHead + sizeof(uint64_t) || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return nullptr;
  // Same order as Encode's Put calls after the magic: format, width, height, name length.
  uint32_t v[4];
  std::memcpy(v, bytes.data() + sizeof kMagic, sizeof v);
  const auto [format, width, height, nameSize] = v;
  if (format != kFormat || width == 0 || height == 0 || width > kLargest || height > kLargest) return nullptr;
  const size_t pixels = size_t(width) * height * 4;
  // The length must match exactly, which keeps the reads below inside the buffer. A 64 x 64
  // texture named "Disc" takes 20 + 4 + 16384 + 8 = 16416 bytes.
  if (bytes.size() != kHead + nameSize + pixels + sizeof(uint64_t)) return nullptr;
  uint64_t sum;
  std::memcpy(&sum, bytes.data() + bytes.size() - sizeof sum, sizeof sum);
  if (sum != Fnv(bytes.data(), bytes.size() - sizeof sum)) return nullptr;
  auto texture = std::make_shared<eng::Texture>(int(width), int(height), bytes.substr(kHead, nameSize));
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + kHead + nameSize);
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x, p += 4) {
      texture->SetPixel(int(x), int(y), {float(p[0]) / 255, float(p[1]) / 255, float(p[2]) / 255, float(p[3]) / 255});
    }
  }
  return texture;
}

}  // namespace

// Textures already in memory are not written to the new folder, so set it before the first
// CachedTexture call.
void KeepTexturesIn(std::filesystem::path folder) {
  std::lock_guard guard(TheMemory().lock);
  TheMemory().folder = std::move(folder);
}

std::filesystem::path TextureFile(const std::string& key) {
  std::filesystem::path folder;
  {
    std::lock_guard guard(TheMemory().lock);
    folder = TheMemory().folder;
  }
  if (folder.empty()) return {};
  // The stamp is hashed with the key, so a changed stamp leads to other file names and older files
  // are no longer looked up.
  const std::string stamped = std::string(kTextureStamp) + "/" + key;
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.tex", static_cast<unsigned long long>(Fnv(stamped.data(), stamped.size())));
  return folder / name;
}

eng::TexturePtr CachedTexture(const std::string& key, const std::function<eng::TexturePtr()>& make) {
  Memory& memory = TheMemory();
  {
    std::lock_guard guard(memory.lock);
    if (auto it = memory.textures.find(key); it != memory.textures.end()) return it->second;
  }
  // Called after the guard's scope has ended, because TextureFile takes the same non-recursive
  // mutex.
  const std::filesystem::path file = TextureFile(key);
  eng::TexturePtr texture;
  if (!file.empty()) {
    // Room for the largest pixel block, 4096 x 4096 x 4 = 67108864 bytes, plus 4096 for header,
    // name and checksum.
    constexpr std::uintmax_t kMaxBytes = std::uintmax_t(kLargest) * kLargest * 4 + 4096;
    if (const auto bytes = eng::AtomicFile::Read(file, kMaxBytes, eng::AtomicFile::Folder::NoLink)) texture = Decode(*bytes);
  }
  if (!texture) {
    // Runs unlocked, so make may itself ask for other cached textures. It must return a texture,
    // since Encode dereferences it.
    texture = make();
    if (!file.empty() && OwnFolder(file.parent_path())) {
      eng::AtomicFile::Write(file, Encode(*texture), eng::AtomicFile::Folder::NoLink);
    } else if (!file.empty()) {
      static bool told = false;
      if (!std::exchange(told, true)) {
        eng::Log::Warning("scenes::art::CachedTexture: textures are kept for this run only, " + file.parent_path().string() +
                          " is a link or not a folder");
      }
    }
  }
  std::lock_guard guard(memory.lock);
  // If another thread stored this key meanwhile, emplace keeps that entry and this result is
  // dropped, so both callers share one texture.
  return memory.textures.emplace(key, std::move(texture)).first->second;
}

void ForgetTexturesInMemory() {
  std::lock_guard guard(TheMemory().lock);
  // Pointers already handed out stay valid, but the next request for a key yields a new object.
  TheMemory().textures.clear();
}

}  // namespace scenes::art
