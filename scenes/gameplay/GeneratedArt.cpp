/*
 * Paints two textures pixel by pixel: Paint walks the picture row by row and asks the caller's
 * function for each colour, which Facade and FloorTiles work out from the position alone.
 */
#include "scenes/gameplay/GeneratedArt.h"

#include <functional>
#include <string>

namespace scenes::art {

namespace {

eng::TexturePtr Paint(int width, int height, std::string name, const std::function<eng::Color(int, int)>& at) {
  auto texture = std::make_shared<eng::Texture>(width, height, std::move(name));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) texture->SetPixel(x, y, at(x, y));
  }
  return texture;
}

}  // namespace

eng::TexturePtr Facade(int columns, int floors) {
  constexpr int kCell = 16;
  const eng::Color wall{0.92f, 0.9f, 0.86f}, window{0.28f, 0.36f, 0.45f}, sill{0.7f, 0.68f, 0.64f};
  return Paint(columns * kCell, floors * kCell, "Facade", [&](int x, int y) {
    // Coordinates are taken within a 16-pixel cell, so the pattern repeats: pixel (20, 19) becomes
    // (4, 3) and gets the sill, one row below the window.
    const int cx = x % kCell, cy = y % kCell;
    if (cy == 3 && cx >= 3 && cx <= 12) return sill;
    return (cx >= 4 && cx <= 11 && cy >= 4 && cy <= 12) ? window : wall;
  });
}

// The tile at (0, 0) gets b and its neighbours a; with an odd count, opposite edges carry the same
// colours.
eng::TexturePtr FloorTiles(eng::Color a, eng::Color b, int tiles) {
  constexpr int kTile = 8;
  return Paint(tiles * kTile, tiles * kTile, "FloorTiles",
               [&](int x, int y) { return ((x / kTile + y / kTile) % 2) ? a : b; });
}

}  // namespace scenes::art
