#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

// Pictures made in code for the gameplay scene, so it needs no image files.
namespace scenes::art {

/// A wall with a grid of windows (columns across, floors up), for every face of a building box.
eng::TexturePtr Facade(int columns, int floors);
/// Square floor tiles in two colours, tiles × tiles of them.
eng::TexturePtr FloorTiles(eng::Color a, eng::Color b, int tiles);
/// Slanted red, white and blue bands of a barber pole.
eng::TexturePtr PoleStripes();
/// The shop's wallpapers, in store order: stripes, checks, dots, diamonds. Each is
/// kWallpaperWidth x kWallpaperHeight world units when a sprite renderer shows it.
std::vector<eng::SpritePtr> Wallpapers();
inline constexpr float kWallpaperWidth = 8;
inline constexpr float kWallpaperHeight = 4;
/// A white disc with a soft rim, for round icons and buttons (tint it with the image colour).
eng::SpritePtr Disc();

}  // namespace scenes::art
