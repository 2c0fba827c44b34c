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
      // The fringe swept across, the sides away from the parting, the back straight down.
      if (d.z > 0.5f && d.y > 0.2f) {
        g = {-side * 0.3f - 1, -0.35f, 0.15f};
      } else if (d.z < -0.25f) {
        g = {side * 0.2f, -1, -0.3f};
      } else {
        g = {side, -0.8f, -0.35f};
      }
      break;
    }
    case HairFlow::Crown: g = d - eng::Normalize(eng::Vec3(0, 0.8f, -0.6f)) + eng::Vec3(0, -0.25f, 0); break;
    case HairFlow::Out: return n;
    case HairFlow::Down: g = {0.45f * d.x, -1, 0.1f}; break;
  }
  const eng::Vec3 t = eng::Normalize(g - n * glm::dot(g, n));
  return t == eng::Vec3(0) ? eng::Normalize(glm::cross(n, eng::Vec3(1, 0, 0))) : t;
}

uint32_t Mix(uint32_t h) {
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  return h;
}

/// A seeded stream of numbers in [0, 1). Its own mixing, not the textures' noise: every clump is
/// placed where the barber camera can reach it, and a change to how textures are hashed must not
/// move them.
struct Dice {
  uint32_t seed;
  uint32_t i = 0;
  float Next() {
    const uint32_t h = Mix(Mix(Mix(seed + 0x9E3779B9u) ^ i++ * 0x8DA6B343u) ^ 17u * 0xD8163841u);
    return float(h >> 8) / float(1u << 24);
  }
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

eng::MeshPtr HairShell(const std::function<float(eng::Vec3)>& margin, float lift, eng::Color colour, uint32_t seed) {
  constexpr int kRings = 40, kSides = 48;
  auto direction = [&](float ring, float side) {
    const float polar = kPi * ring / kRings, around = 2 * kPi * side / kSides;
    return eng::Vec3(std::sin(polar) * std::sin(around), std::cos(polar), std::sin(polar) * std::cos(around));
  };
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->name = "HairShell";
  /// A corner of a cell: where it is on the grid, its direction and how far inside it is.
  struct Corner {
    float ring, side;
    eng::Vec3 d;
    float inside;
  };
  auto add = [&](const Corner& c) {
    const eng::Vec3 n = SurfaceNormal(c.d);
    const float f = 0.84f + 0.3f * ValueNoise({std::fmod(c.side, float(kSides)) * 0.7f, c.ring * 0.7f}, seed);
    mesh->vertices.push_back(HeadSurface(c.d) + n * lift);
    mesh->normals.push_back(n);
    mesh->uv.push_back({0, 0});
    mesh->colors.push_back({std::min(1.0f, colour.r * f), std::min(1.0f, colour.g * f), std::min(1.0f, colour.b * f), 1});
    return uint32_t(mesh->vertices.size() - 1);
  };
  // Grid points are shared by the cells round them; points on the region's edge are made where
  // a cell is cut, so the edge (the hairline) runs smoothly between grid points.
  std::vector<int> shared(size_t((kRings + 1) * (kSides + 1)), -1);
  std::vector<Corner> grid(shared.size());
  for (int i = 0; i <= kRings; ++i) {
    for (int j = 0; j <= kSides; ++j) {
      const eng::Vec3 d = direction(float(i), float(j));
      grid[size_t(i * (kSides + 1) + j)] = {float(i), float(j), d, margin(d)};
    }
  }
  std::vector<uint32_t> triangles;
  for (int i = 0; i < kRings; ++i) {
    for (int j = 0; j < kSides; ++j) {
      const int cell[4] = {i * (kSides + 1) + j, (i + 1) * (kSides + 1) + j, (i + 1) * (kSides + 1) + j + 1,
                           i * (kSides + 1) + j + 1};
      for (const auto& tri : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
        const Corner* c[3] = {&grid[size_t(cell[tri[0]])], &grid[size_t(cell[tri[1]])], &grid[size_t(cell[tri[2]])]};
        const eng::Vec3 facing = glm::cross(c[1]->d - c[0]->d, c[2]->d - c[0]->d);
        if (glm::length(facing) < 1e-8f) continue;  // degenerate at the poles
        // The part of the triangle inside the region: up to four corners.
        std::vector<uint32_t> polygon;
        for (int k = 0; k < 3; ++k) {
          const Corner& p = *c[k];
          const Corner& q = *c[(k + 1) % 3];
          if (p.inside >= 0) {
            int& at = shared[size_t(cell[tri[size_t(k)]])];
            if (at < 0) at = int(add(p));
            polygon.push_back(uint32_t(at));
          }
          if ((p.inside >= 0) != (q.inside >= 0)) {
            const float t = p.inside / (p.inside - q.inside);
            polygon.push_back(add({p.ring + (q.ring - p.ring) * t, p.side + (q.side - p.side) * t,
                                   eng::Normalize(p.d + (q.d - p.d) * t), 0}));
          }
        }
        const bool outward = glm::dot(facing, c[0]->d + c[1]->d + c[2]->d) >= 0;
        for (size_t k = 1; k + 1 < polygon.size(); ++k) {
          triangles.insert(triangles.end(), {polygon[0], outward ? polygon[k] : polygon[k + 1],
                                             outward ? polygon[k + 1] : polygon[k]});
        }
      }
    }
  }
  mesh->SetTriangles(std::move(triangles), 0);
  return mesh;
}

}  // namespace scenes::art
