/*
 * Deforms a mesh by its bones on the CPU, along two paths. VertexMatrices blends one world matrix
 * per vertex, which SkinnedWorldVertices applies and bounds then encloses. BakeMesh repeats the
 * blend in the object's unscaled space and adds normals, uv and triangles. Both use the same rules
 * for dropped bones and rigid vertices, so a change to one path has to be made in the other, or
 * the bounds no longer fit the baked shape.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderList.h"

namespace eng {

std::vector<Mat4> SkinnedMeshRenderer::VertexMatrices() const {
  size_t n = sharedMesh ? sharedMesh->vertices.size() : 0;
  Mat4 rigid = transform()->LocalToWorld();
  // Weights are read by vertex index below, so a count that differs from the vertices falls back
  // to the rigid matrix.
  if (!sharedMesh || sharedMesh->boneWeights.size() != n || bones.empty()) return std::vector<Mat4>(n, rigid);

  // Skin matrix per bone once, then blend per vertex; a bone without transform or bind pose drops out.
  const auto& bindPoses = sharedMesh->bindPoses;
  std::vector<Mat4> boneMatrices(bones.size());
  std::vector<bool> usable(bones.size(), false);
  for (size_t b = 0; b < bones.size(); ++b) {
    if (Transform* t = bones[b].Get(); t && b < bindPoses.size()) {
      // The bind pose applies first, then the bone's current world matrix; the object's own
      // transform plays no part for skinned vertices.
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
    // Dividing by the total makes up for dropped bones: weights 0.5, 0.3 and 0.2 without the last
    // sum to 0.8 and act as 0.625 and 0.375. With no usable weight the vertex keeps the rigid
    // matrix.
    if (total > 0) out[v] = sum * (1.0f / total);
  }
  return out;
}

std::vector<Vec3> SkinnedMeshRenderer::SkinnedWorldVertices() const {
  std::vector<Mat4> matrices = VertexMatrices();
  std::vector<Vec3> out(matrices.size());
  // Without a mesh the matrix list is empty, so sharedMesh is not dereferenced here.
  for (size_t v = 0; v < matrices.size(); ++v) out[v] = Vec3(matrices[v] * Vec4(sharedMesh->vertices[v], 1));
  return out;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
  // Called for every skinned body on every drawn frame: out keeps its buffers from the last
  // bake, and each bone's matrices are made once, not once per vertex.
  out.name.clear();
  // out must not be sharedMesh itself, because it is cleared before the source is read.
  out.vertices.clear();
  out.normals.clear();
  out.uv.clear();
  out.colors.clear();
  out.boneWeights.clear();
  out.bindPoses.clear();
  out.SetSubMeshCount(0);
  if (!sharedMesh) {
    out.SetSubMeshCount(1);
    return;
  }
  const Mesh& src = *sharedMesh;
  out.name = src.name;
  out.uv = src.uv;
  out.colors = src.colors;
  out.SetSubMeshCount(src.subMeshCount());
  for (int s = 0; s < src.subMeshCount(); ++s) out.SetTriangles(src.GetTriangles(s), s);

  // Into this object's space without its scale: hair pieces are baked onto new
  // unscaled objects placed at the skinned object's position and rotation.
  Transform* t = transform();
  const Mat4 worldToUnscaled =
      glm::inverse(glm::translate(Mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation()));
  const size_t n = src.vertices.size();
  // Unless there is one normal per vertex, out.normals stays empty.
  const bool withNormals = src.normals.size() == n;
  out.vertices.resize(n);
  if (withNormals) out.normals.resize(n);
  auto put = [&](size_t v, const Mat4& m, const glm::mat3& normalMatrix) {
    out.vertices[v] = Vec3(m * Vec4(src.vertices[v], 1));
    if (withNormals) out.normals[v] = Normalize(normalMatrix * src.normals[v]);
  };
  const Mat4 rigid = worldToUnscaled * t->LocalToWorld();
  const glm::mat3 rigidNormals = glm::transpose(glm::inverse(glm::mat3(rigid)));
  if (src.boneWeights.size() != n || bones.empty()) {
    for (size_t v = 0; v < n; ++v) put(v, rigid, rigidNormals);
    return;
  }
  // A bone that is missing, or without a bind pose, drops out of the vertex's weights.
  const auto& bindPoses = src.bindPoses;
  std::vector<Mat4> boneMatrices(bones.size());
  std::vector<glm::mat3> boneNormals(bones.size());
  std::vector<bool> usable(bones.size(), false);
  for (size_t b = 0; b < bones.size(); ++b) {
    if (Transform* bone = bones[b].Get(); bone && b < bindPoses.size()) {
      boneMatrices[b] = worldToUnscaled * bone->LocalToWorld() * bindPoses[b];
      boneNormals[b] = glm::transpose(glm::inverse(glm::mat3(boneMatrices[b])));
      usable[b] = true;
    }
  }
  for (size_t v = 0; v < n; ++v) {
    const BoneWeight& w = src.boneWeights[v];
    int only = -1, count = 0;
    Mat4 sum(0.0f);
    float total = 0;
    for (int k = 0; k < 4; ++k) {
      const int b = w.boneIndex[size_t(k)];
      const float weight = w.weight[size_t(k)];
      if (weight <= 0 || b < 0 || size_t(b) >= bones.size() || !usable[size_t(b)]) continue;
      only = b;
      ++count;
      sum += boneMatrices[size_t(b)] * weight;
      total += weight;
    }
    // With one usable influence the normalised blend equals that bone's matrix, so its prepared
    // normal matrix serves and the inverse per vertex is saved. Blended vertices need their own.
    if (count == 1) {
      put(v, boneMatrices[size_t(only)], boneNormals[size_t(only)]);
    } else if (total > 0) {
      const Mat4 m = sum * (1.0f / total);
      put(v, m, glm::transpose(glm::inverse(glm::mat3(m))));
    } else {
      put(v, rigid, rigidNormals);
    }
  }
}

Bounds SkinnedMeshRenderer::bounds() const {
  // Skins every vertex again on each call; nothing is cached.
  return Bounds::Around(SkinnedWorldVertices(), transform()->position());
}

void SkinnedMeshRenderer::OnEnable() { RenderList<SkinnedMeshRenderer>::Add(this); }
void SkinnedMeshRenderer::OnDisable() { RenderList<SkinnedMeshRenderer>::Remove(this); }

}  // namespace eng
