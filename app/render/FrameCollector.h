#pragma once
#include <unordered_map>

#include "app/render/RenderFrame.h"

namespace eng {
class Camera;
class SkinnedMeshRenderer;
class Material;
}  // namespace eng

namespace app {

/// Turns the engine's enabled cameras, lights and renderers (found through
/// their render lists) into a RenderFrame for the current Screen size.
class FrameCollector {
 public:
  /// Replaces the frame's contents with what the world shows now.
  void Collect(RenderFrame& frame);
  /// Cameras that draw, by depth: a camera is left out when a later one
  /// covers its whole rect and clears the colour there.
  static std::vector<eng::Camera*> DrawingCameras();
  /// The surface a material gives (null: lit white).
  static Surface SurfaceOf(const eng::Material* material);

 private:
  void CollectMeshes(RenderFrame& frame);
  void AddGeometry(ViewItem& view, const eng::Camera& camera);
  /// Posed copies of skinned meshes, one per renderer, reused frame to frame.
  std::unordered_map<const eng::SkinnedMeshRenderer*, eng::MeshPtr> posed;
};

}  // namespace app
