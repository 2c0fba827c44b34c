/*
 * Paints solid shapes into a row-major colour buffer and copies the differences between two such
 * buffers to a texture. Each fill hands Cover a bounding box and a test on pixel centres, and
 * Cover clips the box to the picture. Colours replace what was there without blending, so the
 * order of calls decides what ends up on top.
 */
#include "kits/minimap/MapRaster.h"

#include <algorithm>
#include <cmath>

namespace kit {

MapRaster::MapRaster(int width, int height, eng::Color fill)
    : w(std::max(1, width)), h(std::max(1, height)), pixels(size_t(w) * size_t(h), fill) {}

eng::Color MapRaster::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= w || y >= h) return eng::Colors::Clear;
  return pixels[size_t(y) * size_t(w) + size_t(x)];
}

template <class Inside>
void MapRaster::Cover(eng::Vec2 lo, eng::Vec2 hi, eng::Color color, Inside inside) {
  // A box from 2.3 to 5.5 in x gives ceil(1.8) = 2 and floor(5.0) = 5, so columns 2 to 5 are
  // tested. A box wholly outside the picture gives an empty range.
  int x0 = std::max(0, int(std::ceil(lo.x - 0.5f)));
  int y0 = std::max(0, int(std::ceil(lo.y - 0.5f)));
  int x1 = std::min(w - 1, int(std::floor(hi.x - 0.5f)));
  int y1 = std::min(h - 1, int(std::floor(hi.y - 0.5f)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (inside(eng::Vec2(float(x) + 0.5f, float(y) + 0.5f))) pixels[size_t(y) * size_t(w) + size_t(x)] = color;
    }
  }
}

void MapRaster::FillRect(eng::Vec2 min, eng::Vec2 max, eng::Color color) {
  Cover(glm::min(min, max), glm::max(min, max), color, [](eng::Vec2) { return true; });
}

void MapRaster::DrawLine(eng::Vec2 a, eng::Vec2 b, float width, eng::Color color) {
  float r = width * 0.5f;
  eng::Vec2 ab = b - a;
  float lengthSquared = glm::dot(ab, ab);
  Cover(glm::min(a, b) - r, glm::max(a, b) + r, color, [&](eng::Vec2 p) {
    // Clamping t rounds the ends; a zero-length line keeps t at 0 and becomes a disc.
    float t = lengthSquared > 0 ? eng::Clamp01(glm::dot(p - a, ab) / lengthSquared) : 0;
    eng::Vec2 offset = p - (a + ab * t);
    return glm::dot(offset, offset) <= r * r;
  });
}

void MapRaster::FillTriangle(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, eng::Color color) {
  auto side = [](eng::Vec2 p, eng::Vec2 q, eng::Vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
  float area = side(a, b, c);
  // With zero area every product below would be 0 and pass, filling the whole bounding box.
  if (area == 0) return;
  Cover(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)), color, [&](eng::Vec2 p) {
    // Inside when p is on the same side of every edge as the opposite corner.
    return side(a, b, p) * area >= 0 && side(b, c, p) * area >= 0 && side(c, a, p) * area >= 0;
  });
}

void MapRaster::WriteChanges(const MapRaster& previous, eng::Texture& texture) const {
  // When the sizes differ, all also keeps i from indexing previous.pixels.
  bool all = previous.w != w || previous.h != h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      size_t i = size_t(y) * size_t(w) + size_t(x);
      if (all || previous.pixels[i] != pixels[i]) texture.SetPixel(x, y, pixels[i]);
    }
  }
}

}  // namespace kit
