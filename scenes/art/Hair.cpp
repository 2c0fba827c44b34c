#include "scenes/art/Hair.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtx/rotate_vector.hpp>

#include "scenes/art/MeshBuilder.h"
#include "scenes/art/Noise.h"
#include "scenes/art/People.h"
#include "scenes/art/Shapes.h"

namespace scenes::art {

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kStrandPoints = 5;

/// The outward normal of the head's surface in a direction.
eng::Vec3 SurfaceNormal(eng::Vec3 d) {
  d = eng::Normalize(d);
  const eng::Vec3 a = eng::Normalize(glm::cross(d, std::abs(d.y) < 0.9f ? eng::Vec3(0, 1, 0) : eng::Vec3(1, 0, 0)));
  const eng::Vec3 b = glm::cross(d, a);
  constexpr float e = 0.02f;
  const eng::Vec3 n = glm::cross(HeadSurface(d + a * e) - HeadSurface(d - a * e), HeadSurface(d + b * e) - HeadSurface(d - b * e));
  const eng::Vec3 unit = eng::Normalize(n);
  return glm::dot(unit, d) < 0 ? -unit : unit;
}

/// Where the hair at a root is combed to: a direction along the skin.
eng::Vec3 Comb(eng::Vec3 d, eng::Vec3 n, const HairLay& lay) {
  eng::Vec3 g{0};
  switch (lay.flow) {
    case HairFlow::Back: g = {0, -0.45f, -1}; break;
    case HairFlow::SidePart: {
      const float side = d.x > lay.parting ? 1.0f : -1.0f;
      g = d.z > 0.5f && d.y > 0.2f ? eng::Vec3(-side * 0.3f - 1, -0.35f, 0.15f) : eng::Vec3(side, -0.8f, -0.35f);
      break;
    }
    case HairFlow::Crown: g = d - eng::Normalize(eng::Vec3(0, 0.8f, -0.6f)) + eng::Vec3(0, -0.25f, 0); break;
    case HairFlow::Out: return n;
    case HairFlow::Down: g = {0.45f * d.x, -1, 0.1f}; break;
  }
  const eng::Vec3 t = eng::Normalize(g - n * glm::dot(g, n));
  return t == eng::Vec3(0) ? eng::Normalize(glm::cross(n, eng::Vec3(1, 0, 0))) : t;
}

/// A seeded stream of numbers in [0, 1).
struct Dice {
  uint32_t seed;
  int i = 0;
  float Next() { return Hash(i++, 17, seed); }
  float Between(float a, float b) { return a + (b - a) * Next(); }
};

std::vector<eng::Vec3> StrandPath(eng::Vec3 root, const HairLay& lay, float length, float phase) {
  const eng::Vec3 d = eng::Normalize(root);
  const eng::Vec3 n = SurfaceNormal(d);
  const eng::Vec3 t = Comb(d, n, lay);
  const eng::Vec3 b = eng::Normalize(glm::cross(n, t));
  std::vector<eng::Vec3> path;
  const float reach = glm::length(HeadSurface(d)) + lay.lift;
  for (int k = 0; k < kStrandPoints; ++k) {
    const float s = float(k) / float(kStrandPoints - 1);
    const float rise = std::min(1.0f, s * 4) * lay.lift;
    eng::Vec3 p;
    if (lay.flow == HairFlow::Out) {
      p = root + n * (length * s + rise * 0.5f);
    } else {
      // Round the head along the comb, keeping the lift off the skin.
      const eng::Vec3 axis = eng::Normalize(glm::cross(d, t));
      const eng::Vec3 dir = axis == eng::Vec3(0) ? d : glm::rotate(d, length * s / reach, axis);
      p = HeadSurface(dir) + SurfaceNormal(dir) * rise;
      p += eng::Vec3(0, -1, 0) * (lay.hang * length * s * s * 0.45f) + n * (lay.hang * length * s * 0.25f);
    }
    if (lay.curl > 0) {
      const float wave = 2 * kPi * (s * (1 + 2 * lay.curl) + phase);
      p += (b * std::sin(wave) + n * (std::cos(wave) * 0.6f)) * (lay.curl * lay.thickness * 2.2f * s);
    }
    if (k == 0) p -= n * 0.003f;  // the root sits in the skin
    path.push_back(p);
  }
  return path;
}

}  // namespace

