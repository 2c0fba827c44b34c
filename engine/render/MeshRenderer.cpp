/*
 * Finds the mesh through the object's MeshFilter on each call, so a swapped mesh counts at once,
 * and enters the renderer in its RenderList while enabled.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderList.h"

namespace eng {

MeshPtr MeshRenderer::mesh() const {
  auto* filter = gameObject() ? gameObject()->GetComponent<MeshFilter>() : nullptr;
  return filter ? filter->sharedMesh : nullptr;
}

Bounds MeshRenderer::bounds() const {
  MeshPtr m = mesh();
  // An empty mesh is treated like a missing one.
  if (!m || m->Empty()) return {transform()->position(), Vec3(0)};
  return Bounds::FromMinMax(m->BoundsMin(), m->BoundsMax()).Transformed(transform()->LocalToWorld());
}

void MeshRenderer::OnEnable() { RenderList<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { RenderList<MeshRenderer>::Remove(this); }

}  // namespace eng
