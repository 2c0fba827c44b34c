#include "scenes/art/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace scenes::art {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

eng::MeshPtr Finish(const char* name, eng::Mesh&& m, std::vector<uint32_t>&& tris) {
  m.name = name;
  m.SetTriangles(std::move(tris), 0);
  return std::make_shared<eng::Mesh>(std::move(m));
}

/// A flat disc of `sides` corners at centre, spanned by the unit axes u and v at radius r, facing
/// `facing`: a fan wound one way, or the other when flip is set (which way depends on how u and v
/// turn about the facing).
void AddDisc(eng::Mesh& m, std::vector<uint32_t>& tris, eng::Vec3 centre, eng::Vec3 u, eng::Vec3 v, float r,
             eng::Vec3 facing, int sides, bool flip) {
  const auto first = uint32_t(m.vertices.size());
  m.vertices.push_back(centre);
  m.normals.push_back(facing);
  m.uv.push_back({0.5f, 0.5f});
  for (int j = 0; j < sides; ++j) {
    const float a = 2 * kPi * float(j) / float(sides);
    m.vertices.push_back(centre + (u * std::cos(a) + v * std::sin(a)) * r);
    m.normals.push_back(facing);
    m.uv.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  for (uint32_t j = 0; j < uint32_t(sides); ++j) {
    const uint32_t a = first + 1 + j, b = first + 1 + (j + 1) % uint32_t(sides);
    if (flip) {
      tris.insert(tris.end(), {first, b, a});
    } else {
      tris.insert(tris.end(), {first, a, b});
    }
  }
}

/// Grid coordinates across a rounded box face from -half to half: the bevel band at each end is
/// split so that the rounded surface gets even angles (each face owns 45 degrees of an edge's arc).
std::vector<float> BevelSteps(float half, float radius, int segments) {
  std::vector<float> steps;
  auto push = [&](float t) {
    if (steps.empty() || t > steps.back() + 1e-6f) steps.push_back(t);
  };
  const float inner = half - radius;
  for (int k = segments; k >= 1; --k) push(-inner - radius * std::tan(kPi / 4 * float(k) / float(segments)));
  push(-inner);
  push(inner);
  for (int k = 1; k <= segments; ++k) push(inner + radius * std::tan(kPi / 4 * float(k) / float(segments)));
  return steps;
}

}  // namespace

eng::MeshPtr RoundedBox(eng::Vec3 size, float radius, int segments) {
  size = glm::max(size, eng::Vec3(1e-4f));
  const eng::Vec3 half = size * 0.5f;
  const float r = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
  segments = std::max(1, segments);
  const eng::Vec3 inner = half - r;
  eng::Mesh m;
  std::vector<uint32_t> tris;
  // Each face as MeshFactory's: the normal, its up, and right = normal x up (left-handed).
  const struct {
    eng::Vec3 normal, up;
  } faces[] = {{{0, 0, -1}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}},
               {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, -1}}};
  for (const auto& f : faces) {
    const eng::Vec3 right = glm::cross(f.normal, f.up);
    const float hu = glm::dot(glm::abs(right), half), hv = glm::dot(glm::abs(f.up), half);
    const float hn = glm::dot(glm::abs(f.normal), half);
    const std::vector<float> us = BevelSteps(hu, r, r > 0 ? segments : 0);
    const std::vector<float> vs = BevelSteps(hv, r, r > 0 ? segments : 0);
    const auto base = uint32_t(m.vertices.size());
    for (float v : vs) {
      for (float u : us) {
        const eng::Vec3 onBox = right * u + f.up * v + f.normal * hn;
        const eng::Vec3 core = glm::clamp(onBox, -inner, inner);
        const eng::Vec3 out = onBox - core;
        const float len = glm::length(out);
        const eng::Vec3 n = len > 1e-6f ? out / len : f.normal;
        m.vertices.push_back(core + n * r);
        m.normals.push_back(n);
        m.uv.push_back({(u + hu) / (2 * hu), (v + hv) / (2 * hv)});
      }
    }
    const auto columns = uint32_t(us.size());
    for (uint32_t j = 0; j + 1 < vs.size(); ++j) {
      for (uint32_t i = 0; i + 1 < columns; ++i) {
        const uint32_t bl = base + j * columns + i, br = bl + 1, tl = bl + columns, tr = tl + 1;
        tris.insert(tris.end(), {bl, tr, br, bl, tl, tr});
      }
    }
  }
  return Finish("RoundedBox", std::move(m), std::move(tris));
}