eng::MeshPtr HairClump(eng::Vec3 direction, const HairLay& lay, eng::Color colour, uint32_t seed) {
  Dice dice{seed};
  const eng::Vec3 d = eng::Normalize(direction);
  const eng::Vec3 n = SurfaceNormal(d);
  const eng::Vec3 t = Comb(d, n, lay);
  const eng::Vec3 b = eng::Normalize(glm::cross(n, t));
  const eng::Vec3 centre = HeadSurface(d);
  MeshBuilder builder;
  for (int s = 0; s < std::max(1, lay.strands); ++s) {
    const float along = dice.Between(-0.5f, 0.5f), across = dice.Between(-1, 1);
    const eng::Vec3 root = HeadSurface(centre + (b * across + t * along) * lay.spread);
    // A crop combed forward from the crown keeps its fringe short, clear of the eyes.
    const bool fringe = lay.flow == HairFlow::Crown && d.z > 0.45f && d.y < 0.8f;
    const float length = lay.length * dice.Between(0.82f, 1.15f) * (fringe ? 0.55f : 1.0f);
    const std::vector<eng::Vec3> path = StrandPath(root, lay, length, dice.Next());
    std::vector<float> radii;
    for (int k = 0; k < kStrandPoints; ++k) {
      const float s01 = float(k) / float(kStrandPoints - 1);
      const float taper = lay.flow == HairFlow::Out ? 0.45f : 0.78f;
      radii.push_back(lay.thickness * dice.Between(0.85f, 1.15f) * (1 - taper * s01));
    }
    eng::MeshPtr strand = Tube(path, radii, 3, false);
    // Darker at the roots, catching the light at the tips; each strand a shade of its own.
    const float shade = dice.Between(0.86f, 1.14f);
    const size_t ring = strand->vertices.size() / kStrandPoints;
    strand->colors.resize(strand->vertices.size());
    for (size_t v = 0; v < strand->vertices.size(); ++v) {
      const float s01 = float(v / std::max<size_t>(ring, 1)) / float(kStrandPoints - 1);
      const float f = shade * (0.7f + 0.45f * s01);
      strand->colors[v] = {std::min(1.0f, colour.r * f), std::min(1.0f, colour.g * f), std::min(1.0f, colour.b * f), 1};
    }
    builder.Add(*strand);
  }
  return builder.Build("HairClump");
}

eng::MeshPtr HairShell(const std::function<bool(eng::Vec3)>& inside, float lift, eng::Color colour, uint32_t seed) {
  constexpr int kRings = 40, kSides = 48;
  auto direction = [&](int ring, int side) {
    const float polar = kPi * float(ring) / kRings, around = 2 * kPi * float(side) / kSides;
    return eng::Vec3(std::sin(polar) * std::sin(around), std::cos(polar), std::sin(polar) * std::cos(around));
  };
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->name = "HairShell";
  // One vertex per grid point that a quad of the region uses, shared by its quads.
  std::vector<int> index(size_t((kRings + 1) * (kSides + 1)), -1);
  auto vertex = [&](int ring, int side) {
    int& at = index[size_t(ring * (kSides + 1) + side)];
    if (at < 0) {
      const eng::Vec3 d = direction(ring, side);
      const eng::Vec3 n = SurfaceNormal(d);
      const float f = 0.84f + 0.3f * ValueNoise({float(side % kSides) * 0.7f, float(ring) * 0.7f}, seed);
      at = int(mesh->vertices.size());
      mesh->vertices.push_back(HeadSurface(d) + n * lift);
      mesh->normals.push_back(n);
      mesh->uv.push_back({0, 0});
      mesh->colors.push_back({std::min(1.0f, colour.r * f), std::min(1.0f, colour.g * f), std::min(1.0f, colour.b * f), 1});
    }
    return uint32_t(at);
  };
  std::vector<uint32_t> triangles;
  for (int i = 0; i < kRings; ++i) {
    for (int j = 0; j < kSides; ++j) {
      const int ij[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
      eng::Vec3 middle{0};
      for (const auto& c : ij) middle += direction(c[0], c[1]);
      if (!inside(eng::Normalize(middle))) continue;
      for (const auto& tri : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
        // Degenerate at the poles, where a quad's two corners are one point.
        const eng::Vec3 a = direction(ij[tri[0]][0], ij[tri[0]][1]), b = direction(ij[tri[1]][0], ij[tri[1]][1]),
                        c = direction(ij[tri[2]][0], ij[tri[2]][1]);
        const eng::Vec3 facing = glm::cross(b - a, c - a);
        if (glm::length(facing) < 1e-8f) continue;
        uint32_t v[3] = {vertex(ij[tri[0]][0], ij[tri[0]][1]), vertex(ij[tri[1]][0], ij[tri[1]][1]),
                         vertex(ij[tri[2]][0], ij[tri[2]][1])};
        if (glm::dot(facing, a + b + c) < 0) std::swap(v[1], v[2]);
        triangles.insert(triangles.end(), {v[0], v[1], v[2]});
      }
    }
  }
  mesh->SetTriangles(std::move(triangles), 0);
  return mesh;
}

}  // namespace scenes::art
