#include "scenes/InterfaceArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/ui/Theme.h"
#include "scenes/art/Palette.h"

namespace scenes::art {

namespace {

constexpr int kSize = 128;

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
  const eng::Color gold = palette::kCoinGold, rim = Shade(gold, 0.83f), light = Mix(gold, eng::Colors::White, 0.45f),
                   mark = Shade(gold, 0.76f);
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
    const eng::Color dark = WithAlpha(eng::ui::theme::kVeil, 0.85f);
    eng::Color c = Mix(dark, eng::Colors::White, fill);
    c.a = std::max(fill, outline * dark.a);
    return c;
  });
}

namespace {

/// A point turned by angle radians (counter-clockwise) about the centre.
struct Turned {
  float x, y;
  Turned(float px, float py, float angle)
      : x(px * std::cos(angle) + py * std::sin(angle)), y(-px * std::sin(angle) + py * std::cos(angle)) {}
};

float Box(float x, float y, float cx, float cy, float hx, float hy) {
  const float dx = std::abs(x - cx) - hx, dy = std::abs(y - cy) - hy;
  return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f);
}
float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }
float Ring(float x, float y, float cx, float cy, float r, float half) { return std::abs(Circle(x, y, cx, cy, r)) - half; }
/// A blade from its root (wide) to its tip (narrow).
float Blade(float x, float y, float ax, float ay, float bx, float by, float root, float tip) {
  const float vx = bx - ax, vy = by - ay;
  const float t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
  return std::hypot(x - ax - vx * t, y - ay - vy * t) - (root + (tip - root) * t);
}

/// Signed distance of the pictogram's shape at (x, y) in -1..1 (negative inside).
float Shape(Pictogram which, float x, float y) {
  constexpr float kDiagonal = 0.785398f;  // tools lie at 45 degrees, head to the top right
  switch (which) {
    case Pictogram::Comb: {
      float d = std::max(std::abs(x) - 0.85f, std::abs(y - 0.3f) - 0.16f);
      for (int i = 0; i < 9; ++i) {
        const float tx = -0.76f + 0.19f * float(i);
        d = std::min(d, Segment(x, y, tx, 0.2f, tx, -0.45f) - 0.05f);
      }
      return d;
    }
    case Pictogram::Scissors: {
      const Turned p(x, y, -kDiagonal);
      float d = std::min(Blade(p.x, p.y, 0, 0.02f, -0.15f, 0.94f, 0.13f, 0.03f),
                         Blade(p.x, p.y, 0, 0.02f, 0.15f, 0.94f, 0.13f, 0.03f));
      for (float side : {-1.0f, 1.0f}) {
        d = std::min(d, Segment(p.x, p.y, 0, 0.02f, side * 0.2f, -0.36f) - 0.065f);
        d = std::min(d, Ring(p.x, p.y, side * 0.27f, -0.58f, 0.19f, 0.065f));
      }
      return std::max(d, -Circle(p.x, p.y, 0, 0.06f, 0.045f));  // the pivot's hole
    }
    case Pictogram::Hammer: {
      const Turned p(x, y, -kDiagonal);
      const float handle = Segment(p.x, p.y, 0, -0.9f, 0, 0.4f) - 0.09f;
      const float head = Box(p.x, p.y, 0.05f, 0.56f, 0.42f, 0.14f) - 0.03f;
      const float face = Box(p.x, p.y, 0.42f, 0.56f, 0.1f, 0.2f) - 0.02f;
      // The claw: the head's other end, split and bent down.
      const float claw = std::max(Blade(p.x, p.y, -0.3f, 0.56f, -0.62f, 0.36f, 0.13f, 0.04f),
                                  -Blade(p.x, p.y, -0.36f, 0.5f, -0.66f, 0.34f, 0.035f, 0.01f));
      return std::min({handle, head, face, claw});
    }
    case Pictogram::Wrench: {
      const Turned p(x, y, -kDiagonal);
      const float handle = Segment(p.x, p.y, 0, -0.8f, 0, 0.4f) - 0.11f;
      // An open jaw at the top, a ring at the bottom.
      const float jaw = std::max({Circle(p.x, p.y, 0, 0.66f, 0.34f), -Box(p.x, p.y, 0, 0.98f, 0.13f, 0.32f),
                                  -Circle(p.x, p.y, 0, 0.66f, 0.13f)});
      const float ring = std::max(Circle(p.x, p.y, 0, -0.86f, 0.24f), -Circle(p.x, p.y, 0, -0.86f, 0.11f));
      return std::min({handle, jaw, ring});
    }
    case Pictogram::ShopExtension: {
      // A shop front under a scalloped awning, and a plus badge at the top right.
      float awning = Box(x, y, -0.14f, 0.2f, 0.64f, 0.13f);
      for (int i = 0; i < 6; ++i) awning = std::min(awning, Circle(x, y, -0.673f + 0.213f * float(i), 0.07f, 0.107f));
      const float body = Box(x, y, -0.14f, -0.42f, 0.56f, 0.36f);
      const float door = Box(x, y, -0.42f, -0.5f, 0.14f, 0.28f);
      const float window = Box(x, y, 0.08f, -0.36f, 0.2f, 0.15f);
      const float front = std::min(awning, std::max(body, -std::min(door, window)));
      const float badge = Circle(x, y, 0.56f, 0.56f, 0.3f);
      const float plus = std::min(Box(x, y, 0.56f, 0.56f, 0.17f, 0.05f), Box(x, y, 0.56f, 0.56f, 0.05f, 0.17f));
      return std::min(std::max(front, -(badge - 0.08f)), std::max(badge, -plus));
    }
  }
  return 1;
}

}  // namespace

eng::SpritePtr PictogramSprite(Pictogram which) {
  return Draw("Pictogram", [which](float x, float y) { return eng::Color(1, 1, 1, Cover(Shape(which, x, y))); });
}

eng::SpritePtr PictogramCard(Pictogram which, eng::Color tint) {
  return Draw("PictogramCard", [which, tint](float x, float y) {
    // The card lighter at the top; the pictogram at 70 % with a soft shadow below and right.
    eng::Color c = Mix(tint, Shade(tint, 1.25f), std::clamp(0.5f + 0.5f * y, 0.0f, 1.0f));
    constexpr float kScale = 1 / 0.7f;
    const float shadow = std::clamp(0.5f - (Shape(which, (x - 0.05f) * kScale, (y + 0.07f) * kScale) / kScale) * 12,
                                    0.0f, 1.0f);
    c = Mix(c, Shade(tint, 0.55f), shadow * 0.6f);
    return Mix(c, eng::Colors::White, Cover(Shape(which, x * kScale, y * kScale) / kScale));
  });
}

}  // namespace scenes::art
