/*
 * Turns flat point lists into triangles and solids. Extrude first cleans its outline, because the
 * outward side normals and the winding of both caps rely on counter-clockwise points, then fills
 * the caps through Triangulate and builds the sides edge by edge. Triangulate also accepts
 * clockwise input and answers in the caller's own indices. RoundedRect and Circle supply ready
 * outlines for it.
 */
#include "scenes/art/Outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace scenes::art {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The shoelace sum, positive for counter-clockwise points: the unit square from (0, 0) by way of
// (1, 0) gives (0 + 1 + 1 + 0) / 2 = 1.
float SignedArea(const std::vector<eng::Vec2>& p) {
  float area = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const eng::Vec2 a = p[i], b = p[(i + 1) % p.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area / 2;
}

// Positive when the path from o to a turns left towards b, zero when the three lie on one line.
float Cross(eng::Vec2 o, eng::Vec2 a, eng::Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool Inside(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b, eng::Vec2 c) {
  // Expects a, b, c counter-clockwise. Points on the border count as inside, so an ear is refused
  // when another corner merely touches it.
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

/// The outline counter-clockwise, without repeated points or a closing copy of the first.
std::vector<eng::Vec2> Clean(const std::vector<eng::Vec2>& outline) {
  std::vector<eng::Vec2> p;
  for (eng::Vec2 v : outline) {
    if (p.empty() || glm::distance(p.back(), v) > 1e-6f) p.push_back(v);
  }
  while (p.size() > 1 && glm::distance(p.front(), p.back()) <= 1e-6f) p.pop_back();
  if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
  return p;
}

}  // namespace

std::vector<std::array<uint32_t, 3>> Triangulate(const std::vector<eng::Vec2>& outline) {
  std::vector<std::array<uint32_t, 3>> out;
  const size_t n = outline.size();
  if (n < 3) return out;
  std::vector<uint32_t> left(n);
  for (uint32_t i = 0; i < n; ++i) left[i] = i;
  // The index list is reversed, not the points, so the triples still refer to the outline as the
  // caller passed it.
  if (SignedArea(outline) < 0) std::reverse(left.begin(), left.end());

  // Ear clipping: cut off a convex corner whose triangle holds no other corner, until three are left.
  size_t misses = 0;
  for (size_t i = 0; left.size() > 3 && misses < left.size();) {
    const size_t count = left.size();
    const uint32_t a = left[(i + count - 1) % count], b = left[i % count], c = left[(i + 1) % count];
    // The small threshold turns away reflex corners and also straight ones, whose triangle would
    // have no area.
    bool ear = Cross(outline[a], outline[b], outline[c]) > 1e-9f;
    for (size_t k = 0; ear && k < count; ++k) {
      const uint32_t p = left[k];
      // Another corner at the same position as a, b or c would count as inside, since borders do,
      // and would block the ear.
      if (p == a || p == b || p == c || outline[p] == outline[a] || outline[p] == outline[b] ||
          outline[p] == outline[c]) {
        continue;
      }
      ear = !Inside(outline[p], outline[a], outline[b], outline[c]);
    }
    if (ear) {
      out.push_back({a, b, c});
      // The index stays put after a cut and so points at the next corner; the modulo below brings
      // it back to 0 when the last entry was removed.
      left.erase(left.begin() + std::ptrdiff_t(i % count));
      misses = 0;
    } else {
      ++i;
      // Counts corners refused in a row. A full round without an ear ends the loop, which is how a
      // self-crossing outline stops with only part of it filled.
      ++misses;
    }
    if (!left.empty()) i %= left.size();
  }
  if (left.size() == 3 && Cross(outline[left[0]], outline[left[1]], outline[left[2]]) > 1e-9f) {
    out.push_back({left[0], left[1], left[2]});
  }
  return out;
}

eng::MeshPtr Extrude(const std::vector<eng::Vec2>& outline, float depth, float smoothDegrees) {
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->name = "Extrusion";
  const std::vector<eng::Vec2> p = Clean(outline);
  const size_t n = p.size();
  if (n < 3) return mesh;
  eng::Mesh& m = *mesh;
  std::vector<uint32_t> tris;
  const float z0 = -depth / 2, z1 = depth / 2;

  // Front (facing -Z) and back (facing +Z) from one triangulation of the counter-clockwise outline.
  const auto caps = Triangulate(p);
  for (const bool back : {false, true}) {
    const auto base = uint32_t(m.vertices.size());
    for (eng::Vec2 v : p) {
      m.vertices.push_back({v.x, v.y, back ? z1 : z0});
      m.normals.push_back({0, 0, back ? 1.0f : -1.0f});
      // Seen from behind, x runs to the left, so u is negated to keep a texture from appearing
      // mirrored on the back.
      m.uv.push_back({back ? -v.x : v.x, v.y});
    }
    for (const auto& t : caps) {
      if (back) {
        tris.insert(tris.end(), {base + t[0], base + t[1], base + t[2]});
      } else {
        // The caps run counter-clockwise, which faces +Z, so the front swaps two indices to face
        // -Z.
        tris.insert(tris.end(), {base + t[0], base + t[2], base + t[1]});
      }
    }
  }

  // Sides: each edge its own quad; a corner gentler than smoothDegrees shares the mean normal.
  std::vector<eng::Vec2> edgeNormal(n);
  for (size_t i = 0; i < n; ++i) {
    const eng::Vec2 d = p[(i + 1) % n] - p[i];
    // Turning the edge direction clockwise points outward only on a counter-clockwise outline: a
    // bottom edge (1, 0) gives (0, -1).
    edgeNormal[i] = eng::Normalize(eng::Vec2(d.y, -d.x));
  }
  const float smoothCos = std::cos(smoothDegrees * kPi / 180);
  auto cornerNormal = [&](size_t corner, size_t edge) {
    const size_t before = (corner + n - 1) % n, after = corner;
    const eng::Vec2 a = edgeNormal[before], b = edgeNormal[after];
    // With the default 30 degrees the limit is about 0.866. A 16-sided circle turns 22.5 degrees
    // per corner (0.924) and is smoothed, an 8-sided one turns 45 (0.707) and keeps hard edges.
    if (glm::dot(a, b) >= smoothCos) return eng::Normalize(a + b);
    return edgeNormal[edge];
  };
  float along = 0;
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    const float length = glm::distance(p[i], p[j]);
    const eng::Vec2 ni = cornerNormal(i, i), nj = cornerNormal(j, i);
    const auto base = uint32_t(m.vertices.size());
    // Neighbouring edges share no vertices, so normals can differ at a corner and u can end at the
    // full perimeter where the first edge starts at 0.
    m.vertices.insert(m.vertices.end(), {{p[i].x, p[i].y, z0}, {p[j].x, p[j].y, z0}, {p[j].x, p[j].y, z1},
                                         {p[i].x, p[i].y, z1}});
    m.normals.insert(m.normals.end(), {{ni.x, ni.y, 0}, {nj.x, nj.y, 0}, {nj.x, nj.y, 0}, {ni.x, ni.y, 0}});
    m.uv.insert(m.uv.end(), {{along, z0}, {along + length, z0}, {along + length, z1}, {along, z1}});
    tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    along += length;
  }
  m.SetTriangles(std::move(tris), 0);
  return mesh;
}

std::vector<eng::Vec2> RoundedRect(eng::Vec2 size, float radius, int segments) {
  // The lower limit on the size keeps both halves positive, so the clamp of the radius below has a
  // valid upper bound.
  const eng::Vec2 half = glm::max(size, eng::Vec2(1e-4f)) * 0.5f;
  const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  segments = std::max(1, segments);
  std::vector<eng::Vec2> out;
  const eng::Vec2 centres[] = {{half.x - r, -half.y + r}, {half.x - r, half.y - r}, {-half.x + r, half.y - r},
                               {-half.x + r, -half.y + r}};
  for (int c = 0; c < 4; ++c) {
    // Corner 0 is the bottom right and sweeps from -90 to 0 degrees; each next one starts where
    // the last ended, which keeps the points counter-clockwise.
    const float start = -kPi / 2 + kPi / 2 * float(c);
    for (int k = 0; k <= segments; ++k) {
      const float a = start + kPi / 2 * float(k) / float(segments);
      out.push_back(centres[c] + eng::Vec2(std::cos(a), std::sin(a)) * r);
      if (r <= 0) break;
    }
  }
  // When the radius equals half a side, neighbouring arcs meet in the same point, and cleaning
  // removes the repeat.
  return Clean(out);
}

std::vector<eng::Vec2> Circle(float radius, int sides) {
  sides = std::max(3, sides);
  std::vector<eng::Vec2> out;
  for (int i = 0; i < sides; ++i) {
    const float a = 2 * kPi * float(i) / float(sides);
    out.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return out;
}

}  // namespace scenes::art
