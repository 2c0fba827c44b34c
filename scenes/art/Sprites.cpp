/*
 * Turns painted textures into sprites for the caller. The wallpapers are built on the first call
 * and shared afterwards; the disc is painted anew on each call.
 */
#include "scenes/art/Sprites.h"

#include <algorithm>
#include <cmath>

#include "scenes/art/Textures.h"

namespace scenes::art {

std::vector<eng::SpritePtr> Wallpapers() {
  // Deterministic and never changed once made, so one set serves every load of the scene.
  static const std::vector<eng::SpritePtr> sprites = [] {
    std::vector<eng::SpritePtr> out;
    for (int k = 0; k < kWallpaperCount; ++k) {
      auto texture = WallpaperTexture(Wallpaper(k));
      auto sprite = eng::Sprite::FromTexture(texture, texture->name());
      // Ties the panel's width in world units to kWallpaperWidth, whatever the texel count.
      sprite->pixelsPerUnit = float(texture->width()) / kWallpaperWidth;
      out.push_back(std::move(sprite));
    }
    return out;
  }();
  return sprites;
}

eng::SpritePtr Disc() {
  constexpr int kSize = 64;
  auto texture = Paint(kSize, kSize, "Disc", [](int x, int y) {
    const float dx = float(x) + 0.5f - kSize / 2.0f, dy = float(y) + 0.5f - kSize / 2.0f;
    // Texels inward from the rim: at x 0, y 32 about 0.5, so alpha is about 0.33.
    const float edge = kSize / 2.0f - std::sqrt(dx * dx + dy * dy);
    return eng::Color(1, 1, 1, std::clamp(edge / 1.5f, 0.0f, 1.0f));
  });
  return eng::Sprite::FromTexture(texture, "Disc");
}

}  // namespace scenes::art
