#include "scenes/gameplay/CarLooks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/MeshFactory.h"
#include "scenes/art/Lettering.h"
#include "scenes/art/Materials.h"
#include "scenes/art/Outline.h"
#include "scenes/art/Palette.h"
#include "scenes/art/Shapes.h"

namespace scenes::gameplay::cars {

namespace {

using art::Place;
using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace palette = art::palette;

enum Slot { kPaint, kGlass, kTrim, kCount };

const std::vector<art::ModelBuilder::Slot>& Slots() {
  // Every car shares these; their colours are vertex colours. Glass is dark and opaque: a car's
  // inside is never seen, and it saves the blended draw.
  static const std::vector<art::ModelBuilder::Slot> shared = {
      {art::Glossy()}, {art::Glossy(art::Hex(0x2E3C4A))}, {art::Satin()}};
  return shared;
}

constexpr float kPi = 3.14159265f;
constexpr Color kBlack = art::Hex(0x2A2C30);

/// The side outline of the lower body (z forward, y up), with an arch over each wheel at wheelZ.
std::vector<Vec2> BodyOutline(float length, float top, float wheelZ) {
  const float h = length / 2, r = kWheelRadius + 0.09f, bottom = kClearance;
  std::vector<Vec2> p;
  p.push_back({-h + 0.08f, bottom});
  auto arch = [&](float z) {
    for (int i = 0; i <= 6; ++i) {
      const float a = kPi - kPi * float(i) / 6;
      p.push_back({z + r * std::cos(a), std::max(bottom, kWheelRadius + r * std::sin(a))});
    }
  };
  arch(-wheelZ);
  arch(wheelZ);
  p.insert(p.end(), {{h - 0.08f, bottom}, {h, bottom + 0.08f}, {h, top - 0.14f}, {h - 0.1f, top - 0.03f}, {h - 0.35f, top},
                     {-h + 0.2f, top}, {-h, top - 0.08f}, {-h, bottom + 0.08f}});
  return p;
}

/// The outline (z, y) pushed across x, width wide, centred: Extrude works in x, y and pushes along
/// z, and kAlong (a quarter turn about y) lays it along the car.
eng::MeshPtr Across(const std::vector<Vec2>& outline, float width) { return art::Extrude(outline, width); }
const eng::Mat4 kAlong = Place({0, 0, 0}, {0, -90, 0});

}  // namespace

art::Model Body(const CarLook& look) {
  art::ModelBuilder b(Slots());
  const float w = look.body.x, length = look.body.z, top = kClearance + look.body.y;
  const float wheelZ = length / 2 - 0.8f;
  b.Add(Across(BodyOutline(length, top, wheelZ), w), kAlong, look.paint, kPaint);

  // The cabin: glass from the belt to the roof, a windscreen and a rear window leaning in.
  const float roof = top + look.cabin.y, z0 = -look.cabinShift - look.cabin.z / 2, z1 = -look.cabinShift + look.cabin.z / 2;
  const std::vector<Vec2> glass = {{z0 - 0.3f, top}, {z1 + 0.45f, top}, {z1, roof - 0.02f}, {z0, roof - 0.02f}};
  b.Add(Across(glass, w - 0.16f), kAlong, eng::Colors::White, kGlass);
  b.Add(Across({{z0 - 0.02f, roof - 0.04f}, {z1 + 0.03f, roof - 0.04f}, {z1 - 0.02f, roof}, {z0 + 0.02f, roof}}, w - 0.14f), kAlong,
        look.paint, kPaint);
  b.Box({w - 0.15f, look.cabin.y - 0.06f, 0.09f}, {0, top + (look.cabin.y - 0.04f) / 2, -look.cabinShift}, look.paint, kPaint);
  // Lights, bumpers, grille, plates and mirrors.
  const float front = length / 2, lightY = top - 0.16f;
  for (float side : {-1.0f, 1.0f}) {
    b.Box({0.34f, 0.13f, 0.03f}, {side * (w / 2 - 0.28f), lightY, front}, palette::kTrim, kTrim);
    b.Box({0.3f, 0.11f, 0.03f}, {side * (w / 2 - 0.26f), lightY, -front}, palette::kAlertRed, kTrim);
    b.Box({0.05f, 0.1f, 0.14f}, {side * (w / 2 - 0.02f), top + 0.12f, z1 + 0.3f}, look.paint, kPaint);
  }
  for (float end : {-1.0f, 1.0f}) {
    b.Box({w + 0.02f, 0.14f, 0.12f}, {0, kClearance + 0.1f, end * (front - 0.02f)}, kBlack, kTrim);
    b.Box({0.38f, 0.1f, 0.02f}, {0, kClearance + 0.27f, end * (front + 0.005f)}, palette::kTrim, kTrim);
  }
  b.Box({w * 0.45f, 0.12f, 0.02f}, {0, lightY, front + 0.002f}, kBlack, kTrim);
  if (look.taxi) {
    const Vec3 sign{0, roof + 0.1f, -look.cabinShift};
    b.Box({0.5f, 0.18f, 0.2f}, sign, palette::kTrim, kTrim);
    for (float side : {-1.0f, 1.0f}) {
      b.Add(art::Lettering("TAXI", 0.1f, 0.02f, 0), Place(sign + Vec3(side * 0.251f, 0, 0), {0, side * -90.0f, 0}),
            palette::kLeatherBlack, kTrim);
    }
  }
  return b.Build(look.name);
}

art::Model Wheel() {
  art::ModelBuilder b(Slots());
  const float r = kWheelRadius;
  b.Add(art::Lathe({{0.2f, -0.12f}, {r - 0.04f, -0.12f}, {r, -0.08f}, {r, 0.08f}, {r - 0.04f, 0.12f}, {0.2f, 0.12f}}, 10, false),
        eng::Mat4(1), kBlack, kTrim);
  for (float side : {-1.0f, 1.0f}) {
    const eng::Mat4 face = Place({0, side * 0.11f, 0}, {side < 0 ? 180.0f : 0, 0, 0});
    b.Add(art::Lathe({{0.2f, 0}, {0.12f, 0.015f}, {0, 0.025f}}, 10, false), face, palette::kChrome, kTrim);
    for (int k = 0; k < 4; ++k) {
      const float a = 2 * kPi * float(k) / 4;
      b.Add(art::RoundedBox({0.03f, 0.02f, 0.03f}, 0), face * Place({0.1f * std::cos(a), 0.02f, 0.1f * std::sin(a)}), kBlack,
            kTrim);
    }
  }
  return b.Build("Wheel");
}

}  // namespace scenes::gameplay::cars
