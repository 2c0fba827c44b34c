/*
 * Turns the live scene into a RenderFrame, plain data for drawing. Collect takes the environment
 * and one directional light, then the meshes once for the whole frame, then one view per drawing
 * camera. Sprites, lines and particles are gathered again for each view, because lines and
 * particles are turned towards its camera. Posed copies of skinned meshes are kept from frame to
 * frame and rebaked in place.
 */
#include "app/render/FrameCollector.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <unordered_set>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "kits/highlight/HighlightEffect.h"

namespace app {

namespace {

eng::Color operator*(const eng::Color& a, const eng::Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

eng::Vec4 ClampRect(const eng::ViewRect& r) {
  const float x0 = eng::Clamp01(r.x), y0 = eng::Clamp01(r.y);
  const float x1 = eng::Clamp01(r.x + r.width), y1 = eng::Clamp01(r.y + r.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Shared edges count as covered, so two equal rectangles cover each other.
bool Covers(const eng::Vec4& outer, const eng::Vec4& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.z >= inner.x + inner.z &&
         outer.y + outer.w >= inner.y + inner.w;
}

/// Two triangles of the corners in order around the quad.
void AddQuad(std::vector<ColorVertex>& out, const ColorVertex (&v)[4]) {
  out.insert(out.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

/// Rim of a renderer the highlight effects outline, else none.
eng::Color RimOf(const eng::Renderer& r, const std::unordered_map<const eng::Renderer*, eng::Color>& rims) {
  auto it = rims.find(&r);
  return it != rims.end() ? it->second : eng::Colors::Clear;
}

// Adds one item per submesh, all with the same mesh, matrix and rim.
void AddSubMeshes(RenderFrame& frame, const eng::Renderer& r, const eng::MeshPtr& mesh, const eng::Mat4& model,
                  eng::Color rim, bool reload) {
  for (int s = 0; s < mesh->subMeshCount(); ++s) {
    MeshItem item;
    item.mesh = mesh;
    item.subMesh = s;
    item.model = model;
    // With fewer materials than submeshes the last one is repeated: two materials on three
    // submeshes give slots 0, 1, 1.
    const size_t slot = r.materials.empty() ? 0 : std::min(size_t(s), r.materials.size() - 1);
    item.surface = FrameCollector::SurfaceOf(r.materials.empty() ? nullptr : r.materials[slot].get());
    item.rim = rim;
    item.castShadows = r.castShadows;
    item.shadowsOnly = r.shadowsOnly;
    item.receiveShadows = r.receiveShadows;
    // Only the first submesh carries the flag, so a mesh whose contents changed is marked once,
    // not once per submesh.
    item.reload = reload && s == 0;
    frame.meshes.push_back(std::move(item));
  }
}

void AddSprite(ViewItem& view, const eng::SpriteRenderer& r) {
  const eng::Sprite* sprite = r.sprite.get();
  if (!sprite || !sprite->texture) return;
  const eng::Vec2 size = r.LocalSize();
  const float tw = float(sprite->texture->width()), th = float(sprite->texture->height());
  // The sprite's pixel rectangle as fractions of its texture: x 64 and width 32 in a texture 256
  // wide run from 0.25 to 0.375. A flip swaps these ends and leaves the corners where they are.
  eng::Vec2 uv0(sprite->x / tw, sprite->y / th), uv1((sprite->x + sprite->width) / tw, (sprite->y + sprite->height) / th);
  if (r.flipX) std::swap(uv0.x, uv1.x);
  if (r.flipY) std::swap(uv0.y, uv1.y);
  const eng::Mat4 m = r.transform()->LocalToWorld();
  // Corners are given from -0.5 to 0.5 around the object's origin, scaled by the sprite's size and
  // then placed in the world.
  auto at = [&](float x, float y) { return eng::Vec3(m * eng::Vec4(x * size.x, y * size.y, 0, 1)); };
  const eng::Color c = r.color * FrameCollector::SurfaceOf(r.material().get()).color;
  GeometryItem g;
  g.texture = sprite->texture;
  g.sortingOrder = r.sortingOrder;
  g.sortPoint = r.transform()->position();
  AddQuad(g.vertices, {{at(-0.5f, -0.5f), uv0, c},
                       {at(0.5f, -0.5f), {uv1.x, uv0.y}, c},
                       {at(0.5f, 0.5f), uv1, c},
                       {at(-0.5f, 0.5f), {uv0.x, uv1.y}, c}});
  view.geometry.push_back(std::move(g));
}

void AddLine(ViewItem& view, const eng::LineRenderer& r) {
  const std::vector<eng::Vec3> points = r.WorldPositions();
  const size_t n = points.size();
  if (n < 2) return;
  std::vector<float> along(n, 0);
  // The length of the line up to each point, so that width, colour and texture spread by distance
  // and not by point number.
  for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + eng::Distance(points[i - 1], points[i]);
  // When all points coincide the length is 0; dividing by 1 instead keeps every t at 0.
  const float total = along.back() > 0 ? along.back() : 1;
  const Surface surface = FrameCollector::SurfaceOf(r.material().get());
  std::vector<eng::Vec3> side(n);
  std::vector<eng::Color> colors(n);
  for (size_t i = 0; i < n; ++i) {
    const float t = along[i] / total;
    // The direction at a point runs from its neighbour before to its neighbour after; the two ends
    // use their single segment.
    const eng::Vec3 dir = points[std::min(i + 1, n - 1)] - points[i == 0 ? 0 : i - 1];
    eng::Vec3 s = eng::Normalize(glm::cross(dir, view.position - points[i]));
    // Where the line runs straight at the camera the first cross product vanishes, and the view
    // direction serves instead.
    if (s == eng::Vec3(0)) s = eng::Normalize(glm::cross(dir, view.forward));
    side[i] = s * (r.WidthAt(t) * 0.5f);
    colors[i] = r.ColorAt(t) * surface.color;
  }
  GeometryItem g;
  g.texture = surface.texture;
  g.sortPoint = (points.front() + points.back()) * 0.5f;
  // Neighbouring quads share the same side offset at their common point, so the strip has no gaps
  // at bends.
  for (size_t i = 0; i + 1 < n; ++i) {
    const float u0 = along[i] / total, u1 = along[i + 1] / total;
    AddQuad(g.vertices, {{points[i] - side[i], {u0, 0}, colors[i]},
                         {points[i + 1] - side[i + 1], {u1, 0}, colors[i + 1]},
                         {points[i + 1] + side[i + 1], {u1, 1}, colors[i + 1]},
                         {points[i] + side[i], {u0, 1}, colors[i]}});
  }
  view.geometry.push_back(std::move(g));
}

// Each particle becomes a square of side size, spanned by the camera's right and up so that it
// faces the view. The whole system is one item with one sort point.
void AddParticles(ViewItem& view, const eng::ParticleSystem& p, eng::Vec3 right, eng::Vec3 up) {
  if (p.particles().empty()) return;
  const Surface surface = FrameCollector::SurfaceOf(p.material.get());
  GeometryItem g;
  g.texture = surface.texture;
  g.sortPoint = p.transform()->position();
  g.vertices.reserve(p.particles().size() * 6);
  for (const eng::Particle& q : p.particles()) {
    const eng::Vec3 r = right * (q.size * 0.5f), u = up * (q.size * 0.5f);
    const eng::Color c = q.color * surface.color;
    AddQuad(g.vertices, {{q.position - r - u, {0, 0}, c},
                         {q.position + r - u, {1, 0}, c},
                         {q.position + r + u, {1, 1}, c},
                         {q.position - r + u, {0, 1}, c}});
  }
  view.geometry.push_back(std::move(g));
}

}  // namespace

Surface FrameCollector::SurfaceOf(const eng::Material* m) {
  Surface s;
  if (!m) return s;
  s.color = m->color;
  const std::string& shader = m->shader();
  // Any shader other than these three counts as lit.
  s.lit = shader != eng::Shaders::UnlitColor && shader != eng::Shaders::UnlitTexture &&
          shader != eng::Shaders::SpritesDefault;
  if (shader != eng::Shaders::UnlitColor) {
    if (m->sprite && m->sprite->texture) {
      const eng::Sprite& sp = *m->sprite;
      const float tw = float(sp.texture->width()), th = float(sp.texture->height());
      s.texture = sp.texture;
      // Scale first, then offset, so that texture coordinates from 0 to 1 land inside the sprite's
      // part of the texture.
      s.uvTransform = {sp.width / tw, sp.height / th, sp.x / tw, sp.y / th};
    } else {
      s.texture = m->mainTexture;
    }
  }
  s.blend = m->transparent ? BlendMode::Alpha : BlendMode::Opaque;
  s.smoothness = eng::Clamp01(m->smoothness);
  s.metallic = eng::Clamp01(m->metallic);
  s.decalLayer = std::clamp(m->decalLayer, 0, kMaxDecalLayer);
  if (m->emissive()) s.emission = m->emissionColor;
  return s;
}

// Leaves out cameras with an empty rectangle and those that a later camera in the list would paint
// over completely.
std::vector<eng::Camera*> FrameCollector::DrawingCameras() {
  std::vector<eng::Camera*> all = eng::Camera::allCameras();
  std::vector<eng::Camera*> out;
  for (size_t i = 0; i < all.size(); ++i) {
    const eng::Vec4 rect = ClampRect(all[i]->rect);
    if (rect.z <= 0 || rect.w <= 0) continue;
    bool hidden = false;
    for (size_t j = i + 1; j < all.size() && !hidden; ++j) {
      // A later camera that clears only depth keeps the picture beneath, so it hides nothing. The
      // test takes one camera at a time: a view covered only by two others together is still
      // drawn.
      hidden = all[j]->clearFlags != eng::CameraClearFlags::Depth && Covers(ClampRect(all[j]->rect), rect);
    }
    if (!hidden) out.push_back(all[i]);
  }
  return out;
}

void FrameCollector::Collect(RenderFrame& frame) {
  frame.Clear();
  frame.environment = eng::RenderSettings::environment;
  for (eng::Light* light : eng::RenderList<eng::Light>::Live()) {
    if (light->type != eng::LightType::Directional) continue;
    // The strongest directional light wins; on equal intensity the first one found stays.
    if (frame.light.present && frame.light.intensity >= light->intensity) continue;
    frame.light = {true, light->transform()->forward(), light->color, light->intensity, light->shadows, 1};
  }
  CollectMeshes(frame);
  for (eng::Camera* camera : DrawingCameras()) {
    ViewItem view;
    view.worldToCamera = camera->ViewMatrix();
    view.projection = camera->ProjectionMatrix();
    view.rect = ClampRect(camera->rect);
    using F = eng::CameraClearFlags;
    view.clear = camera->clearFlags == F::Depth ? ClearMode::DepthOnly
                 : camera->clearFlags == F::Skybox ? ClearMode::Sky
                                                    : ClearMode::Color;
    view.background = camera->backgroundColor;
    view.position = camera->transform()->position();
    view.forward = camera->transform()->forward();
    view.farClip = camera->farClipPlane;
    AddGeometry(view, *camera);
    frame.views.push_back(std::move(view));
  }
}

void FrameCollector::CollectMeshes(RenderFrame& frame) {
  std::unordered_map<const eng::Renderer*, eng::Color> rims;
  // When several highlights name the same renderer, the last one sets its rim colour.
  for (const kit::HighlightedRenderer& h : kit::HighlightEffect::ActiveTargets()) rims[h.renderer] = h.color;

  for (eng::MeshRenderer* r : eng::RenderList<eng::MeshRenderer>::Live()) {
    eng::MeshPtr mesh = r->mesh();
    if (!mesh || mesh->Empty()) continue;
    AddSubMeshes(frame, *r, mesh, r->transform()->LocalToWorld(), RimOf(*r, rims), false);
  }
  std::unordered_set<const eng::SkinnedMeshRenderer*> seen;
  for (eng::SkinnedMeshRenderer* r : eng::RenderList<eng::SkinnedMeshRenderer>::Live()) {
    if (!r->sharedMesh || r->sharedMesh->Empty()) continue;
    seen.insert(r);
    const eng::Color rim = RimOf(*r, rims);
    const eng::Transform* t = r->transform();
    // Without weights or bones there is no pose to bake, so the shared mesh is drawn as it is with
    // the full matrix, scale included.
    if (r->sharedMesh->boneWeights.empty() || r->bones.empty()) {
      AddSubMeshes(frame, *r, r->sharedMesh, t->LocalToWorld(), rim, false);
      continue;
    }
    // The baked pose is in the object's space without its scale (see BakeMesh).
    eng::MeshPtr& copy = posed[r];
    if (!copy) copy = std::make_shared<eng::Mesh>();
    r->BakeMesh(*copy);
    // Built from position and rotation alone, since the full matrix would bring the scale in.
    const eng::Mat4 model = glm::translate(eng::Mat4(1), t->position()) * glm::mat4_cast(t->rotation());
    AddSubMeshes(frame, *r, copy, model, rim, true);
  }
  // Drops the copies of renderers not met in this pass. The stored pointers serve only as keys
  // here and are not followed.
  std::erase_if(posed, [&](const auto& kv) { return !seen.count(kv.first); });
}

void FrameCollector::AddGeometry(ViewItem& view, const eng::Camera& camera) {
  const eng::Transform* ct = camera.transform();
  for (eng::SpriteRenderer* r : eng::RenderList<eng::SpriteRenderer>::Live()) AddSprite(view, *r);
  for (eng::LineRenderer* r : eng::RenderList<eng::LineRenderer>::Live()) AddLine(view, *r);
  for (eng::ParticleSystem* p : eng::RenderList<eng::ParticleSystem>::Live()) {
    AddParticles(view, *p, ct->right(), ct->up());
  }
}

}  // namespace app
