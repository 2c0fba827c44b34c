/*
 * Builds triangle meshes in code and merges existing ones. A shape builder starts from an empty
 * mesh and an index list, lets AddQuad, AddLathe or AddDisc append vertices, normals and uv in
 * step, and passes both to Finish, which sets the indices as sub-mesh 0 and returns a shared mesh.
 * The three helpers offset their indices by the vertex count found on entry, so they can run one
 * after another on the same mesh. Combine skips them and copies transformed parts.
 */
#include "engine/render/MeshFactory.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Appends a rectangle facing normal, with up along +v; uv (0,0) at the bottom left as seen from the front.
void AddQuad(Mesh& m, std::vector<uint32_t>& tris, Vec3 center, Vec3 normal, Vec3 up, Vec2 halfSize) {
  // Seen from the front, right = normal x up in our left-handed frame.
  Vec3 u = glm::cross(normal, up) * halfSize.x;
  Vec3 v = up * halfSize.y;
  auto base = uint32_t(m.vertices.size());
  m.vertices.insert(m.vertices.end(), {center - u - v, center + u - v, center + u + v, center - u + v});
  m.normals.insert(m.normals.end(), 4, normal);
  m.uv.insert(m.uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  // Corners run bottom left, bottom right, top right, top left; 0, 2, 1 and 0, 3, 2 both go
  // clockwise as seen from the front.
  tris.insert(tris.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

/// One point of a profile revolved around Y: radius, height and the normal's (radial, up) parts.
struct ProfilePoint {
  float radius, y;
  Vec2 normal;
};

/// Surface of revolution around Y from a bottom-to-top profile; a seam column
/// duplicates the first so uv runs 0..1 around.
void AddLathe(Mesh& m, std::vector<uint32_t>& tris, const std::vector<ProfilePoint>& profile, int sides) {
  auto base = uint32_t(m.vertices.size());
  auto columns = uint32_t(sides + 1);
  for (size_t i = 0; i < profile.size(); ++i) {
    const ProfilePoint& p = profile[i];
    for (int j = 0; j <= sides; ++j) {
      float a = 2 * kPi * float(j) / float(sides);
      float c = std::cos(a), s = std::sin(a);
      m.vertices.push_back({p.radius * c, p.y, p.radius * s});
      m.normals.push_back(Normalize(Vec3(p.normal.x * c, p.normal.y, p.normal.x * s)));
      // v follows the point's index, not its height, so rows share the texture evenly whatever
      // their spacing. The division needs a profile of at least two points.
      m.uv.push_back({float(j) / float(sides), float(i) / float(profile.size() - 1)});
    }
  }
  for (uint32_t i = 0; i + 1 < profile.size(); ++i) {
    for (uint32_t j = 0; j < uint32_t(sides); ++j) {
      // a and b are neighbours on the lower row, d and c lie above them. With 16 sides a row has
      // 17 columns, so a = 0 gives triangles 0, 17, 1 and 1, 17, 18. A profile listed top to
      // bottom would turn the faces inwards.
      uint32_t a = base + i * columns + j, b = a + 1, d = a + columns, c = d + 1;
      tris.insert(tris.end(), {a, d, b, b, d, c});
    }
  }
}

/// Flat disc at height y facing +Y (up) or -Y.
void AddDisc(Mesh& m, std::vector<uint32_t>& tris, float radius, float y, bool up, int sides) {
  auto center = uint32_t(m.vertices.size());
  Vec3 normal{0, up ? 1.0f : -1.0f, 0};
  m.vertices.push_back({0, y, 0});
  m.normals.push_back(normal);
  m.uv.push_back({0.5f, 0.5f});
  for (int j = 0; j < sides; ++j) {
    float a = 2 * kPi * float(j) / float(sides);
    m.vertices.push_back({radius * std::cos(a), y, radius * std::sin(a)});
    m.normals.push_back(normal);
    m.uv.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  for (uint32_t j = 0; j < uint32_t(sides); ++j) {
    // The disc's uv closes on itself, so there is no seam vertex and the modulo joins the rim's
    // ends: with 16 sides, j = 15 gives b = center + 1.
    uint32_t a = center + 1 + j, b = center + 1 + (j + 1) % uint32_t(sides);
    if (up) {
      tris.insert(tris.end(), {center, b, a});
    } else {
      tris.insert(tris.end(), {center, a, b});
    }
  }
}

/// Quarter-circle profile points from angle `from` to `to` (radians, 0 = equator), centred at height yCenter.
void AddArc(std::vector<ProfilePoint>& profile, float radius, float yCenter, float from, float to, int steps) {
  // Both ends are included: four steps from -90 to 0 degrees give -90, -67.5, -45, -22.5 and 0.
  for (int i = 0; i <= steps; ++i) {
    float phi = from + (to - from) * float(i) / float(steps);
    profile.push_back({radius * std::cos(phi), yCenter + radius * std::sin(phi), {std::cos(phi), std::sin(phi)}});
  }
}

MeshPtr Finish(std::string name, Mesh&& m, std::vector<uint32_t>&& tris) {
  m.name = std::move(name);
  m.SetTriangles(std::move(tris), 0);
  return std::make_shared<Mesh>(std::move(m));
}

}  // namespace

MeshPtr MeshFactory::Box(Vec3 size) {
  Mesh m;
  std::vector<uint32_t> tris;
  Vec3 h = size * 0.5f;
  AddQuad(m, tris, {0, 0, -h.z}, {0, 0, -1}, {0, 1, 0}, {h.x, h.y});
  AddQuad(m, tris, {0, 0, h.z}, {0, 0, 1}, {0, 1, 0}, {h.x, h.y});
  AddQuad(m, tris, {h.x, 0, 0}, {1, 0, 0}, {0, 1, 0}, {h.z, h.y});
  AddQuad(m, tris, {-h.x, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {h.z, h.y});
  // The normal lies along Y here, so up must be a Z direction; an up parallel to the normal would
  // make the cross product zero and collapse the quad.
  AddQuad(m, tris, {0, h.y, 0}, {0, 1, 0}, {0, 0, 1}, {h.x, h.z});
  AddQuad(m, tris, {0, -h.y, 0}, {0, -1, 0}, {0, 0, -1}, {h.x, h.z});
  return Finish("Box", std::move(m), std::move(tris));
}

MeshPtr MeshFactory::Plane(Vec2 size) {
  Mesh m;
  std::vector<uint32_t> tris;
  AddQuad(m, tris, Vec3(0), {0, 1, 0}, {0, 0, 1}, size * 0.5f);
  return Finish("Plane", std::move(m), std::move(tris));
}

MeshPtr MeshFactory::Quad(Vec2 size) {
  Mesh m;
  std::vector<uint32_t> tris;
  AddQuad(m, tris, Vec3(0), {0, 0, -1}, {0, 1, 0}, size * 0.5f);
  return Finish("Quad", std::move(m), std::move(tris));
}

MeshPtr MeshFactory::Cylinder(float radius, float height, int sides) {
  sides = std::max(3, sides);
  Mesh m;
  std::vector<uint32_t> tris;
  float h = height * 0.5f;
  // Wall and caps have separate rim vertices, so the normals break sharply at the edge: 16 sides
  // give 34 wall vertices and 17 per cap.
  AddLathe(m, tris, {{radius, -h, {1, 0}}, {radius, h, {1, 0}}}, sides);
  AddDisc(m, tris, radius, h, true, sides);
  AddDisc(m, tris, radius, -h, false, sides);
  return Finish("Cylinder", std::move(m), std::move(tris));
}

MeshPtr MeshFactory::Sphere(float radius, int rings, int sides) {
  Mesh m;
  std::vector<uint32_t> tris;
  std::vector<ProfilePoint> profile;
  // Two steps are the least that put a ring between the poles; with one, both profile points would
  // have a radius of about zero.
  AddArc(profile, radius, 0, -kPi / 2, kPi / 2, std::max(2, rings));
  AddLathe(m, tris, profile, std::max(3, sides));
  return Finish("Sphere", std::move(m), std::move(tris));
}

MeshPtr MeshFactory::Torus(float radius, float tube, int rings, int sides) {
  Mesh m;
  std::vector<uint32_t> tris;
  std::vector<ProfilePoint> profile;
  // Once round the tube, outside first and upwards, so the lathe's faces look outwards all round.
  rings = std::max(3, rings);
  for (int i = 0; i <= rings; ++i) {
    // Starts at the bottom of the tube and comes back to it at i = rings, so the closing ring has
    // its own vertices with v = 1.
    float a = -kPi / 2 + 2 * kPi * float(i) / float(rings);
    profile.push_back({radius + tube * std::cos(a), tube * std::sin(a), {std::cos(a), std::sin(a)}});
  }
  AddLathe(m, tris, profile, std::max(3, sides));
  return Finish("Torus", std::move(m), std::move(tris));
}

MeshPtr MeshFactory::Capsule(float radius, float height, int rings, int sides) {
  Mesh m;
  std::vector<uint32_t> tris;
  std::vector<ProfilePoint> profile;
  // Half the length of the straight wall: 0.5 for radius 0.5 and height 2. A height below 2 *
  // radius gives 0, which leaves a sphere.
  float half = std::max(height * 0.5f, radius) - radius;
  int steps = std::max(1, rings / 2);
  AddArc(profile, radius, -half, -kPi / 2, 0, steps);
  // Begins at the equator like the lower arc ended, so the lathe's row between those two points
  // becomes the straight wall.
  AddArc(profile, radius, half, 0, kPi / 2, steps);
  AddLathe(m, tris, profile, std::max(3, sides));
  return Finish("Capsule", std::move(m), std::move(tris));
}

MeshPtr MeshFactory::Combine(const std::vector<CombinePart>& parts, bool mergeSubMeshes) {
  auto out = std::make_shared<Mesh>();
  out->name = "Combined";
  std::vector<std::vector<uint32_t>> subMeshes;
  if (mergeSubMeshes) subMeshes.emplace_back();
  // Colours are kept when any part has them; the parts without draw white.
  const bool anyColors = std::any_of(parts.begin(), parts.end(),
                                     [](const CombinePart& p) { return p.mesh && !p.mesh->colors.empty(); });
  for (const CombinePart& part : parts) {
    if (!part.mesh) continue;
    const Mesh& src = *part.mesh;
    // Added to this part's indices: after a first part of 24 vertices, index 0 of the next one
    // becomes 24.
    auto base = uint32_t(out->vertices.size());
    // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1, 1)
    // halves a normal's x before it is normalised.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
    for (size_t v = 0; v < src.vertices.size(); ++v) {
      out->vertices.push_back(Vec3(part.transform * Vec4(src.vertices[v], 1)));
      // Missing normals and uv are filled with zeros, so that index v means the same vertex in
      // every array of the result.
      out->normals.push_back(v < src.normals.size() ? Normalize(normalMatrix * src.normals[v]) : Vec3(0));
      out->uv.push_back(v < src.uv.size() ? src.uv[v] : Vec2(0));
      if (anyColors) out->colors.push_back(v < src.colors.size() ? src.colors[v] : Colors::White);
    }
    // A mirroring transform turns the faces inside out unless the winding flips too.
    bool mirrored = glm::determinant(glm::mat3(part.transform)) < 0;
    for (int s = 0; s < src.subMeshCount(); ++s) {
      if (!mergeSubMeshes) subMeshes.emplace_back();
      // Taken after the append, since growing the outer vector can move its elements.
      std::vector<uint32_t>& dst = subMeshes.back();
      const std::vector<uint32_t>& tris = src.GetTriangles(s);
      for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        dst.insert(dst.end(), {base + tris[i], base + tris[mirrored ? i + 2 : i + 1], base + tris[mirrored ? i + 1 : i + 2]});
      }
    }
  }
  out->SetSubMeshCount(int(subMeshes.size()));
  for (size_t s = 0; s < subMeshes.size(); ++s) out->SetTriangles(std::move(subMeshes[s]), int(s));
  return out;
}

}  // namespace eng
