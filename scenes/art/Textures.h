#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

// Textures made from noise and patterns. Every one tiles (its right edge runs on into its left, its
// top into its bottom) and comes out the same for the same inputs. The neutral ones (grey-white
// with the detail of a material) take their colour from the material or the vertex colours they
// are drawn with, so that one texture serves every colour of a material.
namespace scenes::art {

/// The side of a material texture, in pixels: large enough up close, small enough for the software renderer.
inline constexpr int kTextureSize = 256;

/// A width x height texture with each pixel from at(x, y) (row 0 at the bottom).
eng::TexturePtr Paint(int width, int height, std::string name, const std::function<eng::Color(int x, int y)>& at);

/// Neutral: low-contrast blotches round white (about ±contrast), for plaster, paint and other matte surfaces.
eng::TexturePtr Plaster(uint32_t seed, float contrast = 0.06f);
/// Neutral: a fine over-and-under weave of threads, `threads` of them across.
eng::TexturePtr Fabric(uint32_t seed, int threads = 64);
/// Neutral: fine pebbled grain with a few soft creases.
eng::TexturePtr Leather(uint32_t seed);
/// Neutral: wood grain running along v, in `boards` boards across u (0 for one solid piece).
eng::TexturePtr Wood(uint32_t seed, int boards = 4);
/// Neutral: asphalt, dark and light grit on a mottled ground.
eng::TexturePtr Asphalt(uint32_t seed);
/// Neutral: square paving slabs, `across` per side, with darker joints and worn corners.
eng::TexturePtr Pavement(uint32_t seed, int across = 4);
/// A checkerboard of square floor tiles in a and b, `across` per side, with grout lines.
eng::TexturePtr Tiles(eng::Color a, eng::Color b, eng::Color grout, int across, uint32_t seed);
/// Bricks in running bond, `rows` courses high, each brick between brick and dark, in mortar.
eng::TexturePtr Brick(eng::Color brick, eng::Color dark, eng::Color mortar, int rows, uint32_t seed);
/// The slanted red, white and blue bands of a barber pole, for u round it and v up it.
eng::TexturePtr PoleStripes();

/// The shop's wallpapers, in store order.
enum class Wallpaper { Stripes, Checks, Dots, Diamonds };
inline constexpr int kWallpaperCount = 4;
/// The wallpaper's pattern for a panel kWallpaperWidth x kWallpaperHeight metres (wide panels
/// side by side continue it).
eng::TexturePtr WallpaperTexture(Wallpaper kind);
inline constexpr float kWallpaperWidth = 2;
inline constexpr float kWallpaperHeight = 4;

}  // namespace scenes::art
