/*
 * Merges the visible hair pieces into one mesh and rebuilds it when their number changes. The
 * pieces are collected once, then the active ones are counted every late frame; the starting value
 * of -1 differs from any real count, so the first run builds the mesh even with no pieces.
 */
#include "game/barbershop/HairPieceBatch.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/barbershop/Hair.h"

void HairPieceBatch::OnLateFrame() {
  if (shown < 0) {
    for (Hair* hair : gameObject()->GetComponentsInChildren<Hair>(true)) pieces.emplace_back(hair);
  }
  int count = 0;
  for (const auto& hair : pieces) count += hair && hair->gameObject()->activeInHierarchy() ? 1 : 0;
  if (count != shown) Rebuild();
  shown = count;
}

void HairPieceBatch::Rebuild() {
  auto* filter = gameObject()->GetComponent<eng::MeshFilter>();
  if (!filter) return;
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->name = gameObject()->name;
  std::vector<uint32_t> triangles;
  const eng::Mat4 toBatch = transform()->WorldToLocal();
  for (const auto& ref : pieces) {
    Hair* hair = ref.Get();
    if (!hair || !hair->gameObject()->activeInHierarchy()) continue;
    eng::MeshRenderer* renderer = hair->meshRenderer.Get();
    auto* pieceFilter = hair->gameObject()->GetComponent<eng::MeshFilter>();
    if (!renderer || !pieceFilter || !pieceFilter->sharedMesh) continue;
    renderer->SetEnabled(false);
    const eng::Mesh& piece = *pieceFilter->sharedMesh;
    const eng::Mat4 m = toBatch * hair->transform()->LocalToWorld();
    // Normals need the inverse transpose, or an uneven scale would tilt them off the surface.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(m)));
    const auto base = uint32_t(mesh->vertices.size());
    for (size_t v = 0; v < piece.vertices.size(); ++v) {
      mesh->vertices.push_back(eng::Vec3(m * eng::Vec4(piece.vertices[v], 1)));
      // Missing normals, UVs and colors get defaults, so these arrays stay as long as the vertex
      // array.
      mesh->normals.push_back(eng::Normalize(normals * (v < piece.normals.size() ? piece.normals[v] : eng::Vec3(0, 1, 0))));
      mesh->uv.push_back(v < piece.uv.size() ? piece.uv[v] : eng::Vec2(0));
      mesh->colors.push_back(v < piece.colors.size() ? piece.colors[v] : eng::Colors::White);
    }
    // Indices are shifted past the vertices already merged: after a first piece of 24 vertices,
    // index 5 of the second becomes 29.
    for (uint32_t i : piece.AllTriangles()) triangles.push_back(base + i);
  }
  mesh->SetTriangles(std::move(triangles), 0);
  filter->sharedMesh = std::move(mesh);
}
