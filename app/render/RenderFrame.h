#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"

namespace app {

/// What one frame draws, in plain data: the collector fills it from the
/// world's cameras, lights and renderers; the GL renderer draws it. Matrices
/// are in engine coordinates (left-handed, Z forward) except where noted.

enum class BlendMode { Opaque, Alpha };

/// Decal layers above this one draw as this one.
inline constexpr int kMaxDecalLayer = 8;

/// A material as the renderer needs it.
struct Surface {
  eng::Color color = eng::Colors::White;
  eng::TexturePtr texture;  ///< null: white
  eng::Vec4 uvTransform{1, 1, 0, 0};  ///< tiling (xy) and offset (zw)
  eng::Color emission = eng::Colors::Black;
  BlendMode blend = BlendMode::Opaque;
  bool lit = true;
  float smoothness = 0;  ///< see eng::Material
  float metallic = 0;
  int decalLayer = 0;  ///< drawn this many depth steps in front of what it lies on
};

/// One sub-mesh of a mesh renderer (or of a skinned mesh's posed copy).
struct MeshItem {
  eng::MeshPtr mesh;
  int subMesh = 0;
  eng::Mat4 model{1};
  Surface surface;
  bool castShadows = true;
  bool shadowsOnly = false;  ///< in the shadow pass only
  bool receiveShadows = true;
  /// The mesh's data changed since the last frame (a skinned mesh's posed copy).
  bool reload = false;
  /// Highlight rim: colour, alpha is the strength; zero alpha draws none.
  eng::Color rim = eng::Colors::Clear;
};

struct ColorVertex {
  eng::Vec3 position;
  eng::Vec2 uv;
  eng::Color color;
};

/// Camera-facing triangles built on the CPU (sprites, lines, particles), in world space.
struct GeometryItem {
  std::vector<ColorVertex> vertices;  ///< a triangle list
  eng::TexturePtr texture;
  BlendMode blend = BlendMode::Alpha;
  eng::Vec3 sortPoint{0};  ///< world point used to order transparent drawing back to front
  int sortingOrder = 0;    ///< higher draws later, before distance is considered
};

/// Color: cleared to the background colour; Sky: the environment's sky drawn behind the meshes;
/// DepthOnly: drawn over what earlier views left.
enum class ClearMode { Color, Sky, DepthOnly };

/// One camera's pass.
struct ViewItem {
  eng::Mat4 worldToCamera{1};  ///< engine camera space: +Z looks forward
  eng::Mat4 projection{1};     ///< engine camera space to GL clip space (the Z flip included)
  eng::Vec4 rect{0, 0, 1, 1};  ///< normalised viewport: x, y, width, height (origin bottom left)
  ClearMode clear = ClearMode::Color;
  eng::Color background = eng::Colors::Black;  ///< ClearMode::Color only
  eng::Vec3 position{0};
  eng::Vec3 forward{0, 0, 1};
  float farClip = 1000;
  std::vector<GeometryItem> geometry;  ///< built for this camera's facing
};

struct LightItem {
  bool present = false;
  eng::Vec3 direction{0, -1, 0};  ///< the way the light travels
  eng::Color color = eng::Colors::White;
  float intensity = 1;
  bool shadows = true;
  float shadowStrength = 1;
};

struct RenderFrame {
  std::vector<ViewItem> views;  ///< in drawing order (lowest camera depth first)
  std::vector<MeshItem> meshes;
  LightItem light;
  eng::Environment environment;
  void Clear() {
    views.clear();
    meshes.clear();
    light = {};
  }
};

}  // namespace app
