#include "scenes/gameplay/GeneratedArt.h"

#include <algorithm>
#include <cmath>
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

eng::SpritePtr WallpaperSprite(std::string name, const std::function<eng::Color(int, int)>& at) {
  constexpr int kWidth = 256, kHeight = 128;
  auto sprite = eng::Sprite::FromTexture(Paint(kWidth, kHeight, name, at), name);
  sprite->pixelsPerUnit = kWidth / kWallpaperWidth;
  return sprite;
}

}  // namespace

eng::TexturePtr Facade(int columns, int floors) {
  constexpr int kCell = 16;
  const eng::Color wall{0.92f, 0.9f, 0.86f}, window{0.28f, 0.36f, 0.45f}, sill{0.7f, 0.68f, 0.64f};
  return Paint(columns * kCell, floors * kCell, "Facade", [&](int x, int y) {
    const int cx = x % kCell, cy = y % kCell;
    if (cy == 3 && cx >= 3 && cx <= 12) return sill;
    return (cx >= 4 && cx <= 11 && cy >= 4 && cy <= 12) ? window : wall;
  });
}

eng::TexturePtr FloorTiles(eng::Color a, eng::Color b, int tiles) {
  constexpr int kTile = 8;
  return Paint(tiles * kTile, tiles * kTile, "FloorTiles",
               [&](int x, int y) { return ((x / kTile + y / kTile) % 2) ? a : b; });
}

eng::TexturePtr PoleStripes() {
  const eng::Color bands[] = {{0.85f, 0.1f, 0.12f}, eng::Colors::White, {0.1f, 0.25f, 0.75f}, eng::Colors::White};
  return Paint(32, 64, "PoleStripes", [&](int x, int y) { return bands[((x + y) / 8) % 4]; });
}

std::vector<eng::SpritePtr> Wallpapers() {
  const eng::Color cream{0.95f, 0.92f, 0.82f};
  return {
      WallpaperSprite("Stripes", [&](int x, int) { return (x / 8) % 2 ? eng::Color(0.35f, 0.62f, 0.6f) : cream; }),
      WallpaperSprite("Checks",
                      [&](int x, int y) { return ((x / 16 + y / 16) % 2) ? eng::Color(0.7f, 0.35f, 0.3f) : cream; }),
      WallpaperSprite("Dots",
                      [&](int x, int y) {
                        const int dx = x % 16 - 8, dy = y % 16 - 8;
                        return dx * dx + dy * dy < 12 ? eng::Color(0.9f, 0.6f, 0.2f) : eng::Color(0.25f, 0.3f, 0.45f);
                      }),
      WallpaperSprite("Diamonds",
                      [&](int x, int y) {
                        const int dx = std::abs(x % 32 - 16), dy = std::abs(y % 32 - 16);
                        return dx + dy < 10 ? eng::Color(0.55f, 0.4f, 0.7f) : eng::Color(0.88f, 0.86f, 0.9f);
                      }),
  };
}

eng::SpritePtr Disc() {
  constexpr int kSize = 64;
  auto texture = Paint(kSize, kSize, "Disc", [](int x, int y) {
    const float dx = float(x) + 0.5f - kSize / 2.0f, dy = float(y) + 0.5f - kSize / 2.0f;
    const float edge = kSize / 2.0f - std::sqrt(dx * dx + dy * dy);
    return eng::Color(1, 1, 1, std::clamp(edge / 1.5f, 0.0f, 1.0f));
  });
  return eng::Sprite::FromTexture(texture, "Disc");
}

}  // namespace scenes::art
