#pragma once
#include <vector>

#include "engine/render/Texture.h"

// Sprites made in code, so the game needs no image files.
namespace scenes::art {

/// The shop's wallpapers as sprites, in store order (stripes, checks, dots, diamonds): each is a
/// panel of kWallpaperWidth x kWallpaperHeight world units when a sprite renderer shows it, and
/// panels side by side continue the pattern. Made once; every call gives the same sprites.
std::vector<eng::SpritePtr> Wallpapers();
/// A white disc with a soft rim, for round icons and buttons (tint it with the image colour).
eng::SpritePtr Disc();

}  // namespace scenes::art