eng::MeshPtr Lathe(const std::vector<ProfilePoint>& profile, int sides, bool caps) {
  eng::Mesh m;
  std::vector<uint32_t> tris;
  sides = std::max(3, sides);
  const size_t n = profile.size();
  if (n < 2) return Finish("Lathe", std::move(m), std::move(tris));

  // Outward normal of each segment in the (radius, y) plane: the right of its direction.
  auto segmentNormal = [&](size_t i) {
    const eng::Vec2 d{profile[i + 1].radius - profile[i].radius, profile[i + 1].y - profile[i].y};
    return eng::Normalize(eng::Vec2(d.y, -d.x));
  };
  auto same = [&](size_t a, size_t b) {
    return std::abs(profile[a].radius - profile[b].radius) < 1e-6f && std::abs(profile[a].y - profile[b].y) < 1e-6f;
  };
  std::vector<float> along(n, 0);
  for (size_t i = 1; i < n; ++i) {
    along[i] = along[i - 1] + std::hypot(profile[i].radius - profile[i - 1].radius, profile[i].y - profile[i - 1].y);
  }
  const float length = std::max(along.back(), 1e-6f);

  const auto columns = uint32_t(sides + 1);
  for (size_t i = 0; i < n; ++i) {
    // A repeated point belongs to the segment on its own side only: that is the sharp edge.
    const bool hasBefore = i > 0 && !same(i - 1, i), hasAfter = i + 1 < n && !same(i, i + 1);
    eng::Vec2 normal{0, 0};
    if (hasBefore) normal += segmentNormal(i - 1);
    if (hasAfter) normal += segmentNormal(i);
    if (profile[i].radius <= 1e-6f) {
      // On the axis the surface closes: its normal is straight up or down.
      const float dr = hasAfter ? profile[i + 1].radius - profile[i].radius
                                : hasBefore ? profile[i].radius - profile[i - 1].radius : 0;
      normal = {0, dr < 0 ? 1.0f : -1.0f};
    }
    normal = eng::Normalize(normal);
    for (int j = 0; j <= sides; ++j) {
      const float a = 2 * kPi * float(j) / float(sides);
      const float c = std::cos(a), s = std::sin(a);
      m.vertices.push_back({profile[i].radius * c, profile[i].y, profile[i].radius * s});
      m.normals.push_back(eng::Normalize(eng::Vec3(normal.x * c, normal.y, normal.x * s)));
      m.uv.push_back({float(j) / float(sides), along[i] / length});
    }
  }
  for (uint32_t i = 0; i + 1 < n; ++i) {
    if (same(i, i + 1)) continue;
    const bool lowPole = profile[i].radius <= 1e-6f, highPole = profile[i + 1].radius <= 1e-6f;
    for (uint32_t j = 0; j < uint32_t(sides); ++j) {
      const uint32_t a = i * columns + j, b = a + 1, d = a + columns, c = d + 1;
      if (!lowPole) tris.insert(tris.end(), {a, d, b});
      if (!highPole) tris.insert(tris.end(), {b, d, c});
    }
  }
  if (caps) {
    auto disc = [&](const ProfilePoint& p, bool up) {
      AddDisc(m, tris, {0, p.y, 0}, {1, 0, 0}, {0, 0, 1}, p.radius, {0, up ? 1.0f : -1.0f, 0}, sides, up);
    };
    // A cap faces the way the profile's end would have to turn to close: down at a start that
    // leaves outwards from below, up at an end that arrives from below.
    if (profile.front().radius > 1e-6f) disc(profile.front(), profile[1].y < profile.front().y);
    if (profile.back().radius > 1e-6f) disc(profile.back(), profile[n - 2].y <= profile.back().y);
  }
  return Finish("Lathe", std::move(m), std::move(tris));
}

eng::MeshPtr Tube(const std::vector<eng::Vec3>& path, const std::vector<float>& radii, int sides, bool caps) {
  eng::Mesh m;
  std::vector<uint32_t> tris;
  sides = std::max(3, sides);
  const size_t n = path.size();
  if (n < 2 || radii.empty()) return Finish("Tube", std::move(m), std::move(tris));
  auto radius = [&](size_t i) { return radii[std::min(i, radii.size() - 1)]; };

  std::vector<eng::Vec3> tangents(n);
  for (size_t i = 0; i < n; ++i) {
    tangents[i] = eng::Normalize(path[std::min(i + 1, n - 1)] - path[i == 0 ? 0 : i - 1]);
    if (tangents[i] == eng::Vec3(0)) tangents[i] = i > 0 ? tangents[i - 1] : eng::Vec3(0, 1, 0);
  }
  std::vector<float> along(n, 0);
  for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + glm::length(path[i] - path[i - 1]);
  const float length = std::max(along.back(), 1e-6f);

  // Parallel transport: each ring's normal is the previous one with the tangent's turn taken out.
  const eng::Vec3 t0 = tangents[0];
  eng::Vec3 normal = eng::Normalize(glm::cross(t0, std::abs(t0.y) < 0.9f ? eng::Vec3(0, 1, 0) : eng::Vec3(1, 0, 0)));
  const auto columns = uint32_t(sides + 1);
  std::vector<eng::Vec3> ringNormal(n), ringBinormal(n);
  for (size_t i = 0; i < n; ++i) {
    const eng::Vec3 t = tangents[i];
    normal = eng::Normalize(normal - t * glm::dot(normal, t));
    if (normal == eng::Vec3(0)) normal = eng::Normalize(glm::cross(t, eng::Vec3(1, 0, 0)));
    // binormal = normal x tangent, so that the rings' faces point outwards (see eng::Mesh).
    const eng::Vec3 binormal = glm::cross(normal, t);
    ringNormal[i] = normal;
    ringBinormal[i] = binormal;
    for (int j = 0; j <= sides; ++j) {
      const float a = 2 * kPi * float(j) / float(sides);
      const eng::Vec3 out = normal * std::cos(a) + binormal * std::sin(a);
      m.vertices.push_back(path[i] + out * radius(i));
      m.normals.push_back(out);
      m.uv.push_back({float(j) / float(sides), along[i] / length});
    }
  }
  for (uint32_t i = 0; i + 1 < n; ++i) {
    for (uint32_t j = 0; j < uint32_t(sides); ++j) {
      const uint32_t a = i * columns + j, b = a + 1, d = a + columns, c = d + 1;
      tris.insert(tris.end(), {a, d, b, b, d, c});
    }
  }
  if (caps) {
    auto cap = [&](size_t i, bool forward) {
      if (radius(i) <= 1e-6f) return;
      AddDisc(m, tris, path[i], ringNormal[i], ringBinormal[i], radius(i), forward ? tangents[i] : -tangents[i], sides,
              forward);
    };
    cap(0, false);
    cap(n - 1, true);
  }
  return Finish("Tube", std::move(m), std::move(tris));
}

}  // namespace scenes::art
