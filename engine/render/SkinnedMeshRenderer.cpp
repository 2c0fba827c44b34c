#include "engine/render/SkinnedMeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderList.h"

namespace eng {

std::vector<Mat4> SkinnedMeshRenderer::VertexMatrices() const {
  size_t n = sharedMesh ? sharedMesh->vertices.size() : 0;
  Mat4 rigid = transform()->LocalToWorld();
  if (!sharedMesh || sharedMesh->boneWeights.size() != n || bones.empty()) return std::vector<Mat4>(n, rigid);

  // Skin matrix per bone once, then blend per vertex; a bone without transform or bind pose drops out.
  const auto& bindPoses = sharedMesh->bindPoses;
  std::vector<Mat4> boneMatrices(bones.size());
  std::vector<bool> usable(bones.size(), false);
  for (size_t b = 0; b < bones.size(); ++b) {
    if (Transform* t = bones[b].Get(); t && b < bindPoses.size()) {
      boneMatrices[b] = t->LocalToWorld() * bindPoses[b];
      usable[b] = true;
    }
  }
  std::vector<Mat4> out(n, rigid);
  for (size_t v = 0; v < n; ++v) {
    const BoneWeight& w = sharedMesh->boneWeights[v];
    Mat4 sum(0.0f);
    float total = 0;
    for (int k = 0; k < 4; ++k) {
      int b = w.boneIndex[size_t(k)];
      float weight = w.weight[size_t(k)];
      if (weight <= 0 || b < 0 || size_t(b) >= bones.size() || !usable[size_t(b)]) continue;
      sum += boneMatrices[size_t(b)] * weight;
      total += weight;
    }
    if (total > 0) out[v] = sum * (1.0f / total);
  }
  return out;
}

std::vector<Vec3> SkinnedMeshRenderer::SkinnedWorldVertices() const {
  std::vector<Mat4> matrices = VertexMatrices();
  std::vector<Vec3> out(matrices.size());
  for (size_t v = 0; v < matrices.size(); ++v) out[v] = Vec3(matrices[v] * Vec4(sharedMesh->vertices[v], 1));
  return out;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
  out = Mesh();
  if (!sharedMesh) return;
  const Mesh& src = *sharedMesh;
  out.name = src.name;
  out.uv = src.uv;
  out.colors = src.colors;
  out.SetSubMeshCount(src.subMeshCount());
  for (int s = 0; s < src.subMeshCount(); ++s) out.SetTriangles(src.GetTriangles(s), s);

  // Into this object's space without its scale: hair pieces are baked onto new
  // unscaled objects placed at the skinned object's position and rotation.
  Transform* t = transform();
  Mat4 worldToUnscaled = glm::inverse(glm::translate(Mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation()));
  std::vector<Mat4> matrices = VertexMatrices();
  bool withNormals = src.normals.size() == src.vertices.size();
  out.vertices.resize(src.vertices.size());
  if (withNormals) out.normals.resize(src.vertices.size());
  for (size_t v = 0; v < matrices.size(); ++v) {
    Mat4 m = worldToUnscaled * matrices[v];
    out.vertices[v] = Vec3(m * Vec4(src.vertices[v], 1));
    if (withNormals) out.normals[v] = Normalize(glm::transpose(glm::inverse(glm::mat3(m))) * src.normals[v]);
  }
}

Bounds SkinnedMeshRenderer::bounds() const {
  return Bounds::Around(SkinnedWorldVertices(), transform()->position());
}

void SkinnedMeshRenderer::OnEnable() { RenderList<SkinnedMeshRenderer>::Add(this); }
void SkinnedMeshRenderer::OnDisable() { RenderList<SkinnedMeshRenderer>::Remove(this); }

}  // namespace eng
