#include "kits/meshcut/MeshSlicer.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_map>

#include "kits/meshcut/CapTriangulator.h"

namespace kit {

namespace {

using eng::Vec2;
using eng::Vec3;

/// One piece under construction: source vertices and edge crossings are shared by index.
struct PieceBuilder {
  const eng::Mesh& source;
  eng::Mesh mesh;
  std::unordered_map<uint32_t, uint32_t> fromSource;
  std::unordered_map<uint64_t, uint32_t> fromEdge;
  std::vector<std::vector<uint32_t>> subMeshes;
  bool hasNormals, hasUv, hasColors;

  PieceBuilder(const eng::Mesh& src, int subMeshCount)
      : source(src),
        subMeshes(size_t(subMeshCount)),
        hasNormals(src.normals.size() == src.vertices.size()),
        hasUv(src.uv.size() == src.vertices.size()),
        hasColors(src.colors.size() == src.vertices.size()) {}

  uint32_t Add(Vec3 p, Vec3 n, Vec2 uv, eng::Color color) {
    mesh.vertices.push_back(p);
    if (hasNormals) mesh.normals.push_back(n);
    if (hasUv) mesh.uv.push_back(uv);
    if (hasColors) mesh.colors.push_back(color);
    return uint32_t(mesh.vertices.size() - 1);
  }
  uint32_t Source(uint32_t i) {
    auto [it, added] = fromSource.try_emplace(i, 0);
    if (added) {
      it->second = Add(source.vertices[i], hasNormals ? source.normals[i] : Vec3(0),
                       hasUv ? source.uv[i] : Vec2(0), hasColors ? source.colors[i] : eng::Colors::White);
    }
    return it->second;
  }
  /// The crossing on edge ab at t from a, shared with the neighbouring triangle.
  uint32_t Crossing(uint32_t a, uint32_t b, float t) {
    const uint64_t key = a < b ? (uint64_t(a) << 32 | b) : (uint64_t(b) << 32 | a);
    auto [it, added] = fromEdge.try_emplace(key, 0);
    if (added) {
      Vec3 n = hasNormals ? eng::Normalize(glm::mix(source.normals[a], source.normals[b], t)) : Vec3(0);
      Vec2 uv = hasUv ? glm::mix(source.uv[a], source.uv[b], t) : Vec2(0);
      eng::Color color = hasColors ? eng::Color::Lerp(source.colors[a], source.colors[b], t) : eng::Colors::White;
      it->second = Add(glm::mix(source.vertices[a], source.vertices[b], t), n, uv, color);
    }
    return it->second;
  }
  void Triangle(int subMesh, uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 &pa = mesh.vertices[a], &pb = mesh.vertices[b], &pc = mesh.vertices[c];
    // Slivers left by a corner on the plane carry nothing to draw or collide with.
    if (glm::dot(glm::cross(pb - pa, pc - pa), glm::cross(pb - pa, pc - pa)) < 1e-20f) return;
    subMeshes[size_t(subMesh)].insert(subMeshes[size_t(subMesh)].end(), {a, b, c});
  }
  eng::MeshPtr Finish(const std::string& name) {
    bool any = false;
    for (auto& s : subMeshes) any = any || !s.empty();
    if (!any) return nullptr;
    auto out = std::make_shared<eng::Mesh>(std::move(mesh));
    out->name = name;
    out->SetSubMeshCount(int(subMeshes.size()));
    for (size_t k = 0; k < subMeshes.size(); ++k) out->SetTriangles(std::move(subMeshes[k]), int(k));
    if (!hasNormals) out->RecalculateNormals();
    return out;
  }
};

/// Section segments, chained into closed outlines by welded end points.
class Section {
 public:
  void AddSegment(Vec3 a, Vec3 b) {
    if (glm::dot(a - b, a - b) < 1e-14f) return;
    uint32_t ia = Point(a), ib = Point(b);
    if (ia == ib) return;
    links[ia].push_back(ib);
    links[ib].push_back(ia);
  }

