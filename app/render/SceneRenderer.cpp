#include "app/render/SceneRenderer.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "app/render/ColorSpace.h"
#include "app/render/ShaderSources.h"
#include "app/render/ShadowFit.h"
#include "engine/core/Log.h"

namespace app {

namespace {
constexpr GLuint kShadowUnit = 1;  // LitShaders binds uShadowMap to it
constexpr float kOutlinePixels = 3;
// GL_EXT_texture_filter_anisotropic (core in GL 4.6, an extension in GL 3.3, GLES and WebGL 2).
constexpr GLenum kTextureMaxAnisotropy = 0x84FE, kMaxTextureMaxAnisotropy = 0x84FF;
/// Shadow lookups move this many texels off the surface along its normal (against acne).
constexpr float kNormalOffsetTexels = 1.5f;
/// Shadows fade out over this last share of the shadow distance.
constexpr float kShadowFadeShare = 0.2f;

/// Software rasterisers (Mesa's llvmpipe and softpipe, the browsers' SwiftShader) filter anisotropy
/// at a cost out of all proportion: on llvmpipe some slanted views took seconds a frame.
bool SoftwareRasteriser() {
  const auto* renderer = reinterpret_cast<const char*>(gl::GetString(GL_RENDERER));
  if (!renderer) return false;
  for (const char* name : {"llvmpipe", "softpipe", "SwiftShader"}) {
    if (std::strstr(renderer, name)) return true;
  }
  return false;
}

/// The lowest height (NDC y, -1..1) at which the horizon crosses the view's left or right edge: no
/// sky shows below it. A view's far plane is a rectangle, so height above the eye runs linearly up
/// each edge. Above 1: no sky at all.
float HorizonNdcY(const eng::Mat4& inverseViewProjection, eng::Vec3 eye) {
  float lowest = 2;
  for (float x : {-1.0f, 1.0f}) {
    const eng::Vec4 b = inverseViewProjection * eng::Vec4(x, -1, 1, 1), t = inverseViewProjection * eng::Vec4(x, 1, 1, 1);
    const float below = b.y / b.w - eye.y, above = t.y / t.w - eye.y;
    const float crossing = below >= 0 ? -1 : above <= 0 ? 2 : -1 + 2 * below / (below - above);
    lowest = std::min(lowest, crossing);
  }
  return lowest;
}

bool HasExtension(const char* name) {
  GLint count = 0;
  gl::GetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const auto* e = reinterpret_cast<const char*>(gl::GetStringi(GL_EXTENSIONS, GLuint(i)));
    if (e && std::strcmp(e, name) == 0) return true;
  }
  return false;
}

}  // namespace

SceneRenderer::~SceneRenderer() {
  if (repeatSampler) gl::DeleteSamplers(1, &repeatSampler);
  if (clampSampler) gl::DeleteSamplers(1, &clampSampler);
  if (emptyVertexArray) gl::DeleteVertexArrays(1, &emptyVertexArray);
}

eng::Mat4 SceneRenderer::EngineToGl() { return glm::scale(eng::Mat4(1), eng::Vec3(1, 1, -1)); }

