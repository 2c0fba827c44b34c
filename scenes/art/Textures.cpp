#include "scenes/art/Textures.h"

#include <algorithm>
#include <cmath>

#include "scenes/art/Noise.h"
#include "scenes/art/Palette.h"

namespace scenes::art {

namespace {

float Smooth(float edge0, float edge1, float x) {
  const float t = eng::Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

eng::Color Grey(float v) { return {eng::Clamp01(v), eng::Clamp01(v), eng::Clamp01(v), 1}; }

eng::Color Scale(eng::Color c, float v) { return Shade(c, v); }

/// A square neutral texture from a brightness per texel, in texture units 0..1 across.
eng::TexturePtr Neutral(std::string name, const std::function<float(eng::Vec2 uv)>& brightness) {
  const float size = float(kTextureSize);
  return Paint(kTextureSize, kTextureSize, std::move(name), [&](int x, int y) {
    return Grey(brightness({(float(x) + 0.5f) / size, (float(y) + 0.5f) / size}));
  });
}

/// Distance from t (0..1 across the texture) to the nearest line of a grid of `cells` across it,
/// in cells: 0 on a line, 0.5 in the middle of a cell.
float GridDistance(float t, int cells) {
  const float f = t * float(cells);
  return std::abs(f - std::round(f));
}

}  // namespace

eng::TexturePtr Paint(int width, int height, std::string name, const std::function<eng::Color(int, int)>& at) {
  auto texture = std::make_shared<eng::Texture>(width, height, std::move(name));
  for (int y = 0; y < texture->height(); ++y) {
    for (int x = 0; x < texture->width(); ++x) texture->SetPixel(x, y, at(x, y));
  }
  return texture;
}

eng::TexturePtr Plaster(uint32_t seed, float contrast) {
  return Neutral("Plaster", [&](eng::Vec2 uv) {
    const float blotch = Fbm(uv * 4.0f, seed, 4, 4) - 0.5f;
    const float grit = Hash(int(uv.x * kTextureSize), int(uv.y * kTextureSize), seed ^ 0xA5u) - 0.5f;
    return 0.94f + contrast * (blotch * 2.0f + grit * 0.6f);
  });
}

eng::TexturePtr Fabric(uint32_t seed, int threads) {
  return Neutral("Fabric", [&](eng::Vec2 uv) {
    const float fx = uv.x * float(threads), fy = uv.y * float(threads);
    const int tx = int(std::floor(fx)), ty = int(std::floor(fy));
    // Plain weave: the warp lies on top where column and row have the same parity.
    const bool warpOnTop = ((tx + ty) & 1) == 0;
    const float across = warpOnTop ? fx - float(tx) : fy - float(ty);
    const float thread = std::sin(across * 3.14159f);  // round across each thread
    const float slub = Fbm({uv.x * 8, uv.y * 8}, seed, 2, 8) - 0.5f;
    return 0.8f + 0.16f * thread + 0.1f * slub + (warpOnTop ? 0.02f : -0.02f);
  });
}

eng::TexturePtr Leather(uint32_t seed) {
  return Neutral("Leather", [&](eng::Vec2 uv) {
    const float pebble = CellDistance(uv * 48.0f, seed, 48);
    const float crease = Smooth(0.0f, 0.03f, std::abs(Fbm(uv * 3.0f, seed + 1, 3, 3) - 0.5f));
    const float tone = Fbm(uv * 5.0f, seed + 2, 2, 5) - 0.5f;
    return 0.86f + 0.08f * pebble + 0.03f * crease + 0.08f * tone;
  });
}

eng::TexturePtr Wood(uint32_t seed, int boards) {
  const int count = std::max(1, boards);
  return Neutral("Wood", [&](eng::Vec2 uv) {
    const int board = int(std::floor(uv.x * float(count)));
    const uint32_t s = seed + uint32_t(board) * 131u;
    // Grain: rings cut lengthways, stretched along v and bent by noise.
    const float bend = Fbm(uv * 2.0f, s, 3, 2) * 9.0f;
    const float rings = uv.x * float(count) * 5.0f + bend + Hash(board, 0, seed) * 5.0f;
    const float grain = 0.5f + 0.5f * std::sin(rings * 6.2831853f);
    const float fibre = Fbm({uv.x * 64, uv.y * 4}, s + 7, 2, 4) - 0.5f;
    const float boardTone = (Hash(board, 1, seed) - 0.5f) * 0.12f;
    float v = 0.9f - 0.14f * grain * grain * grain + 0.12f * fibre + boardTone;
    if (boards > 0) v *= 0.55f + 0.45f * Smooth(0.0f, 0.012f * float(count), GridDistance(uv.x, count));
    return v;
  });
}

eng::TexturePtr Asphalt(uint32_t seed) {
  return Neutral("Asphalt", [&](eng::Vec2 uv) {
    const float patches = Fbm(uv * 3.0f, seed, 3, 3) - 0.5f;
    const float grit = Hash(int(uv.x * kTextureSize), int(uv.y * kTextureSize), seed);
    const float stones = 1 - Smooth(0.08f, 0.2f, CellDistance(uv * 40.0f, seed + 3, 40));
    float v = 0.86f + 0.16f * patches + 0.1f * (grit - 0.5f);
    v += stones * (Hash(int(uv.x * 40), int(uv.y * 40), seed + 5) > 0.6f ? 0.12f : -0.08f);
    return v;
  });
}

eng::TexturePtr Pavement(uint32_t seed, int across) {
  return Neutral("Pavement", [&](eng::Vec2 uv) {
    const int sx = int(std::floor(uv.x * float(across))), sy = int(std::floor(uv.y * float(across)));
    const float joint = Smooth(0.0f, 0.03f, std::min(GridDistance(uv.x, across), GridDistance(uv.y, across)));
    const float slab = (Hash(sx, sy, seed) - 0.5f) * 0.08f;
    const float wear = Fbm(uv * 6.0f, seed + 1, 3, 6) - 0.5f;
    const float grit = Hash(int(uv.x * kTextureSize), int(uv.y * kTextureSize), seed + 2) - 0.5f;
    return (0.92f + slab + 0.08f * wear + 0.05f * grit) * (0.72f + 0.28f * joint);
  });
}

eng::TexturePtr Tiles(eng::Color a, eng::Color b, eng::Color grout, int across, uint32_t seed) {
  across = std::max(2, across + (across & 1));  // even, so that the checkerboard tiles
  const float size = float(kTextureSize);
  return Paint(kTextureSize, kTextureSize, "Tiles", [&](int x, int y) {
    const eng::Vec2 uv{(float(x) + 0.5f) / size, (float(y) + 0.5f) / size};
    const int tx = int(uv.x * float(across)), ty = int(uv.y * float(across));
    const eng::Color face = ((tx + ty) & 1) ? a : b;
    const float line = std::min(GridDistance(uv.x, across), GridDistance(uv.y, across)) * size / float(across);
    const float tileTone = 1 + (Hash(tx, ty, seed) - 0.5f) * 0.06f;
    const float glaze = 1 + (Fbm(uv * 8.0f, seed + 1, 2, 8) - 0.5f) * 0.06f;
    // A bevel of a texel or two where the tile meets the grout: lighter above, darker below.
    const float bevel = Smooth(1.0f, 3.0f, line);
    const eng::Color tile = Scale(face, tileTone * glaze * (0.88f + 0.12f * bevel));
    return eng::Color::Lerp(grout, tile, Smooth(0.8f, 1.6f, line));
  });
}

eng::TexturePtr Brick(eng::Color brick, eng::Color dark, eng::Color mortar, int rows, uint32_t seed) {
  rows = std::max(2, rows + (rows & 1));  // even, so that the bond's offset rows tile
  const int columns = std::max(1, rows * 3 / 8);  // bricks near 3:1 with their mortar
  const float size = float(kTextureSize);
  return Paint(kTextureSize, kTextureSize, "Brick", [&](int x, int y) {
    const eng::Vec2 uv{(float(x) + 0.5f) / size, (float(y) + 0.5f) / size};
    const int row = int(uv.y * float(rows));
    const float shift = (row & 1) ? 0.5f / float(columns) : 0;
    const float u = std::fmod(uv.x + shift, 1.0f);
    const int column = int(u * float(columns));
    const float dx = GridDistance(u, columns) * size / float(columns);
    const float dy = GridDistance(uv.y, rows) * size / float(rows);
    const float edge = std::min(dx, dy);
    const float pick = Hash(column, row, seed);
    const eng::Color face = eng::Color::Lerp(brick, dark, pick * pick);
    const float rough = 1 + (Fbm(uv * 16.0f, seed + 1, 2, 16) - 0.5f) * 0.18f;
    const float chip = CellDistance(uv * 24.0f, seed + 2, 24) < 0.12f ? 0.9f : 1.0f;
    const eng::Color mortarTone = Scale(mortar, 1 + (Hash(x, y, seed + 3) - 0.5f) * 0.08f);
    return eng::Color::Lerp(mortarTone, Scale(face, rough * chip), Smooth(1.2f, 2.4f, edge));
  });
}

eng::TexturePtr PoleStripes() {
  const eng::Color bands[] = {palette::kBarberRed, palette::kTrim, palette::kBarberBlue, palette::kTrim};
  constexpr int kWidth = 64, kHeight = 128, kBand = 16;
  return Paint(kWidth, kHeight, "PoleStripes", [&](int x, int y) {
    // Two turns of the four bands per height of the texture, slanted by one band per band width.
    const float t = float(x + y) + 0.5f;
    const float f = t / float(kBand);
    const int band = int(std::floor(f)) % 4;
    const float into = f - std::floor(f);
    const eng::Color c = eng::Color::Lerp(bands[(band + 3) % 4], bands[band], Smooth(0.0f, 0.12f, into));
    return c;
  });
}

eng::TexturePtr WallpaperTexture(Wallpaper kind) {
  // 128 texels a metre: a 2 x 4 m panel.
  constexpr int kWidth = 256, kHeight = 512;
  const eng::Color cream = palette::kTrim;
  auto paper = [](int x, int y, uint32_t seed) { return 1 + (Fbm({float(x) / 64, float(y) / 64}, seed, 2, 4) - 0.5f) * 0.06f; };
  switch (kind) {
    case Wallpaper::Stripes:
      // Wide sage bands and cream bands, a fine gold line on each edge: 8 repeats a panel.
      return Paint(kWidth, kHeight, "Stripes", [&](int x, int y) {
        const float t = std::fmod((float(x) + 0.5f) / 32.0f, 1.0f);  // one repeat is 32 texels, 25 cm
        const float d = std::abs(t - 0.5f) * 32;                      // texels from the repeat's middle
        eng::Color c = eng::Color::Lerp(palette::kTealPlaster, cream, Smooth(7.5f, 8.5f, d));
        const float pin = std::abs(d - 10.5f);
        c = eng::Color::Lerp(palette::kCoinGold, c, Smooth(0.5f, 1.3f, pin));
        return Shade(c, paper(x, y, 11));
      });
    case Wallpaper::Checks: {
      // Gingham: sand bands across and up, walnut where they cross; 25 cm squares.
      const eng::Color base = cream, stripe = palette::kSand, cross = Shade(palette::kOak, 0.8f);
      return Paint(kWidth, kHeight, "Checks", [&](int x, int y) {
        const float fx = std::fmod((float(x) + 0.5f) / 64.0f, 1.0f), fy = std::fmod((float(y) + 0.5f) / 64.0f, 1.0f);
        // In a band for the second half of each repeat, its edges soft on both sides of the wrap.
        auto band = [](float f) {
          const float d = std::abs(f - 0.75f);
          return 1 - Smooth(0.24f, 0.26f, std::min(d, 1 - d));
        };
        const float inX = band(fx), inY = band(fy);
        const float thread = 1 + 0.04f * std::sin(float(x + y) * 1.5707963f);
        eng::Color c = eng::Color::Lerp(base, stripe, std::max(inX, inY));
        c = eng::Color::Lerp(c, cross, inX * inY);
        return Shade(c, paper(x, y, 12) * thread);
      });
    }
    case Wallpaper::Dots: {
      // Cream dots in staggered rows on deep blue, 16 cm apart.
      const eng::Color ground = Shade(palette::kBarberBlue, 0.8f), dot = cream;
      return Paint(kWidth, kHeight, "Dots", [&](int x, int y) {
        constexpr float kStep = 32;
        const float px = float(x) + 0.5f, py = float(y) + 0.5f;
        const int row = int(std::floor(py / kStep));
        const float sx = std::fmod(px + ((row & 1) ? kStep / 2 : 0), kStep) - kStep / 2;
        const float sy = std::fmod(py, kStep) - kStep / 2;
        const float r = std::sqrt(sx * sx + sy * sy);
        const eng::Color c = eng::Color::Lerp(dot, ground, Smooth(6.0f, 7.0f, r));
        return Shade(c, paper(x, y, 13));
      });
    }
    case Wallpaper::Diamonds: {
      // Harlequin diamonds in two greens, outlined in gold: 32 cm wide, 48 cm high.
      const eng::Color a = palette::kSage, b = Shade(palette::kLeafDark, 1.05f);
      return Paint(kWidth, kHeight, "Diamonds", [&](int x, int y) {
        constexpr float kW = 42.6667f, kH = 64;  // 6 across a panel, 8 up it
        const float px = (float(x) + 0.5f) / kW, py = (float(y) + 0.5f) / kH;
        // In a lattice turned 45 degrees: the diamond's cell and the distance to its edge.
        const float du = px + py, dv = px - py;
        const float cu = std::floor(du), cv = std::floor(dv);
        const float edge = std::min({du - cu, cu + 1 - du, dv - cv, cv + 1 - dv});
        const bool even = (int(cu) + int(cv)) % 2 == 0;
        const eng::Color face = even ? a : b;
        const float lineTexels = edge * kW * 0.7071f;
        const eng::Color c = eng::Color::Lerp(palette::kCoinGold, face, Smooth(0.6f, 1.4f, lineTexels));
        return Shade(c, paper(x, y, 14));
      });
    }
  }
  return Paint(1, 1, "Wallpaper", [&](int, int) { return cream; });
}

}  // namespace scenes::art