  /// Closed outlines only: an open chain (a cut through an open surface) has nothing to fill.
  std::vector<std::vector<Vec3>> Outlines() const {
    std::vector<std::vector<Vec3>> out;
    std::vector<bool> used(points.size(), false);
    for (uint32_t start = 0; start < points.size(); ++start) {
      if (used[start] || links.at(start).size() != 2) continue;
      std::vector<Vec3> outline{points[start]};
      used[start] = true;
      uint32_t previous = start, current = links.at(start)[0];
      bool closed = false;
      while (true) {
        if (current == start) {
          closed = true;
          break;
        }
        const auto& next = links.at(current);
        if (used[current] || next.size() != 2) break;
        used[current] = true;
        outline.push_back(points[current]);
        const uint32_t step = next[0] == previous ? next[1] : next[0];
        previous = current;
        current = step;
      }
      if (closed && outline.size() >= 3) out.push_back(std::move(outline));
    }
    return out;
  }

 private:
  /// The welded point within 1e-5 of p: crossings of one edge computed from either of
  /// its triangles (or from split vertices at a seam) differ only by rounding.
  uint32_t Point(Vec3 p) {
    constexpr float kCell = 1e-4f, kWeld2 = 1e-10f;
    const Cell home{std::llround(std::floor(p.x / kCell)), std::llround(std::floor(p.y / kCell)),
                    std::llround(std::floor(p.z / kCell))};
    for (long long dx = -1; dx <= 1; ++dx) {
      for (long long dy = -1; dy <= 1; ++dy) {
        for (long long dz = -1; dz <= 1; ++dz) {
          auto it = cells.find({std::get<0>(home) + dx, std::get<1>(home) + dy, std::get<2>(home) + dz});
          if (it == cells.end()) continue;
          for (uint32_t i : it->second) {
            if (glm::dot(points[i] - p, points[i] - p) < kWeld2) return i;
          }
        }
      }
    }
    const auto i = uint32_t(points.size());
    points.push_back(p);
    links.emplace(i, std::vector<uint32_t>{});
    cells[home].push_back(i);
    return i;
  }
  using Cell = std::tuple<long long, long long, long long>;
  struct CellHash {
    size_t operator()(const Cell& k) const {
      return size_t(std::get<0>(k) * 73856093LL ^ std::get<1>(k) * 19349663LL ^ std::get<2>(k) * 83492791LL);
    }
  };
  std::unordered_map<Cell, std::vector<uint32_t>, CellHash> cells;
  std::vector<Vec3> points;
  std::unordered_map<uint32_t, std::vector<uint32_t>> links;
};

/// What a cap is painted with when the mesh has vertex colours: their mean, the inside's likeliest look.
eng::Color MeanColor(const eng::Mesh& mesh) {
  eng::Color sum{0, 0, 0, 0};
  for (const eng::Color& c : mesh.colors) sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
  const float n = mesh.colors.empty() ? 1.0f : float(mesh.colors.size());
  return mesh.colors.empty() ? eng::Colors::White : eng::Color{sum.r / n, sum.g / n, sum.b / n, sum.a / n};
}

void AddCaps(const Section& section, Vec3 normal, int subMesh, std::array<PieceBuilder*, 2> pieces) {
  const auto outlines = section.Outlines();
  if (outlines.empty()) return;
  // A basis of the plane with u x v = normal, so counter-clockwise in (u, v) faces +normal.
  Vec3 u = eng::Normalize(glm::cross(std::abs(normal.y) < 0.9f ? eng::Vectors::Up : eng::Vectors::Right, normal));
  Vec3 v = glm::cross(normal, u);
  std::vector<std::vector<Vec2>> flat;
  std::vector<Vec3> all;
  for (const auto& outline : outlines) {
    auto& f = flat.emplace_back();
    for (Vec3 p : outline) {
      f.push_back({glm::dot(p, u), glm::dot(p, v)});
      all.push_back(p);
    }
  }
  const std::vector<uint32_t> triangles = TriangulateOutlines(flat);
  const eng::Color capColor = MeanColor(pieces[0]->source);
  for (int side = 0; side < 2; ++side) {
    PieceBuilder& piece = *pieces[size_t(side)];
    // The piece below the plane is closed by a face looking along the normal, the one above against it.
    const Vec3 facing = side == 0 ? normal : -normal;
    std::vector<uint32_t> local(all.size());
    for (size_t i = 0; i < all.size(); ++i) {
      local[i] = piece.Add(all[i], facing, {glm::dot(all[i], u), glm::dot(all[i], v)}, capColor);
    }
    auto& list = piece.subMeshes[size_t(subMesh)];
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
      uint32_t a = local[triangles[t]], b = local[triangles[t + 1]], c = local[triangles[t + 2]];
      if (side == 0) {
        list.insert(list.end(), {a, b, c});
      } else {
        list.insert(list.end(), {a, c, b});
      }
    }
  }
}

}  // namespace