bool SceneRenderer::Init() {
  const std::string common = shaders::kCommon;
  if (!lit.Get({}) || !depth.Build("depth", shaders::kDepthVertex, shaders::kDepthFragment) ||
      !color.Build("sprite", "#define FOGGED\n" + common + shaders::kColorVertex,
                   std::string("#define FOGGED\n") + shaders::kColorFragment) ||
      !outline.Build("outline", shaders::kOutlineVertex, shaders::kOutlineFragment)) {
    return false;
  }
  gl::GenVertexArrays(1, &emptyVertexArray);
  color.Use();
  color.Set("uTexture", 0);
  stream.Init(sizeof(ColorVertex), {{0, 3, GL_FLOAT, false, offsetof(ColorVertex, position)},
                                    {1, 2, GL_FLOAT, false, offsetof(ColorVertex, uv)},
                                    {2, 4, GL_FLOAT, false, offsetof(ColorVertex, color)}});
  GLuint samplers[2];
  gl::GenSamplers(2, samplers);
  repeatSampler = samplers[0];
  clampSampler = samplers[1];
  for (GLuint s : samplers) {
    gl::SamplerParameteri(s, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gl::SamplerParameteri(s, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  }
  gl::SamplerParameteri(clampSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::SamplerParameteri(clampSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (SoftwareRasteriser()) {
    eng::Log::Info("SceneRenderer: a software rasteriser, textures filter without anisotropy");
  } else if (HasExtension("GL_EXT_texture_filter_anisotropic") || HasExtension("GL_ARB_texture_filter_anisotropic")) {
    GLint most = 1;
    gl::GetIntegerv(kMaxTextureMaxAnisotropy, &most);
    maxAnisotropy = float(std::max(most, 1));
  }
  return true;
}

void SceneRenderer::SetTextureFiltering(int samples, bool blendMipLevels) {
  samples = std::clamp(samples, 1, int(maxAnisotropy));
  if (samples != anisotropy) {
    anisotropy = samples;
    gl::SamplerParameteri(repeatSampler, kTextureMaxAnisotropy, samples);
  }
  if (blendMipLevels != mipsBlended) {
    mipsBlended = blendMipLevels;
    const GLint filter = blendMipLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    for (GLuint s : {repeatSampler, clampSampler}) gl::SamplerParameteri(s, GL_TEXTURE_MIN_FILTER, filter);
  }
}

SceneRenderer::Planes SceneRenderer::Frustum(const eng::Mat4& m) {
  // Rows of the clip matrix combined give the six planes (left, right, bottom, top, near, far).
  Planes out;
  const eng::Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const eng::Vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const eng::Vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const eng::Vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  out.p[0] = row3 + row0;
  out.p[1] = row3 - row0;
  out.p[2] = row3 + row1;
  out.p[3] = row3 - row1;
  out.p[4] = row3 + row2;
  out.p[5] = row3 - row2;
  for (auto& p : out.p) p /= glm::length(eng::Vec3(p));
  return out;
}

bool SceneRenderer::Planes::Contains(eng::Vec3 c, float radius) const {
  for (const auto& plane : p) {
    if (glm::dot(eng::Vec3(plane), c) + plane.w < -radius) return false;
  }
  return true;
}

SceneRenderer::Sphere SceneRenderer::WorldBounds(const MeshItem& item, const GpuMesh& gpu) {
  const float scale = std::max({glm::length(eng::Vec3(item.model[0])), glm::length(eng::Vec3(item.model[1])),
                                glm::length(eng::Vec3(item.model[2]))});
  return {eng::Vec3(item.model * eng::Vec4(gpu.BoundsCenter(), 1)), gpu.BoundsRadius() * scale};
}

bool SceneRenderer::Visible(const MeshItem& item, const GpuMesh& gpu, const Planes& planes) const {
  const Sphere bounds = WorldBounds(item, gpu);
  return planes.Contains(bounds.center, bounds.radius);
}

void SceneRenderer::ForgetBindings() {
  boundMesh = nullptr;
  boundTexture = ~0u;
}

void SceneRenderer::SetBlend(BlendMode mode) {
  if (mode == currentBlend) return;
  currentBlend = mode;
  if (mode == BlendMode::Opaque) {
    gl::Disable(GL_BLEND);
    gl::DepthMask(GL_TRUE);
    return;
  }
  gl::Enable(GL_BLEND);
  gl::DepthMask(GL_FALSE);
  gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SceneRenderer::SetDecalLayer(int layer) {
  if (layer == currentDecal) return;
  currentDecal = layer;
  if (layer == 0) {
    gl::Disable(GL_POLYGON_OFFSET_FILL);
    return;
  }
  // The slope term keeps paint on a road seen at a grazing angle in front; the constant term the rest.
  gl::Enable(GL_POLYGON_OFFSET_FILL);
  gl::PolygonOffset(-1.0f * float(layer), -4.0f * float(layer));
}

void SceneRenderer::DrawShadowPass(const RenderFrame& frame, const eng::Mat4& lvp, const QualityProfile& quality) {
  if (!shadow.Ensure(quality.shadowMapSize)) return;
  shadow.BindForDrawing();
  gl::DepthMask(GL_TRUE);
  gl::Clear(GL_DEPTH_BUFFER_BIT);
  // Thin single-sided surfaces must cast too: no culling, and an offset against acne instead.
  gl::Disable(GL_CULL_FACE);
  gl::Enable(GL_POLYGON_OFFSET_FILL);
  gl::PolygonOffset(2.0f, 4.0f);
  depth.Use();
  depth.Set("uLightViewProjection", lvp);
  for (const MeshItem& item : frame.meshes) {
    if (!item.castShadows || item.surface.blend != BlendMode::Opaque || !item.mesh) continue;
    const GpuMesh& gpu = cache.Mesh(item.mesh);
    if (!Visible(item, gpu, lightPlanes)) continue;
    depth.Set("uModel", item.model);
    gpu.Bind();
    gpu.DrawSubMesh(item.subMesh);
    ++stats.drawCalls;
  }
  gl::Disable(GL_POLYGON_OFFSET_FILL);
  gl::Enable(GL_CULL_FACE);
}

void SceneRenderer::Draw(const RenderFrame& frame, const QualityProfile& quality, int windowWidth, int windowHeight) {
  stats = {};
  const int w = std::max(1, int(float(windowWidth) * quality.resolutionScale + 0.5f));
  const int h = std::max(1, int(float(windowHeight) * quality.resolutionScale + 0.5f));
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthFunc(GL_LEQUAL);
  gl::Enable(GL_CULL_FACE);
  gl::CullFace(GL_BACK);
  // Engine triangles are clockwise seen from their front; the Z flip keeps them so on screen.
  gl::FrontFace(GL_CW);
  gl::Disable(GL_BLEND);
  gl::DepthMask(GL_TRUE);
  gl::Disable(GL_POLYGON_OFFSET_FILL);
  currentBlend = BlendMode::Opaque;
  currentDecal = 0;

  // Posed copies go up once, before the passes that draw them.
  for (const MeshItem& item : frame.meshes) {
    if (item.reload && item.mesh) cache.Mesh(item.mesh, true);
  }
  lighting = SceneLighting::Of(frame);
  SetTextureFiltering(quality.anisotropy, quality.blendMipLevels);
  const bool shadows = frame.light.present && frame.light.shadows && quality.shadowMapSize > 0 && !frame.views.empty();
  if (shadows) {
    const ShadowFit fit =
        FitShadow(frame.views.back(), frame.light.direction, std::min(quality.shadowDistance, frame.views.back().farClip),
                  quality.shadowMapSize);
    lightViewProjection = fit.lightViewProjection;
    viewUniforms.shadowNormalOffset = fit.texel * kNormalOffsetTexels;
    lightPlanes = Frustum(lightViewProjection);
    DrawShadowPass(frame, lightViewProjection, quality);
  }
  if (!target.Ensure(w, h, quality.msaaSamples)) return;
  target.BindForDrawing();
  gl::ClearColor(0, 0, 0, 1);
  gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (const ViewItem& view : frame.views) DrawView(frame, view, shadows, quality);
  SetBlend(BlendMode::Opaque);
  gl::Disable(GL_SCISSOR_TEST);
  gl::BindVertexArray(0);
  if (!quality.edgeFilter || !PresentSmoothed(windowWidth, windowHeight)) target.PresentTo(0, windowWidth, windowHeight);
  if (++sweepCounter % 300 == 0) cache.Sweep();
}

void SceneRenderer::DrawView(const RenderFrame& frame, const ViewItem& view, bool shadows,
                             const QualityProfile& quality) {
  const int tw = target.Width(), th = target.Height();
  const int x = int(view.rect.x * float(tw) + 0.5f), y = int(view.rect.y * float(th) + 0.5f);
  const int vw = std::max(1, int(view.rect.z * float(tw) + 0.5f)), vh = std::max(1, int(view.rect.w * float(th) + 0.5f));
  gl::Viewport(x, y, vw, vh);
  gl::Enable(GL_SCISSOR_TEST);
  gl::Scissor(x, y, vw, vh);
  SetBlend(BlendMode::Opaque);
  if (view.clear == ClearMode::DepthOnly) {
    gl::Clear(GL_DEPTH_BUFFER_BIT);
  } else {
    // Below the horizon the sky is its horizon colour, which the fog also ends in: the clear draws it.
    const eng::Color c = view.clear == ClearMode::Sky ? frame.environment.skyHorizon : view.background;
    gl::ClearColor(c.r, c.g, c.b, 1);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  viewHasShadows = shadows;
  const eng::Mat4 viewProjection = view.projection * view.worldToCamera;
  const Planes planes = Frustum(viewProjection);
  opaque.clear();
  transparent.clear();
  for (const MeshItem& item : frame.meshes) {
    if (!item.mesh || item.shadowsOnly) continue;
    const GpuMesh& gpu = cache.Mesh(item.mesh);
    if (!Visible(item, gpu, planes)) {
      ++stats.culled;
      continue;
    }
    if (item.surface.blend == BlendMode::Opaque) {
      opaque.push_back({&item, LitKeyOf(item, gpu)});
    } else {
      transparent.push_back({0, glm::dot(WorldBounds(item, gpu).center - view.position, view.forward), &item, nullptr});
    }
  }
  for (const GeometryItem& g : view.geometry) {
    transparent.push_back({float(g.sortingOrder), glm::dot(g.sortPoint - view.position, view.forward), nullptr, &g});
  }
  // Fewer program, texture and buffer changes: group opaque draws by variant, texture, then mesh.
  std::sort(opaque.begin(), opaque.end(), [](const Opaque& a, const Opaque& b) {
    if (a.mesh->surface.decalLayer != b.mesh->surface.decalLayer) {
      return a.mesh->surface.decalLayer < b.mesh->surface.decalLayer;
    }
    if (a.key.Index() != b.key.Index()) return a.key.Index() < b.key.Index();
    if (a.mesh->surface.texture != b.mesh->surface.texture) return a.mesh->surface.texture < b.mesh->surface.texture;
    return a.mesh->mesh < b.mesh->mesh;
  });
  std::stable_sort(transparent.begin(), transparent.end(), [](const Transparent& a, const Transparent& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.distance > b.distance;
  });

  viewUniforms.viewProjection = viewProjection;
  viewUniforms.cameraPosition = view.position;
  viewUniforms.shadowStrength = frame.light.shadowStrength;
  viewUniforms.shadowTexel = shadows ? 1.0f / float(quality.shadowMapSize) : 0.0f;
  const float fadeLength = std::max(quality.shadowDistance * kShadowFadeShare, 0.01f);
  viewUniforms.shadowFade = {std::min(quality.shadowDistance, view.farClip), 1.0f / fadeLength};
  ++viewStamp;
  currentLit = nullptr;
  gl::ActiveTexture(GL_TEXTURE0 + kShadowUnit);
  gl::BindTexture(GL_TEXTURE_2D, shadows ? shadow.Texture() : 0);
  gl::ActiveTexture(GL_TEXTURE0);
  gl::BindSampler(0, repeatSampler);
  ForgetBindings();
  materialValid = false;
  for (const Opaque& o : opaque) DrawMesh(*o.mesh, cache.Mesh(o.mesh->mesh), o.key);
  SetDecalLayer(0);
  if (view.clear == ClearMode::Sky) DrawSky(view, viewProjection, {x, y, vw, vh});
  DrawOutlines(view, viewProjection, vh);

  for (const Transparent& t : transparent) {
    if (t.mesh) {
      const GpuMesh& gpu = cache.Mesh(t.mesh->mesh);
      DrawMesh(*t.mesh, gpu, LitKeyOf(*t.mesh, gpu));
    } else {
      currentLit = nullptr;
      color.Use();
      color.Set("uViewProjection", viewProjection);
      color.Set("uCameraPosition", view.position);
      color.Set("uFog", lighting.fog);
      lighting.SetSky(color);
      DrawGeometry(*t.geometry);
    }
  }
  SetDecalLayer(0);
  gl::BindSampler(0, 0);
}

LitShaders::Key SceneRenderer::LitKeyOf(const MeshItem& item, const GpuMesh& gpu) const {
  const Surface& s = item.surface;
  // Outside the shadow map's box every lookup reads lit: such a mesh needs no taps.
  const bool shadowed = s.lit && item.receiveShadows && viewHasShadows && Visible(item, gpu, lightPlanes);
  return {shadowed, s.lit, s.texture != nullptr, item.rim.a > 0,
          s.lit && (s.smoothness > 0 || s.metallic > 0)};
}

bool SceneRenderer::UseLit(const LitShaders::Key& key) {
  Shader* program = lit.Get(key);
  if (!program) return false;
  if (program == currentLit) return true;
  program->Use();
  currentLit = program;
  materialValid = false;
  if (lit.NeedsView(key, viewStamp)) {
    const ViewUniforms& v = viewUniforms;
    program->Set("uViewProjection", v.viewProjection);
    program->Set("uCameraPosition", v.cameraPosition);
    lighting.SetLit(*program);
    program->Set("uLightViewProjection", lightViewProjection);
    program->Set("uShadowStrength", v.shadowStrength);
    program->Set("uShadowTexel", v.shadowTexel);
    program->Set("uShadowNormalOffset", v.shadowNormalOffset);
    program->Set("uShadowFade", v.shadowFade);
  }
  return true;
}

void SceneRenderer::DrawMesh(const MeshItem& item, const GpuMesh& gpu, const LitShaders::Key& key) {
  if (!UseLit(key)) return;
  SetBlend(item.surface.blend);
  SetDecalLayer(item.surface.decalLayer);
  const Surface& s = item.surface;
  Shader& program = *currentLit;
  program.Set("uModel", item.model);
  program.Set("uNormalMatrix", glm::transpose(glm::inverse(item.model)));
  // Draws come sorted by variant, texture and mesh, so most neighbours share their material
  // state: only what changed is sent (on a software rasteriser each call counts).
  const MaterialState state{s.color, s.emission, s.uvTransform, item.rim, {s.smoothness, s.metallic}, key.lit};
  if (!materialValid || !(state == lastMaterial)) {
    // Lit variants light the colour in linear light; unlit ones show it as picked. Emission is
    // added after the tone curve, so a lamp shows its own colour.
    program.Set("uColor", key.lit ? eng::Vec4(LinearOf(s.color), s.color.a) : s.color.ToVec4());
    program.Set("uEmission", eng::Vec3(s.emission.r, s.emission.g, s.emission.b));
    program.Set("uUvTransform", s.uvTransform);
    program.Set("uRim", item.rim.ToVec4());
    program.Set("uSurface", state.surface);
    lastMaterial = state;
    materialValid = true;
  }
  const GLuint texture = cache.Texture(s.texture);
  if (texture != boundTexture) {
    gl::BindTexture(GL_TEXTURE_2D, texture);
    boundTexture = texture;
  }
  if (&gpu != boundMesh) {
    gpu.Bind();
    boundMesh = &gpu;
  }
  gpu.DrawSubMesh(item.subMesh);
  ++stats.drawCalls;
}

void SceneRenderer::DrawOutlines(const ViewItem& view, const eng::Mat4& viewProjection, int viewportHeight) {
  bool any = false;
  for (const Opaque& o : opaque) {
    const MeshItem* item = o.mesh;
    if (item->rim.a <= 0) continue;
    if (!any) {
      outline.Use();
      outline.Set("uViewProjection", viewProjection);
      SetBlend(BlendMode::Alpha);
      // Only the grown back faces: where they stick out past the mesh they make the outline.
      gl::CullFace(GL_FRONT);
      ForgetBindings();
      any = true;
    }
    const GpuMesh& gpu = cache.Mesh(item->mesh);
    const eng::Vec3 center = eng::Vec3(item->model * eng::Vec4(gpu.BoundsCenter(), 1));
    const float scale = glm::length(eng::Vec3(item->model[0]));
    const float radius = std::max(gpu.BoundsRadius() * scale, 1e-4f);
    // World size of one pixel at the mesh's distance: 2 d tan(fov / 2) / height, and projection[1][1] = 1 / tan(fov / 2).
    const float distance = std::max(glm::dot(center - view.position, view.forward), 0.01f);
    const float pixel = 2 * distance / (view.projection[1][1] * float(viewportHeight));
    outline.Set("uModel", item->model);
    outline.Set("uCenter", gpu.BoundsCenter());
    outline.Set("uGrow", 1 + kOutlinePixels * pixel / radius);
    outline.Set("uColor", item->rim.ToVec4());
    gpu.Bind();
    gpu.DrawSubMesh(item->subMesh);
    ++stats.drawCalls;
  }
  if (!any) return;
  gl::CullFace(GL_BACK);
  SetBlend(BlendMode::Opaque);
  currentLit = nullptr;
  ForgetBindings();
}

void SceneRenderer::DrawSky(const ViewItem& view, const eng::Mat4& viewProjection, const eng::Vec4& viewport) {
  // Only above the horizon: a pass over every pixel costs a software rasteriser dearly with
  // multisampling, and a view along the street shows the sky in its upper half at most.
  const eng::Mat4 inverse = glm::inverse(viewProjection);
  const float horizon = HorizonNdcY(inverse, view.position);
  if (horizon >= 1) return;
  // Built on first use: the splash and the menu show no sky, and every program built delays the first frame.
  if (!skyTried) {
    skyTried = true;
    const std::string common = shaders::kCommon;
    sky.Build("sky", common + shaders::kSkyVertex, common + shaders::kSkyFragment);
  }
  if (!sky.Valid()) return;
  const int from = std::max(0, int(std::floor((horizon + 1) * 0.5f * viewport.w)) - 1);
  gl::Scissor(int(viewport.x), int(viewport.y) + from, int(viewport.z), int(viewport.w) - from);
  currentLit = nullptr;
  ForgetBindings();
  sky.Use();
  sky.Set("uInverseViewProjection", inverse);
  sky.Set("uCameraPosition", view.position);
  lighting.SetSky(sky);
  sky.Set("uSunDirection", -lighting.lightDirection);
  sky.Set("uSunColor", lighting.sunColor);
  sky.Set("uSunDisc", lighting.sunDisc);
  gl::DepthMask(GL_FALSE);
  gl::Disable(GL_CULL_FACE);
  gl::BindVertexArray(emptyVertexArray);
  gl::DrawArrays(GL_TRIANGLES, 0, 3);
  gl::Enable(GL_CULL_FACE);
  gl::DepthMask(GL_TRUE);
  gl::Scissor(int(viewport.x), int(viewport.y), int(viewport.z), int(viewport.w));
  ++stats.drawCalls;
}

bool SceneRenderer::PresentSmoothed(int windowWidth, int windowHeight) {
  if (!edgesTried) {
    edgesTried = true;
    edges.Build("edges", shaders::kEdgeVertex, shaders::kEdgeFragment);
    if (edges.Valid()) {
      edges.Use();
      edges.Set("uPicture", 0);
    }
  }
  if (!edges.Valid()) return false;
  target.Resolve();
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl::Viewport(0, 0, windowWidth, windowHeight);
  gl::Disable(GL_DEPTH_TEST);
  gl::Disable(GL_CULL_FACE);
  currentLit = nullptr;
  ForgetBindings();
  edges.Use();
  edges.Set("uTexel", eng::Vec2(1.0f / float(target.Width()), 1.0f / float(target.Height())));
  edges.Set("uWindowTexel", eng::Vec2(1.0f / float(windowWidth), 1.0f / float(windowHeight)));
  gl::ActiveTexture(GL_TEXTURE0);
  gl::BindSampler(0, 0);  // the picture's own filtering (it has no mipmaps), as every view leaves it
  gl::BindTexture(GL_TEXTURE_2D, target.ColorTexture());
  gl::BindVertexArray(emptyVertexArray);
  gl::DrawArrays(GL_TRIANGLES, 0, 3);
  gl::BindVertexArray(0);
  gl::Enable(GL_CULL_FACE);
  gl::Enable(GL_DEPTH_TEST);
  ++stats.drawCalls;
  return true;
}

void SceneRenderer::DrawGeometry(const GeometryItem& item) {
  if (item.vertices.empty()) return;
  ForgetBindings();
  SetBlend(item.blend);
  SetDecalLayer(0);
  gl::BindSampler(0, clampSampler);
  gl::BindTexture(GL_TEXTURE_2D, cache.Texture(item.texture));
  stream.Fill(item.vertices.data(), item.vertices.size() * sizeof(ColorVertex), nullptr, 0, GL_STREAM_DRAW);
  // Ribbons and billboards may face either way after the flip: draw both sides.
  gl::Disable(GL_CULL_FACE);
  gl::DrawArrays(GL_TRIANGLES, 0, GLsizei(item.vertices.size()));
  gl::Enable(GL_CULL_FACE);
  gl::BindSampler(0, repeatSampler);
  ++stats.drawCalls;
}

}  // namespace app
