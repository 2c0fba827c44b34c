/*
 * Keeps one GPU copy per engine object, keyed by the object's address and guarded by a weak
 * pointer, so the cache never keeps a mesh or texture alive. Lookups compare the entry with the
 * live object and upload only on a difference. Entries live until Sweep finds their source
 * expired, so what a lookup returns stays usable up to that Sweep. All the work needs a current GL
 * context, including construction and destruction.
 */
#include "app/gl/GpuCache.h"

#include <vector>

#include "app/gl/MipChain.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace app {

namespace {

size_t TriangleIndexCount(const eng::Mesh& mesh) {
  size_t n = 0;
  for (int s = 0; s < mesh.subMeshCount(); ++s) n += mesh.GetTriangles(s).size();
  return n;
}

// Leaves the texture bound and the unpack alignment at 1, meaning rows without padding.
void UploadPixels(GLuint name, int width, int height, const uint8_t* pixels) {
  gl::BindTexture(GL_TEXTURE_2D, name);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  const std::vector<MipLevel> below = MipChainBelow(width, height, pixels);
  for (size_t i = 0; i < below.size(); ++i) {
    const MipLevel& m = below[i];
    gl::TexImage2D(GL_TEXTURE_2D, GLint(i + 1), GL_RGBA8, m.width, m.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   m.pixels.data());
  }
  // The base is level 0, so the last level's index equals the number of levels below it: 8 x 4
  // gives 4 x 2, 2 x 1 and 1 x 1, hence 3, and a 1 x 1 image gives 0.
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, GLint(below.size()));
  // Clamped by default so that sprites do not bleed at their edges; meshes draw through a repeating sampler.
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

GpuCache::GpuCache() {
  gl::GenTextures(1, &white);
  const uint8_t pixel[4] = {255, 255, 255, 255};
  UploadPixels(white, 1, 1, pixel);
}

GpuCache::~GpuCache() {
  // Texture names are plain integers and must be deleted by hand; the mesh buffers go with their
  // entries, through VertexArray's destructor.
  for (auto& [key, e] : textures) gl::DeleteTextures(1, &e.name);
  gl::DeleteTextures(1, &white);
}

const GpuMesh& GpuCache::Mesh(const std::shared_ptr<eng::Mesh>& mesh, bool reload) {
  MeshEntry& e = meshes[mesh.get()];
  // A new mesh may reuse a dead one's address: the weak pointer tells them apart.
  const bool same = !e.source.owner_before(mesh) && !mesh.owner_before(e.source) && !e.source.expired();
  const size_t indexCount = TriangleIndexCount(*mesh);
  // Editing vertices in place changes neither count, so such a change reaches the GPU only when
  // reload is set.
  if (reload || !same || e.vertexCount != mesh->vertices.size() || e.triangleIndexCount != indexCount) {
    e.source = mesh;
    e.vertexCount = mesh->vertices.size();
    e.triangleIndexCount = indexCount;
    e.gpu.Upload(*mesh, reload);
  }
  return e.gpu;
}

GLuint GpuCache::Texture(const std::shared_ptr<eng::Texture>& texture) {
  if (!texture) return white;
  TextureEntry& e = textures[texture.get()];
  const bool same = !e.source.owner_before(texture) && !texture.owner_before(e.source) && !e.source.expired();
  // The name is generated once per entry and kept across uploads, also when a new texture takes
  // over a dead one's address.
  if (!e.name) gl::GenTextures(1, &e.name);
  if (!same || e.version != texture->Version()) {
    e.source = texture;
    e.version = texture->Version();
    UploadPixels(e.name, texture->width(), texture->height(), texture->Pixels().data());
  }
  return e.name;
}

void GpuCache::Sweep() {
  std::erase_if(meshes, [](const auto& kv) { return kv.second.source.expired(); });
  for (auto it = textures.begin(); it != textures.end();) {
    if (it->second.source.expired()) {
      // The GL name has to go before the erase, which destroys the only record of it.
      gl::DeleteTextures(1, &it->second.name);
      it = textures.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace app
