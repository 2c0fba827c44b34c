#pragma once
#include <memory>
#include <unordered_map>

#include "app/gl/GpuMesh.h"

namespace eng {
class Texture;
}

namespace app {

/// GPU copies of engine meshes and textures, made on first use and dropped
/// once the engine object is gone. Textures are uploaded again when their
/// version changes; meshes when their vertex or index count changes.
class GpuCache {
 public:
  GpuCache();
  ~GpuCache();
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;

  /// The GPU mesh for an engine mesh, uploaded now if new, if its counts
  /// changed, or if reload says its data changed (a posed skinned copy).
  const GpuMesh& Mesh(const std::shared_ptr<eng::Mesh>& mesh, bool reload = false);
  /// The GL texture name for an engine texture; the white texture for null.
  GLuint Texture(const std::shared_ptr<eng::Texture>& texture);
  GLuint WhiteTexture() const { return white; }
  /// Frees the GPU copies whose engine object has died.
  void Sweep();
  size_t MeshCount() const { return meshes.size(); }
  size_t TextureCount() const { return textures.size(); }

 private:
  struct MeshEntry {
    std::weak_ptr<eng::Mesh> source;
    GpuMesh gpu;
    size_t vertexCount = 0, triangleIndexCount = 0;
  };
  struct TextureEntry {
    std::weak_ptr<eng::Texture> source;
    GLuint name = 0;
    uint64_t version = 0;
  };
  std::unordered_map<const eng::Mesh*, MeshEntry> meshes;
  std::unordered_map<const eng::Texture*, TextureEntry> textures;
  GLuint white = 0;
};

}  // namespace app
