/*
 * Gives a cutter its own copy of the mesh to cut, preferring a skinned renderer that has a mesh
 * over the mesh filter. Skinned tests the same condition, so a caller can tell which space the
 * copy is in.
 */
#include "kits/meshcut/CutTarget.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace kit {

bool CutTarget::Skinned() const {
  auto* skinned = gameObject()->GetComponent<eng::SkinnedMeshRenderer>();
  return skinned && skinned->sharedMesh;
}

eng::MeshPtr CutTarget::SnapshotMesh() const {
  if (auto* skinned = gameObject()->GetComponent<eng::SkinnedMeshRenderer>(); skinned && skinned->sharedMesh) {
    auto baked = std::make_shared<eng::Mesh>();
    skinned->BakeMesh(*baked);
    baked->name = skinned->sharedMesh->name;
    return baked;
  }
  auto* filter = gameObject()->GetComponent<eng::MeshFilter>();
  if (!filter || !filter->sharedMesh) return nullptr;
  return std::make_shared<eng::Mesh>(*filter->sharedMesh);
}

}  // namespace kit
