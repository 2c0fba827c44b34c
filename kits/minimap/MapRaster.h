#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Texture.h"

namespace kit {

/// A picture in memory that the minimap draws into, row 0 at the bottom. Shapes are
/// given in pixel units and cover the pixels whose centres (x + 0.5, y + 0.5) they hold.
class MapRaster {
 public:
  MapRaster() = default;
  MapRaster(int width, int height, eng::Color fill);

  int width() const { return w; }
  int height() const { return h; }
  /// The pixel's colour; transparent black outside the picture.
  eng::Color At(int x, int y) const;

  void FillRect(eng::Vec2 min, eng::Vec2 max, eng::Color color);
  /// A segment with round ends, width pixels across.
  void DrawLine(eng::Vec2 a, eng::Vec2 b, float width, eng::Color color);
  void FillTriangle(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, eng::Color color);

  /// Writes into the texture (of the same size) the pixels where this picture
  /// differs from previous, which is what the texture holds now; all of them when
  /// previous is of another size.
  void WriteChanges(const MapRaster& previous, eng::Texture& texture) const;

 private:
  /// Paints every pixel whose centre lies in [lo, hi] and passes inside.
  template <class Inside>
  void Cover(eng::Vec2 lo, eng::Vec2 hi, eng::Color color, Inside inside);

  int w = 0, h = 0;
  std::vector<eng::Color> pixels;
};

}  // namespace kit
