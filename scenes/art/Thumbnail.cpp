/*
 * Turns a model into a small picture with a software rasteriser. PartsOf walks an object tree and
 * gathers its meshes with their materials and placements; RenderThumbnail takes such a list, which
 * may also be built by hand. There Triangles flattens the parts into world-space corners, ViewOf
 * sets a camera from their bounds, and two passes project the corners and fit them to the frame.
 * DrawTriangle then fills a Canvas kSamples times finer than the picture, calling Shade for each
 * visible sample, and the samples are averaged into pixels. Opaque triangles must be drawn before
 * transparent ones, because only they write depth.
 */
#include "scenes/art/Thumbnail.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/art/Palette.h"

namespace scenes::art {

namespace {

// Each picture pixel is the mean of kSamples x kSamples samples: smooth edges without a filter.
constexpr int kSamples = 2;
// The view: from the front right, a little above; far enough for only a slight perspective.
constexpr float kYaw = 0.62f, kPitch = 0.38f, kDistance = 4.5f;
// The guide's sun (its colour and strength), from the viewer's upper left so that forms read;
// a sky light from above and a warm bounce from below.
const eng::Vec3 kToSun = glm::normalize(eng::Vec3(0.7f, 0.75f, -0.05f));
constexpr float kSunStrength = 1.1f, kSkyStrength = 0.55f;
// The picture fills this share of its side.
constexpr float kFill = 0.9f;

eng::Vec3 Rgb(eng::Color c) { return {c.r, c.g, c.b}; }

/// A vertex on the way to the screen.
struct Corner {
  eng::Vec3 world, normal;
  eng::Vec2 uv;
  eng::Vec4 color{1};
  // x and y first hold view-plane ratios and become canvas samples in the fitting pass, which must
  // run before DrawTriangle; depth stays as projected.
  float x = 0, y = 0, depth = 0;  ///< pixels, and distance along the view
};

struct View {
  eng::Vec3 eye, forward, right, up;
};

// The eye sits kDistance radii from the centre. With radius 1 it is 4.5 away and nothing inside
// the bounding sphere comes nearer than 3.5, so triangles need no clipping against the eye.
View ViewOf(eng::Vec3 centre, float radius) {
  const eng::Vec3 back(std::sin(kYaw) * std::cos(kPitch), std::sin(kPitch), std::cos(kYaw) * std::cos(kPitch));
  View v;
  v.eye = centre + back * (radius * kDistance);
  v.forward = -back;
  // Left-handed: right is up x forward, and up is forward x right.
  v.right = glm::normalize(glm::cross(eng::Vec3(0, 1, 0), v.forward));
  v.up = glm::cross(v.forward, v.right);
  return v;
}

// Nearest-texel lookup. A sprite's texture wins over mainTexture, and white stands in for no
// texture because it leaves the product in Shade unchanged.
eng::Color Sample(const eng::Material& m, eng::Vec2 uv) {
  const eng::Texture* texture = m.sprite && m.sprite->texture ? m.sprite->texture.get() : m.mainTexture.get();
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return eng::Colors::White;
  float u = uv.x, v = uv.y;
  float x0 = 0, y0 = 0, w = float(texture->width()), h = float(texture->height());
  if (m.sprite && m.sprite->texture) x0 = m.sprite->x, y0 = m.sprite->y, w = m.sprite->width, h = m.sprite->height;
  // Coordinates wrap before they are mapped into the sprite's rectangle, so they repeat that
  // rectangle and not the whole texture: -0.25 becomes 0.75. A tiny negative value can round up to
  // 1, which the clamps below catch.
  u -= std::floor(u);
  v -= std::floor(v);
  const int px = std::clamp(int(x0 + u * w), 0, texture->width() - 1);
  const int py = std::clamp(int(y0 + v * h), 0, texture->height() - 1);
  return texture->GetPixel(px, py);
}

// Both branches meet at the horizon colour when y is 0. The 1.5 ends the blend early: y = 0.5 is
// 75% of the way to the zenith, and from about 0.67 on it is fully there. Downwards the horizon
// dims to 45% of itself.
eng::Vec3 Sky(eng::Vec3 direction) {
  const eng::Vec3 zenith = Rgb(palette::kSkyZenith), horizon = Rgb(palette::kSkyHorizon);
  if (direction.y >= 0) return glm::mix(horizon, zenith, std::min(direction.y * 1.5f, 1.0f));
  return glm::mix(horizon, horizon * 0.45f, std::min(-direction.y * 1.5f, 1.0f));
}

/// Filmic curve, as the game's frames are tone mapped.
float Film(float x) {
  x = std::max(x, 0.0f);
  // An input of 1 gives about 0.80, leaving room for brighter light; very large inputs approach
  // 1.03, hence the clamp.
  return std::clamp(x * (2.51f * x + 0.03f) / (x * (2.43f * x + 0.59f) + 0.14f), 0.0f, 1.0f);
}

/// The colour of a surface point seen from toEye.
eng::Color Shade(const eng::Material& m, eng::Vec3 n, eng::Vec3 toEye, eng::Vec2 uv, eng::Vec4 vertex) {
  const eng::Vec4 rgba = m.color.ToVec4() * Sample(m, uv).ToVec4() * vertex;
  const eng::Color base(rgba.x, rgba.y, rgba.z, rgba.w);
  const std::string& shader = m.shader();
  // Unlit materials leave here with their plain colour, so neither the light nor the Film curve
  // touches them.
  if (shader == eng::Shaders::UnlitColor || shader == eng::Shaders::UnlitTexture ||
      shader == eng::Shaders::SpritesDefault) {
    return base;
  }
  const eng::Vec3 albedo = Rgb(base);
  const eng::Vec3 sun = Rgb(palette::kSun) * kSunStrength;
  const float lambert = std::max(glm::dot(n, kToSun), 0.0f);
  eng::Vec3 lit = albedo * (sun * lambert + Sky(n) * kSkyStrength);
  // With smoothness 0 the whole block is skipped, so metallic has an effect only on materials with
  // some smoothness.
  if (m.smoothness > 0) {
    const float s = std::clamp(m.smoothness, 0.0f, 1.0f);
    const eng::Vec3 half = glm::normalize(kToSun + toEye);
    // Smoothness both tightens and strengthens the highlight: s = 0.5 gives an exponent of 66.5
    // and a weight of 0.25. The lambert factor keeps it off surfaces turned away from the sun.
    const float highlight = std::pow(std::max(glm::dot(n, half), 0.0f), 4 + 250 * s * s) * s * s * lambert;
    const eng::Vec3 mirrored = Sky(glm::reflect(-toEye, n));
    const float metal = std::clamp(m.metallic, 0.0f, 1.0f);
    lit = glm::mix(lit, albedo * mirrored, metal) + sun * highlight;
    if (metal < 1) {
      // Extra reflection towards the silhouette: zero when seen head-on, about 0.03 at a cosine of
      // 0.5, and 1 edge-on.
      const float grazing = std::pow(1 - std::max(glm::dot(n, toEye), 0.0f), 5.0f);
      lit += mirrored * (grazing * s * 0.3f * (1 - metal));
    }
  }
  // Added before the curve, so a strong glow is compressed with the rest of the light. Alpha
  // bypasses the curve.
  if (m.emissive()) lit += Rgb(m.emissionColor);
  return {Film(lit.x), Film(lit.y), Film(lit.z), base.a};
}

/// Samples of the picture: colour and coverage, and the depth of the nearest opaque surface.
struct Canvas {
  // Counted in samples, not picture pixels. Depth starts at the largest float so that the first
  // surface at a sample passes the test.
  int side;
  std::vector<eng::Color> color;
  std::vector<float> depth;
  explicit Canvas(int s)
      : side(s), color(size_t(s * s), eng::Color(0, 0, 0, 0)), depth(size_t(s * s), std::numeric_limits<float>::max()) {}
};

void DrawTriangle(Canvas& canvas, const Corner& a, const Corner& b, const Corner& c, const eng::Material& m,
                  const View& view, bool blend) {
  // Twice the signed area. Dividing the weights by it cancels the sign of the winding, and slivers
  // near zero are dropped before that division.
  const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  if (std::abs(area) < 1e-9f) return;
  const int x0 = std::max(int(std::floor(std::min({a.x, b.x, c.x}))), 0);
  const int x1 = std::min(int(std::ceil(std::max({a.x, b.x, c.x}))), canvas.side - 1);
  const int y0 = std::max(int(std::floor(std::min({a.y, b.y, c.y}))), 0);
  const int y1 = std::min(int(std::ceil(std::max({a.y, b.y, c.y}))), canvas.side - 1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float px = float(x) + 0.5f, py = float(y) + 0.5f;
      // Barycentric weights; the triangle is drawn from both sides, so either winding counts.
      const float wa = ((b.x - px) * (c.y - py) - (c.x - px) * (b.y - py)) / area;
      const float wb = ((c.x - px) * (a.y - py) - (a.x - px) * (c.y - py)) / area;
      const float wc = 1 - wa - wb;
      if (wa < 0 || wb < 0 || wc < 0) continue;
      // Perspective-correct: the weights over depth interpolate linearly on the screen.
      const float ia = wa / a.depth, ib = wb / b.depth, ic = wc / c.depth, sum = ia + ib + ic;
      const float depth = 1 / sum;
      const size_t at = size_t(y * canvas.side + x);
      // Blended triangles are tested too, so opaque surfaces hide them. At equal depth the one
      // drawn first stays.
      if (depth >= canvas.depth[at]) continue;
      // Midway on screen between corners at depths 2 and 6, the depth is 3 and the weights are
      // 0.75 and 0.25: the nearer corner counts for more.
      const float ka = ia / sum, kb = ib / sum, kc = ic / sum;
      const eng::Vec3 point = a.world * ka + b.world * kb + c.world * kc;
      const eng::Vec3 toEye = glm::normalize(view.eye - point);
      eng::Vec3 n = a.normal * ka + b.normal * kb + c.normal * kc;
      // Opposed corner normals can cancel out; the surface then counts as facing the viewer. The
      // flip below lights back faces like front ones.
      n = glm::length(n) > 1e-6f ? glm::normalize(n) : -view.forward;
      if (glm::dot(n, toEye) < 0) n = -n;
      const eng::Vec2 uv = a.uv * ka + b.uv * kb + c.uv * kc;
      const eng::Vec4 vertex = a.color * ka + b.color * kb + c.color * kc;
      const eng::Color shaded = Shade(m, n, toEye, uv, vertex);
      eng::Color& out = canvas.color[at];
      if (blend) {
        const float alpha = std::clamp(shaded.a, 0.0f, 1.0f);
        // Coverage keeps the larger alpha, so glass over an opaque sample leaves it at 1. Depth is
        // not written, so further transparent layers still mix in.
        out = {out.r + (shaded.r - out.r) * alpha, out.g + (shaded.g - out.g) * alpha,
               out.b + (shaded.b - out.b) * alpha, std::max(out.a, alpha)};
      } else {
        out = {shaded.r, shaded.g, shaded.b, 1};
        canvas.depth[at] = depth;
      }
    }
  }
}

/// The parts' triangles in world space, with their materials.
struct Triangle {
  Corner corner[3];
  // Not owned: the parts passed to Triangles must outlive its result.
  const eng::Material* material;
};

std::vector<Triangle> Triangles(const std::vector<ThumbnailPart>& parts) {
  std::vector<Triangle> out;
  for (const ThumbnailPart& part : parts) {
    if (!part.mesh || part.materials.empty()) continue;
    const eng::Mesh& mesh = *part.mesh;
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // turns (1, 1, 0) into (0.5, 1, 0). Lengths are not kept, so DrawTriangle normalises again.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.placement)));
    std::vector<Corner> corners(mesh.vertices.size());
    for (size_t i = 0; i < corners.size(); ++i) {
      Corner& k = corners[i];
      k.world = eng::Vec3(part.placement * eng::Vec4(mesh.vertices[i], 1));
      // A zero normal marks a missing one and is replaced per triangle below.
      k.normal = i < mesh.normals.size() ? normalMatrix * mesh.normals[i] : eng::Vec3(0);
      k.uv = i < mesh.uv.size() ? mesh.uv[i] : eng::Vec2(0);
      k.color = i < mesh.colors.size() ? mesh.colors[i].ToVec4() : eng::Vec4(1);
    }
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
      const eng::MaterialPtr& material = part.materials[std::min(size_t(s), part.materials.size() - 1)];
      if (!material) continue;
      const auto& indices = mesh.GetTriangles(s);
      // Leftover indices that make no full triangle are ignored: 8 indices give 2 triangles. One
      // out of range drops just its own triangle.
      for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        if (indices[t] >= corners.size() || indices[t + 1] >= corners.size() || indices[t + 2] >= corners.size()) {
          continue;
        }
        Triangle tri{{corners[indices[t]], corners[indices[t + 1]], corners[indices[t + 2]]}, material.get()};
        // Without normals a triangle takes its face's.
        const eng::Vec3 face = glm::cross(tri.corner[1].world - tri.corner[0].world,
                                          tri.corner[2].world - tri.corner[0].world);
        // The corners are this triangle's own copies, so neighbours sharing a vertex keep their
        // own face normals and the mesh looks flat-shaded.
        for (Corner& k : tri.corner) {
          if (glm::length(k.normal) < 1e-6f) k.normal = face;
        }
        out.push_back(tri);
      }
    }
  }
  return out;
}

}  // namespace

