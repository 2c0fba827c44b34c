#pragma once
#include <vector>

#include "app/gl/GpuCache.h"
#include "app/gl/RenderTarget.h"
#include "app/gl/Shader.h"
#include "app/gl/VertexArray.h"
#include "app/render/LitShaders.h"
#include "app/render/QualityProfile.h"
#include "app/render/RenderFrame.h"
#include "app/render/SceneLighting.h"

namespace app {

/// Draws a RenderFrame with OpenGL: a shadow pass for the directional light,
/// then each view into the offscreen target (opaque meshes grouped by state,
/// the sky where they left the far plane, the highlight outlines, then
/// transparent meshes and CPU geometry back to front), and finally the target
/// stretched over the window. Needs a current GL context.
class SceneRenderer {
 public:
  struct Stats {
    int drawCalls = 0;
    int culled = 0;
  };

  SceneRenderer() = default;
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  /// Compiles the shaders; false (logged) when the driver refuses them.
  bool Init();
  /// Draws the frame for a window (or drawable) of the given size in pixels.
  void Draw(const RenderFrame& frame, const QualityProfile& quality, int windowWidth, int windowHeight);
  GpuCache& Cache() { return cache; }
  const Stats& LastStats() const { return stats; }

  /// The flip from engine camera space (+Z forward) to GL eye space (-Z forward);
  /// GL-style projections (glm::perspective, glm::ortho) go after it.
  static eng::Mat4 EngineToGl();

 private:
  struct Planes {
    eng::Vec4 p[6];
    bool Contains(eng::Vec3 center, float radius) const;
  };
  struct Sphere {
    eng::Vec3 center;
    float radius;
  };
  struct Opaque {
    const MeshItem* mesh;
    LitShaders::Key key;
  };
  struct MaterialState {
    eng::Color color, emission;
    eng::Vec4 uvTransform;
    eng::Color rim;
    eng::Vec2 surface;
    bool lit;
    bool operator==(const MaterialState&) const = default;
  };
  struct Transparent {
    float order;
    float distance;
    const MeshItem* mesh;
    const GeometryItem* geometry;
  };

  void DrawShadowPass(const RenderFrame& frame, const eng::Mat4& lightViewProjection, const QualityProfile& quality);
  void DrawView(const RenderFrame& frame, const ViewItem& view, bool shadows, const QualityProfile& quality);
  /// The lit variant an opaque or transparent mesh draws with.
  LitShaders::Key LitKeyOf(const MeshItem& item, const GpuMesh& gpu) const;
  /// Makes the variant current, with this view's uniforms; false when it cannot be built.
  bool UseLit(const LitShaders::Key& key);
  void DrawMesh(const MeshItem& item, const GpuMesh& gpu, const LitShaders::Key& key);
  /// The highlight outline of the opaque meshes that have a rim colour.
  void DrawOutlines(const ViewItem& view, const eng::Mat4& viewProjection, int viewportHeight);
  void DrawGeometry(const GeometryItem& item);
  /// The environment's sky over the view's pixels (viewport x, y, width, height) that no mesh covers.
  void DrawSky(const ViewItem& view, const eng::Mat4& viewProjection, const eng::Vec4& viewport);
  /// The resolved picture onto the window through the edge filter; false when its program cannot be built.
  bool PresentSmoothed(int windowWidth, int windowHeight);
  /// Texture filtering of mesh textures at the profile's anisotropy (where the driver has it), with
  /// or without blending between mip levels.
  void SetTextureFiltering(int samples, bool blendMipLevels);
  static Planes Frustum(const eng::Mat4& viewProjection);
  static Sphere WorldBounds(const MeshItem& item, const GpuMesh& gpu);
  bool Visible(const MeshItem& item, const GpuMesh& gpu, const Planes& planes) const;
  void SetBlend(BlendMode mode);
  /// Pulls the next draws towards the camera by this many decal layers (0: none).
  void SetDecalLayer(int layer);
  /// The next draw binds its mesh and texture again (another program or buffer was used).
  void ForgetBindings();

  LitShaders lit;
  Shader depth, color, outline, sky, edges;
  bool skyTried = false, edgesTried = false;
  GpuCache cache;
  RenderTarget target;
  ShadowMap shadow;
  VertexArray stream;
  GLuint repeatSampler = 0, clampSampler = 0;
  GLuint emptyVertexArray = 0;  ///< the sky's: its corners come from gl_VertexID
  float maxAnisotropy = 1;      ///< 1: the driver filters no anisotropy
  int anisotropy = 1;
  bool mipsBlended = true;
  eng::Mat4 lightViewProjection{1};
  Planes lightPlanes;  ///< the shadow map's box, as planes
  std::vector<Opaque> opaque;
  std::vector<Transparent> transparent;
  Stats stats;
  BlendMode currentBlend = BlendMode::Opaque;
  int currentDecal = 0;
  bool viewHasShadows = false;
  SceneLighting lighting;
  /// Per-view uniforms, given to each lit variant the first time it draws in a view.
  struct ViewUniforms {
    eng::Mat4 viewProjection{1};
    eng::Vec3 cameraPosition{0};
    float shadowStrength = 0, shadowTexel = 0, shadowNormalOffset = 0;
    eng::Vec2 shadowFade{0};
  } viewUniforms;
  unsigned viewStamp = 0;
  Shader* currentLit = nullptr;
  const GpuMesh* boundMesh = nullptr;
  GLuint boundTexture = ~0u;
  MaterialState lastMaterial{};
  bool materialValid = false;
  int sweepCounter = 0;
};

}  // namespace app
