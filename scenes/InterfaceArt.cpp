#include "scenes/InterfaceArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/ui/Theme.h"

namespace scenes::art {

namespace {

constexpr int kSize = 96;

/// A square texture whose pixels the function gives from their centre in -1..1 (y up).
eng::SpritePtr Draw(const std::string& name, const std::function<eng::Color(float x, float y)>& pixel) {
  auto texture = std::make_shared<eng::Texture>(kSize, kSize, name);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      texture->SetPixel(x, y, pixel((float(x) + 0.5f) / kSize * 2 - 1, (float(y) + 0.5f) / kSize * 2 - 1));
    }
  }
  return eng::Sprite::FromTexture(texture, name);
}

/// Coverage of a shape whose signed distance (negative inside, in -1..1 units) is d: one pixel of smoothing.
float Cover(float d) { return std::clamp(0.5f - d * kSize / 2.0f, 0.0f, 1.0f); }

eng::Color Mix(eng::Color a, eng::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

/// Distance from p to the segment a..b.
float Segment(float px, float py, float ax, float ay, float bx, float by) {
  const float vx = bx - ax, vy = by - ay;
  const float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
  return std::hypot(px - ax - vx * t, py - ay - vy * t);
}

}  // namespace

eng::SpritePtr Coin() {
  using eng::ui::theme::Hex;
  const eng::Color gold = Hex(0xF2B632), rim = Hex(0xC98A1B), light = Hex(0xFFE08A), mark = Hex(0xB8791A);
  return Draw("Coin", [=](float x, float y) {
    const float r = std::hypot(x, y);
    const float outer = Cover(r - 0.96f);
    if (outer <= 0) return eng::Color(0, 0, 0, 0);
    // Lit from the top left: lighter there, darker at the bottom right.
    const float shade = std::clamp(0.5f + 0.35f * (y - x), 0.0f, 1.0f);
    eng::Color c = Mix(gold, light, shade * 0.6f);
    c = Mix(c, rim, Cover(0.8f - r));  // the rim ring
    // The embossed mark: a vertical bar with two serifs, like a stamped letter.
    const float d = std::min(std::max(std::abs(x) - 0.09f, std::abs(y) - 0.42f),
                             std::max(std::abs(x) - 0.26f, std::abs(std::abs(y) - 0.36f) - 0.07f));
    c = Mix(c, mark, Cover(d) * 0.85f);
    // Its lit edge, one step up and left.
    const float lit = std::min(std::max(std::abs(x + 0.03f) - 0.09f, std::abs(y - 0.03f) - 0.42f),
                               std::max(std::abs(x + 0.03f) - 0.26f, std::abs(std::abs(y - 0.03f) - 0.36f) - 0.07f));
    c = Mix(c, light, Cover(lit) * (1 - Cover(d)) * 0.7f);
    c.a = outer;
    return c;
  });
}

eng::SpritePtr Arrow() {
  return Draw("Arrow", [](float x, float y) {
    // A chevron head pointing right, with a short shaft.
    const float head = std::max({x - 0.85f, -0.55f * x + std::abs(y) - 0.38f, -x - 0.15f});
    const float shaft = std::max(std::abs(y) - 0.18f, std::abs(x + 0.35f) - 0.45f);
    const float d = std::min(head, shaft);
    const float fill = Cover(d);
    const float outline = Cover(d - 0.09f);
    const eng::Color dark{0.08f, 0.09f, 0.12f, 0.85f};
    eng::Color c = Mix(dark, eng::Colors::White, fill);
    c.a = std::max(fill, outline * dark.a);
    return c;
  });
}

eng::SpritePtr Comb() {
  return Draw("Comb", [](float x, float y) {
    const float spine = std::max(std::abs(x) - 0.85f, std::abs(y - 0.3f) - 0.16f);
    float teeth = 1;
    for (int i = 0; i < 9; ++i) {
      const float tx = -0.76f + 0.19f * float(i);
      teeth = std::min(teeth, Segment(x, y, tx, 0.2f, tx, -0.45f) - 0.05f);
    }
    const float a = Cover(std::min(spine, teeth));
    return eng::Color(1, 1, 1, a);
  });
}

}  // namespace scenes::art
