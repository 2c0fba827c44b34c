#pragma once
#include <string>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace eng {
class SceneObject;
}  // namespace eng

// Pictures of models drawn on the CPU, for the interface: they need no GPU, so headless runs and
// the web build make the same ones, and a picture follows its model whenever the model changes.
namespace scenes::art {

/// One mesh to draw: sub-mesh i with materials[i] (the last material for the rest), placed by placement.
struct ThumbnailPart {
  eng::MeshPtr mesh;
  std::vector<eng::MaterialPtr> materials;
  eng::Mat4 placement{1};
};

/// What the mesh renderers under root draw (root's own included), placed relative to root. Objects
/// switched off themselves are left out with everything under them; an inactive holder above
/// root does not count, so dormant templates can be drawn.
std::vector<ThumbnailPart> PartsOf(const eng::SceneObject& root);

/// The parts as a size x size picture on a transparent ground: seen from the front (+z) right and
/// above with a slight perspective, fitted to the frame, lit by the art guide's sun and sky,
/// edges smoothed. Empty parts give a fully transparent picture.
eng::TexturePtr RenderThumbnail(const std::vector<ThumbnailPart>& parts, int size, std::string name);

}  // namespace scenes::art