SliceResult SliceMesh(const eng::Mesh& mesh, Vec3 point, Vec3 normal, bool cap) {
  const int n = mesh.subMeshCount();
  PieceBuilder below(mesh, n + (cap ? 1 : 0)), above(mesh, n + (cap ? 1 : 0));
  std::array<PieceBuilder*, 2> pieces{&below, &above};
  Section section;
  const float d = -glm::dot(normal, point);
  std::vector<float> side(mesh.vertices.size());
  for (size_t i = 0; i < side.size(); ++i) side[i] = glm::dot(normal, mesh.vertices[i]) + d;
  // A point on the plane counts as above; an edge is crossed only where its ends differ in that.
  auto above_ = [&](uint32_t i) { return side[i] >= 0; };
  // A plane that only touches the mesh (a face or an edge lying in it) leaves it whole.
  constexpr float kTouch = 1e-6f;
  float lowest = 0, highest = 0;
  for (float s : side) lowest = std::min(lowest, s), highest = std::max(highest, s);
  if (lowest >= -kTouch || highest <= kTouch) {
    SliceResult whole;
    whole.pieces[highest <= kTouch && lowest < -kTouch ? 0 : 1] = std::make_shared<eng::Mesh>(mesh);
    if (mesh.vertices.empty()) whole.pieces = {};
    return whole;
  }
  auto crossingT = [&](uint32_t a, uint32_t b) {
    float t = side[a] / (side[a] - side[b]);
    return std::isfinite(t) ? eng::Clamp01(t) : 0.0f;
  };

  for (int k = 0; k < n; ++k) {
    const auto& tris = mesh.GetTriangles(k);
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
      const uint32_t c[3] = {tris[t], tris[t + 1], tris[t + 2]};
      if (c[0] >= side.size() || c[1] >= side.size() || c[2] >= side.size()) continue;
      const bool up[3] = {above_(c[0]), above_(c[1]), above_(c[2])};
      if (up[0] == up[1] && up[1] == up[2]) {
        PieceBuilder& p = *pieces[up[0] ? 1 : 0];
        p.Triangle(k, p.Source(c[0]), p.Source(c[1]), p.Source(c[2]));
        continue;
      }
      // Rotate so that corner 0 is alone on its side; the winding stays.
      int lone = up[0] != up[1] && up[0] != up[2] ? 0 : (up[1] != up[0] && up[1] != up[2] ? 1 : 2);
      const uint32_t a = c[lone], b = c[(lone + 1) % 3], e = c[(lone + 2) % 3];
      const float tab = crossingT(a, b), tae = crossingT(a, e);
      PieceBuilder& loneSide = *pieces[up[lone] ? 1 : 0];
      PieceBuilder& pairSide = *pieces[up[lone] ? 0 : 1];
      const uint32_t la = loneSide.Source(a), lx = loneSide.Crossing(a, b, tab), ly = loneSide.Crossing(a, e, tae);
      loneSide.Triangle(k, la, lx, ly);
      const uint32_t pb = pairSide.Source(b), pe = pairSide.Source(e);
      const uint32_t px = pairSide.Crossing(a, b, tab), py = pairSide.Crossing(a, e, tae);
      pairSide.Triangle(k, px, pb, pe);
      pairSide.Triangle(k, px, pe, py);
      section.AddSegment(loneSide.mesh.vertices[lx], loneSide.mesh.vertices[ly]);
    }
  }
  if (cap) AddCaps(section, normal, n, pieces);
  SliceResult result;
  result.pieces[0] = below.Finish(mesh.name);
  result.pieces[1] = above.Finish(mesh.name);
  return result;
}

}  // namespace kit
