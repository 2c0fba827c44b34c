/*
 * Turns closed outlines into triangle indices by ear clipping. TriangulateOutlines gathers the
 * outlines' points in one array and works on loops of indices into it. It sorts the loops into
 * boundaries and holes by nesting depth, splices each boundary's holes into it with Bridge, and
 * hands the resulting single polygon to ClipEars, which appends to the shared output. Winding
 * matters: boundaries are made counter-clockwise and holes clockwise before they are joined.
 */
#include "kits/meshcut/CapTriangulator.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kit {

namespace {

using eng::Vec2;

// Twice the signed area of triangle abc, positive when c lies left of the line from a to b: (0,0),
// (1,0), (0,1) gives 1.
float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

float SignedArea(const std::vector<Vec2>& pts, const std::vector<uint32_t>& loop) {
  float area = 0;
  for (size_t i = 0; i < loop.size(); ++i) {
    Vec2 a = pts[loop[i]], b = pts[loop[(i + 1) % loop.size()]];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

// Casts a ray from p towards +x and flips at each edge it crosses, so an odd count means inside.
// Comparing the two ends' heights with the same strict test counts a vertex shared by a rising
// pair of edges once, and skips level edges, which would divide by zero.
bool Inside(const std::vector<Vec2>& pts, const std::vector<uint32_t>& loop, Vec2 p) {
  bool in = false;
  for (size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
    Vec2 a = pts[loop[i]], b = pts[loop[j]];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

/// Whether segments pq and ab cross at a point inside both (touching ends do not count).
bool ProperlyCross(Vec2 p, Vec2 q, Vec2 a, Vec2 b) {
  float d1 = Cross(p, q, a), d2 = Cross(p, q, b), d3 = Cross(a, b, p), d4 = Cross(a, b, q);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool CrossesAny(const std::vector<Vec2>& pts, const std::vector<uint32_t>& loop, uint32_t from, uint32_t to) {
  for (size_t i = 0; i < loop.size(); ++i) {
    uint32_t a = loop[i], b = loop[(i + 1) % loop.size()];
    // Edges that share an end index with the segment meet it there, which does not count as
    // blocking.
    if (a == from || b == from || a == to || b == to) continue;
    if (ProperlyCross(pts[from], pts[to], pts[a], pts[b])) return true;
  }
  return false;
}

/// Splices the hole into the outer polygon through a bridge from the hole's rightmost
/// point to the nearest outer point that sees it; the bridge is walked both ways.
void Bridge(const std::vector<Vec2>& pts, std::vector<uint32_t>& outer, const std::vector<uint32_t>& hole,
            const std::vector<std::vector<uint32_t>>& otherHoles) {
  size_t m = 0;
  for (size_t i = 1; i < hole.size(); ++i) {
    if (pts[hole[i]].x > pts[hole[m]].x) m = i;
  }
  const uint32_t mi = hole[m];
  std::vector<size_t> order(outer.size());
  std::iota(order.begin(), order.end(), 0);
  auto dist = [&](size_t i) {
    Vec2 d = pts[outer[i]] - pts[mi];
    return d.x * d.x + d.y * d.y;
  };
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return dist(a) < dist(b); });
  size_t pick = order.front();
  for (size_t i : order) {
    const uint32_t v = outer[i];
    bool blocked = CrossesAny(pts, outer, v, mi) || CrossesAny(pts, hole, v, mi);
    for (const auto& other : otherHoles) blocked = blocked || CrossesAny(pts, other, v, mi);
    if (!blocked) {
      pick = i;
      break;
    }
  }
  std::vector<uint32_t> spliced(outer.begin(), outer.begin() + long(pick) + 1);
  // k runs up to hole.size() inclusive, so the hole's rightmost point is repeated, and the insert
  // below repeats the outer point: outer 0 1 2 3 with pick 1 and hole 4 5 6 with m 0 gives 0 1 4 5
  // 6 4 1 2 3.
  for (size_t k = 0; k <= hole.size(); ++k) spliced.push_back(hole[(m + k) % hole.size()]);
  spliced.insert(spliced.end(), outer.begin() + long(pick), outer.end());
  outer = std::move(spliced);
}

bool PointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

/// Ear clipping of a counter-clockwise polygon (bridged points appear twice, with the same index).
void ClipEars(const std::vector<Vec2>& pts, std::vector<uint32_t> poly, std::vector<uint32_t>& out) {
  while (poly.size() > 3) {
    const size_t n = poly.size();
    bool clipped = false;
    for (size_t i = 0; i < n && !clipped; ++i) {
      uint32_t a = poly[(i + n - 1) % n], b = poly[i], c = poly[(i + 1) % n];
      // Skips reflex and straight corners: in a counter-clockwise polygon only a left turn can be
      // an ear.
      if (Cross(pts[a], pts[b], pts[c]) <= 0) continue;
      bool ear = true;
      for (uint32_t p : poly) {
        // Compared by index, because the second copy of a bridged point lies exactly on the corner
        // and would count as inside.
        if (p == a || p == b || p == c) continue;
        if (PointInTriangle(pts[p], pts[a], pts[b], pts[c])) {
          ear = false;
          break;
        }
      }
      if (!ear) continue;
      out.insert(out.end(), {a, b, c});
      poly.erase(poly.begin() + long(i));
      clipped = true;
    }
    // Only rounding leaves a polygon without an ear: drop its flattest corner and go on.
    if (!clipped) {
      size_t flattest = 0;
      float best = INFINITY;
      for (size_t i = 0; i < n; ++i) {
        float c = std::abs(Cross(pts[poly[(i + n - 1) % n]], pts[poly[i]], pts[poly[(i + 1) % n]]));
        if (c < best) best = c, flattest = i;
      }
      poly.erase(poly.begin() + long(flattest));
    }
  }
  if (poly.size() == 3 && Cross(pts[poly[0]], pts[poly[1]], pts[poly[2]]) > 0) {
    out.insert(out.end(), poly.begin(), poly.end());
  }
}

}  // namespace

std::vector<uint32_t> TriangulateOutlines(const std::vector<std::vector<Vec2>>& outlines) {
  std::vector<Vec2> pts;
  std::vector<std::vector<uint32_t>> loops;
  for (const auto& outline : outlines) {
    std::vector<uint32_t> loop;
    for (Vec2 p : outline) {
      loop.push_back(uint32_t(pts.size()));
      pts.push_back(p);
    }
    // The points of a skipped outline stay in pts, so the returned indices still match the input
    // order.
    if (loop.size() >= 3 && std::abs(SignedArea(pts, loop)) > 1e-12f) loops.push_back(std::move(loop));
  }

  // Nesting depth by containment: even depths are outer boundaries, odd ones holes.
  std::vector<int> depth(loops.size(), 0), parent(loops.size(), -1);
  for (size_t i = 0; i < loops.size(); ++i) {
    float parentArea = INFINITY;
    for (size_t j = 0; j < loops.size(); ++j) {
      // Only the first point of loop i is tested; it stands for the whole loop as long as outlines
      // do not cross.
      if (i == j || !Inside(pts, loops[j], pts[loops[i][0]])) continue;
      ++depth[i];
      float area = std::abs(SignedArea(pts, loops[j]));
      // The smallest container is the direct parent: of nested squares with areas 100, 36 and 4,
      // the innermost has depth 2 and the one of 36 as parent.
      if (area < parentArea) parentArea = area, parent[i] = int(j);
    }
  }

  std::vector<uint32_t> out;
  for (size_t i = 0; i < loops.size(); ++i) {
    if (depth[i] % 2) continue;
    std::vector<uint32_t> outer = loops[i];
    if (SignedArea(pts, outer) < 0) std::reverse(outer.begin(), outer.end());
    std::vector<std::vector<uint32_t>> holes;
    for (size_t j = 0; j < loops.size(); ++j) {
      if (parent[j] != int(i) || depth[j] % 2 == 0) continue;
      holes.push_back(loops[j]);
      if (SignedArea(pts, holes.back()) > 0) std::reverse(holes.back().begin(), holes.back().end());
    }
    // Rightmost holes first, so each bridge runs to the outer boundary or an earlier bridge.
    auto maxX = [&](const std::vector<uint32_t>& h) {
      float x = -INFINITY;
      for (uint32_t k : h) x = std::max(x, pts[k].x);
      return x;
    };
    std::sort(holes.begin(), holes.end(), [&](const auto& a, const auto& b) { return maxX(a) > maxX(b); });
    for (size_t h = 0; h < holes.size(); ++h) {
      // Holes still waiting can block a bridge too; those already spliced are tested as part of
      // outer.
      std::vector<std::vector<uint32_t>> rest(holes.begin() + long(h) + 1, holes.end());
      Bridge(pts, outer, holes[h], rest);
    }
    ClipEars(pts, std::move(outer), out);
  }
  return out;
}

}  // namespace kit