std::vector<ThumbnailPart> PartsOf(const eng::SceneObject& root) {
  std::vector<ThumbnailPart> parts;
  // Cancels root's own placement and that of everything above it, so the picture does not depend
  // on where the model stands.
  const eng::Mat4 toRoot = root.transform()->WorldToLocal();
  std::vector<const eng::SceneObject*> stack{&root};
  while (!stack.empty()) {
    const eng::SceneObject* o = stack.back();
    stack.pop_back();
    // Skipping before the children are pushed prunes the whole branch. Root is exempt, so a
    // switched-off template still yields its parts.
    if (o != &root && !o->activeSelf()) continue;
    const auto* filter = o->GetComponent<eng::MeshFilter>();
    const auto* renderer = o->GetComponent<eng::MeshRenderer>();
    if (filter && filter->sharedMesh && renderer && renderer->enabled()) {
      parts.push_back({filter->sharedMesh, renderer->materials, toRoot * o->transform()->LocalToWorld()});
    }
    for (int i = 0; i < o->transform()->childCount(); ++i) {
      if (eng::Transform* child = o->transform()->GetChild(i)) stack.push_back(child->gameObject());
    }
  }
  return parts;
}

eng::TexturePtr RenderThumbnail(const std::vector<ThumbnailPart>& parts, int size, std::string name) {
  size = std::max(size, 1);
  auto picture = std::make_shared<eng::Texture>(size, size, std::move(name));
  picture->Fill({0, 0, 0, 0});
  std::vector<Triangle> triangles = Triangles(parts);
  // Must come before the bounds, which would otherwise keep their extreme starting values.
  if (triangles.empty()) return picture;

  eng::Vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
  for (const Triangle& t : triangles) {
    for (const Corner& k : t.corner) low = glm::min(low, k.world), high = glm::max(high, k.world);
  }
  const eng::Vec3 centre = (low + high) * 0.5f;
  // The radius is half the box's diagonal; its floor keeps the eye off the centre when all the
  // points coincide.
  const View view = ViewOf(centre, std::max(glm::length(high - low) * 0.5f, 1e-3f));

  // Onto the view plane, then fitted to the frame.
  eng::Vec2 min(std::numeric_limits<float>::max()), max(-std::numeric_limits<float>::max());
  for (Triangle& t : triangles) {
    for (Corner& k : t.corner) {
      const eng::Vec3 v = k.world - view.eye;
      k.depth = std::max(glm::dot(v, view.forward), 1e-4f);
      k.x = glm::dot(v, view.right) / k.depth;
      k.y = glm::dot(v, view.up) / k.depth;
      min = glm::min(min, eng::Vec2(k.x, k.y));
      max = glm::max(max, eng::Vec2(k.x, k.y));
    }
  }
  const int side = size * kSamples;
  // The larger extent decides, and one scale for both axes keeps the proportions. At size 64 the
  // canvas side is 128 and the model spans 115.2 samples of it.
  const float scale = float(side) * kFill / std::max({max.x - min.x, max.y - min.y, 1e-6f});
  const eng::Vec2 mid = (min + max) * 0.5f;
  for (Triangle& t : triangles) {
    for (Corner& k : t.corner) {
      k.x = (k.x - mid.x) * scale + float(side) * 0.5f;
      k.y = (k.y - mid.y) * scale + float(side) * 0.5f;
    }
  }

  Canvas canvas(side);
  for (const Triangle& t : triangles) {
    if (!t.material->transparent) DrawTriangle(canvas, t.corner[0], t.corner[1], t.corner[2], *t.material, view, false);
  }
  for (const Triangle& t : triangles) {
    if (t.material->transparent) DrawTriangle(canvas, t.corner[0], t.corner[1], t.corner[2], *t.material, view, true);
  }

  // Each pixel the coverage-weighted mean of its samples.
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      eng::Vec3 sum(0);
      float coverage = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const eng::Color& c = canvas.color[size_t((y * kSamples + sy) * side + x * kSamples + sx)];
          // Weighting by coverage keeps the empty black samples out of the colour: one opaque red
          // sample among four gives pure red at alpha 0.25, not dark red.
          sum += Rgb(c) * c.a;
          coverage += c.a;
        }
      }
      // Untouched pixels keep the transparent fill, and the division below never meets zero.
      if (coverage <= 0) continue;
      const eng::Vec3 rgb = sum / coverage;
      picture->SetPixel(x, y, {rgb.x, rgb.y, rgb.z, coverage / float(kSamples * kSamples)});
    }
  }
  return picture;
}

}  // namespace scenes::art
