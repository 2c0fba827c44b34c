/*
 * Checks the procedural noise, the textures and the wallpaper sprites by their properties, not
 * against stored images. Noise functions share one loop that tests range, seed and period. Each
 * texture runs as its own parameterized test, which makes it twice, compares the pixels, and uses
 * SeamRatio to judge whether its opposite edges join. Those marked neutral must also be light and
 * close to grey.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "scenes/art/Noise.h"
#include "scenes/art/Palette.h"
#include "scenes/art/Sprites.h"
#include "scenes/art/Textures.h"

namespace {

using namespace scenes::art;

// The common signature of point, seed and period lets one loop drive different noises; lo and hi
// are the inclusive bounds for the results.
struct NoiseCase {
  const char* name;
  std::function<float(eng::Vec2, uint32_t, int)> noise;
  float lo, hi;
};

TEST(NoiseTest, IsSeededBoundedAndRepeatsWithItsPeriod) {
  // Fbm takes one more argument between seed and period, so a lambda fixes it at 4 to fit the
  // signature.
  const NoiseCase cases[] = {
      {"value", ValueNoise, 0, 1},
      {"gradient", GradientNoise, -1, 1},
      {"fbm", [](eng::Vec2 p, uint32_t s, int period) { return Fbm(p, s, 4, period); }, 0, 1},
      {"cells", CellDistance, 0, 1},
  };
  for (const NoiseCase& c : cases) {
    SCOPED_TRACE(c.name);
    int differs = 0;
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 400; ++i) {
      // A 20 by 20 grid from (-3, -4) to about (4.03, 3.79). It covers negative coordinates, where
      // wrapping is easy to get wrong, and steps of 0.37 and 0.41 keep most samples off whole
      // numbers.
      const eng::Vec2 p{float(i % 20) * 0.37f - 3, float(i / 20) * 0.41f - 4};
      const float v = c.noise(p, 7, 5);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
      // Identical input must give the identical float. The shifted points below get a tolerance,
      // because adding the period can round the coordinates.
      EXPECT_EQ(v, c.noise(p, 7, 5));
      EXPECT_NEAR(v, c.noise(p + eng::Vec2(5, 0), 7, 5), 1e-4f);
      // Two periods back in x and three forward in y at once, so repetition has to hold beyond the
      // neighbouring period and in both directions.
      EXPECT_NEAR(v, c.noise(p + eng::Vec2(-10, 15), 7, 5), 1e-4f);
      // The comparison adds 1 or 0, which makes this a count of the samples that the other seed
      // changes.
      differs += std::abs(v - c.noise(p, 8, 5)) > 1e-3f;
    }
    EXPECT_GE(lo, c.lo);
    EXPECT_LE(hi, c.hi);
    // The spread must reach 30 percent of the permitted range: 0.6 for gradient noise, whose range
    // is 2 wide.
    EXPECT_GT(hi - lo, (c.hi - c.lo) * 0.3f);  // not flat
    EXPECT_GT(differs, 300);                   // another seed, another pattern
  }
}

// A plain mean of the channels, without weights for perceived brightness; for the grey textures it
// is used on, the channels are nearly equal anyway.
float Luma(eng::Color c) { return (c.r + c.g + c.b) / 3; }

/// How the step across the texture's wrap (last column to the first, top row to the bottom)
/// compares with the largest step between neighbouring columns (rows) inside it: about 1 or less
/// for a texture that tiles, whatever its pattern; a seam in noise stands far out.
eng::Vec2 SeamRatio(const eng::Texture& t) {
  auto diff = [&](int x0, int y0, int x1, int y1) {
    const eng::Color a = t.GetPixel(x0, y0), b = t.GetPixel(x1, y1);
    return double(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b));
  };
  const int w = t.width(), h = t.height();
  // Summing over the full height lets a seam add up along its length, while a single odd pixel
  // counts for little.
  auto column = [&](int x0, int x1) {
    double sum = 0;
    for (int y = 0; y < h; ++y) sum += diff(x0, y, x1, y);
    return sum;
  };
  auto row = [&](int y0, int y1) {
    double sum = 0;
    for (int x = 0; x < w; ++x) sum += diff(x, y0, x, y1);
    return sum;
  };
  // Starting just above zero avoids 0 / 0: a texture that does not change along an axis then gives
  // a ratio of 0 instead of NaN.
  double widestX = 1e-9, widestY = 1e-9;
  for (int x = 0; x + 1 < w; ++x) widestX = std::max(widestX, column(x, x + 1));
  for (int y = 0; y + 1 < h; ++y) widestY = std::max(widestY, row(y, y + 1));
  // If the largest inner step sums to 50, a wrap step of 50 gives 1, and one of 100 gives 2, which
  // the limit of 1.2 rejects.
  return {float(column(w - 1, 0) / widestX), float(row(h - 1, 0) / widestY)};
}

struct TextureCase {
  std::string name;
  std::function<eng::TexturePtr()> make;
  bool neutral;  // grey-white, tinted where it is drawn
};

class TextureTest : public ::testing::TestWithParam<TextureCase> {};

TEST_P(TextureTest, TilesWithoutASeamAndIsTheSameEveryTime) {
  // Two separate calls, so state carried over from one call to the next would show up as differing
  // pixels.
  const eng::TexturePtr a = GetParam().make(), b = GetParam().make();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Pixels(), b->Pixels());
  // Powers of two, so that the renderer can repeat and mip them.
  EXPECT_EQ(a->width() & (a->width() - 1), 0);
  // A power of two shares no bit with the number below it: 256 & 255 is 0, but 192 & 191 is 128.
  EXPECT_EQ(a->height() & (a->height() - 1), 0);
  const eng::Vec2 seam = SeamRatio(*a);
  EXPECT_LT(seam.x, 1.2f);
  EXPECT_LT(seam.y, 1.2f);
  if (GetParam().neutral) {
    double sum = 0, tint = 0;
    for (int y = 0; y < a->height(); ++y) {
      for (int x = 0; x < a->width(); ++x) {
        const eng::Color c = a->GetPixel(x, y);
        sum += Luma(c);
        // Absolute differences are summed per pixel, so a reddish pixel cannot cancel a bluish
        // one; pure grey adds 0.
        tint += std::abs(c.r - c.b) + std::abs(c.g - c.b);
      }
    }
    const double n = double(a->width()) * a->height();
    EXPECT_GT(sum / n, 0.7);  // keeps most of the colour it is tinted with
    // A mean of exactly 1 would be a blank white texture with no pattern.
    EXPECT_LT(sum / n, 1.0);
    EXPECT_LT(tint / n, 1e-3);
  }
}

// The lambda at the end names each test after its case, so the names must be unique and made of
// characters that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Textures, TextureTest,
    ::testing::Values(TextureCase{"Plaster", [] { return Plaster(1); }, true},
                      TextureCase{"Fabric", [] { return Fabric(2); }, true},
                      TextureCase{"Leather", [] { return Leather(3); }, true},
                      TextureCase{"Wood", [] { return Wood(4, 4); }, true},
                      TextureCase{"SolidWood", [] { return Wood(4, 0); }, true},
                      TextureCase{"Asphalt", [] { return Asphalt(5); }, true},
                      TextureCase{"Pavement", [] { return Pavement(6); }, true},
                      TextureCase{"Tiles",
                                  [] { return Tiles(palette::kTileCream, palette::kTileCharcoal, palette::kKerb, 4, 7); },
                                  false},
                      TextureCase{"Brick",
                                  [] { return Brick(palette::kBrick, palette::kBrickDark, palette::kPlaster, 8, 8); },
                                  false},
                      TextureCase{"PoleStripes", [] { return PoleStripes(); }, false},
                      TextureCase{"Stripes", [] { return WallpaperTexture(Wallpaper::Stripes); }, false},
                      TextureCase{"Checks", [] { return WallpaperTexture(Wallpaper::Checks); }, false},
                      TextureCase{"Dots", [] { return WallpaperTexture(Wallpaper::Dots); }, false},
                      TextureCase{"Diamonds", [] { return WallpaperTexture(Wallpaper::Diamonds); }, false}),
    [](const auto& info) { return info.param.name; });

TEST(WallpapersTest, FourDifferentPanelsOfTheWallpaperSize) {
  const auto sprites = Wallpapers();
  ASSERT_EQ(sprites.size(), size_t(kWallpaperCount));
  for (size_t i = 0; i < sprites.size(); ++i) {
    // Pixels divided by pixels per unit give the size in the world, so the resolution may change
    // as long as both change together.
    EXPECT_NEAR(sprites[i]->width / sprites[i]->pixelsPerUnit, kWallpaperWidth, 1e-4f);
    EXPECT_NEAR(sprites[i]->height / sprites[i]->pixelsPerUnit, kWallpaperHeight, 1e-4f);
    // Taking j below i compares each pair once and never a panel with itself: four panels make six
    // comparisons.
    for (size_t j = 0; j < i; ++j) EXPECT_NE(sprites[i]->texture->Pixels(), sprites[j]->texture->Pixels());
  }
  // This compares the pointers themselves, since an equal copy would have the same pixels.
  EXPECT_EQ(Wallpapers()[0], sprites[0]);  // made once
}

}  // namespace
