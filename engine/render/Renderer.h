#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace eng {

/// Base of everything that draws a surface: mesh, skinned mesh, sprite and line
/// renderers. The renderer draws it while it is enabled and its object active.
class Renderer : public Component {
 public:
  /// One material per sub-mesh (shared, not copied); missing slots draw with the last one.
  std::vector<MaterialPtr> materials;
  /// Draws into the sun's shadow map (when the quality level has shadows). Turn it off for what
  /// cannot shade anything: it saves shadow-pass time (ground planes, decals, small far props).
  bool castShadows = true;
  /// Takes the shadows of others.
  bool receiveShadows = true;
  /// Draws into the shadow map only, never into a view: a simple stand-in that casts the shadow
  /// of a detailed model which does not cast itself.
  bool shadowsOnly = false;

  /// The first material, null when there is none.
  MaterialPtr material() const { return materials.empty() ? nullptr : materials.front(); }
  /// Makes the material the only one.
  void SetMaterial(MaterialPtr m) { materials.assign(1, std::move(m)); }
  /// World-space box around what is drawn.
  virtual Bounds bounds() const = 0;
};

}  // namespace eng
