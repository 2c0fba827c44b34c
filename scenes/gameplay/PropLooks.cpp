/*
 * Builds the looks of the street props and repair items out of boxes, lathed profiles, tubes and
 * drums. Each public function takes a fresh builder over one shared list of material slots, adds
 * coloured parts that name their slot, and returns the built model. Nothing is kept between calls
 * except that list. Several models are sized to go together, such as the cabinet and its door or
 * the bin and its lid, so their measures and origins should be changed in pairs.
 */
#include "scenes/gameplay/PropLooks.h"

#include <cmath>
#include <vector>

#include "engine/render/MeshFactory.h"
#include "scenes/art/Lettering.h"
#include "scenes/art/Materials.h"
#include "scenes/art/Outline.h"
#include "scenes/art/Palette.h"
#include "scenes/art/Shapes.h"

namespace scenes::gameplay::props {

namespace {

using art::Place;
using eng::Color;
using eng::Vec3;
namespace palette = art::palette;

// The values index the list made in Slots, and kCount gives its size. A new slot goes before
// kCount and needs its own entry there, or it stays default-made.
enum Slot { kPaint, kGloss, kMetal, kMatte, kMarker, kCount };

const std::vector<art::ModelBuilder::Slot>& Slots() {
  // Filled once, on the first call, and returned by reference afterwards, so the props draw on the
  // same materials and differ by the colour given to each part.
  static const std::vector<art::ModelBuilder::Slot> shared = [] {
    std::vector<art::ModelBuilder::Slot> s(kCount);
    s[kPaint] = {art::Satin()};
    s[kGloss] = {art::Glossy()};
    s[kMetal] = {art::Chrome(eng::Colors::White)};
    s[kMatte] = {art::Matte()};
    s[kMarker] = {art::Emissive(palette::kSignalGreen, 1.2f)};
    return s;
  }();
  return shared;
}

art::ModelBuilder Builder() { return art::ModelBuilder(Slots()); }

constexpr Color kRed = palette::kAlertRed;
constexpr Color kIron = art::Hex(0x3A3D42);
// Shared by the cabinet and its door so that they match; kGas does the same for the pipe, its
// loose piece and the fittings.
constexpr Color kUtility = art::Shade(palette::kSage, 0.62f);
constexpr Color kGas = art::Shade(palette::kCoinGold, 0.95f);

/// A short cylinder whose axis runs along x (turn 90 about z) or z (turn 90 about x).
eng::MeshPtr Drum(float radius, float length, int sides) { return eng::MeshFactory::Cylinder(radius, length, sides); }

}  // namespace

art::Model Hydrant() {
  art::ModelBuilder b = Builder();
  // Each pair is a radius and a height. The profile starts and ends at radius 0, which closes the
  // base and the dome, and y 0 is the ground.
  b.Add(art::Lathe({{0, 0}, {0.2f, 0}, {0.2f, 0.05f}, {0.17f, 0.07f}, {0.15f, 0.09f}, {0.14f, 0.6f}, {0.17f, 0.62f}, {0.17f, 0.66f},
                    {0.15f, 0.68f}, {0.11f, 0.77f}, {0.05f, 0.82f}, {0, 0.83f}},
                   16),
        eng::Mat4(1), kRed, kGloss);
  b.Add(Drum(0.035f, 0.06f, 5), Place({0, 0.85f, 0}), palette::kChrome, kMetal);
  for (float side : {-1.0f, 1.0f}) {
    // The parts overlap so that no gap shows: the outlet spans 0.13 to 0.23 from the axis,
    // starting inside the barrel of about 0.14, and its cap spans 0.225 to 0.265.
    b.Add(Drum(0.05f, 0.1f, 10), Place({side * 0.18f, 0.48f, 0}, {0, 0, 90}), kRed, kGloss);
    b.Add(Drum(0.06f, 0.04f, 6), Place({side * 0.245f, 0.48f, 0}, {0, 0, 90}), palette::kChrome, kMetal);
    b.Add(art::Tube({{side * 0.25f, 0.44f, 0.02f}, {side * 0.22f, 0.36f, 0.05f}, {side * 0.15f, 0.4f, 0.06f}}, {0.006f}, 4, false),
          eng::Mat4(1), kIron, kPaint);
  }
  b.Add(Drum(0.07f, 0.1f, 12), Place({0, 0.42f, -0.17f}, {90, 0, 0}), kRed, kGloss);
  b.Add(Drum(0.08f, 0.04f, 6), Place({0, 0.42f, -0.235f}, {90, 0, 0}), palette::kChrome, kMetal);
  return b.Build("Hydrant");
}

art::Model Wrench() {
  art::ModelBuilder b = Builder();
  // The origin is in the jaw, not in the middle: the handle runs from z -0.04 back to -0.44, so
  // turning the model about its origin swings the handle around the jaw.
  b.Box({0.035f, 0.015f, 0.4f}, {0, 0, -0.24f}, palette::kChrome, kMetal, 0.006f);
  const std::vector<eng::Vec2> jaw = {{-0.05f, -0.04f}, {0.05f, -0.04f}, {0.065f, 0.02f}, {0.045f, 0.07f}, {0.02f, 0.07f},
                                      {0.02f, 0.03f},   {-0.02f, 0.03f}, {-0.02f, 0.07f}, {-0.045f, 0.07f}, {-0.065f, 0.02f}};
  b.Add(art::Extrude(jaw, 0.018f), Place({0, 0, 0}, {90, 0, 0}), palette::kChrome, kMetal);
  b.Box({0.05f, 0.02f, 0.06f}, {0, 0, -0.46f}, palette::kChrome, kMetal, 0.008f);
  return b.Build("Wrench");
}

art::Model Cabinet() {
  art::ModelBuilder b = Builder();
  b.Span({-0.28f, 0, -0.52f}, {0.25f, 0.1f, 0.52f}, palette::kKerb, kMatte);
  b.Span({-0.18f, 0.1f, -0.42f}, {0.13f, 0.45f, 0.42f}, art::Shade(kUtility, 0.8f), kPaint);
  // The front is at +x. This housing is 1.2 high and 0.9 wide, the same as the panel in
  // CabinetDoor, which covers it when its origin is at the top edge, y 1.65.
  b.Span({-0.195f, 0.45f, -0.45f}, {0.155f, 1.65f, 0.45f}, kUtility, kPaint, 0.01f);
  // The -4 degrees about z lower the roof's front edge, on the door's side.
  b.Box({0.44f, 0.05f, 1.0f}, {-0.02f, 1.68f, 0}, art::Shade(kUtility, 0.85f), kPaint, 0.01f, {0, 0, -4});
  // Louvres on both sides, and the breakers and label strip behind the door.
  for (float side : {-1.0f, 1.0f}) {
    for (int i = 0; i < 5; ++i) {
      const float y = 1.2f + 0.06f * float(i);
      b.Box({0.22f, 0.02f, 0.02f}, {-0.02f, y, side * 0.46f}, art::Shade(kUtility, 0.7f), kPaint, 0, {side * 30.0f, 0, 0});
    }
  }
  // The dark panel reaches x 0.158, just past the housing's front at 0.155, so it is visible and
  // does not share a plane with it. The breakers and the strip then stand out further, to 0.185
  // and 0.162.
  b.Span({0.148f, 0.52f, -0.41f}, {0.158f, 1.58f, 0.41f}, art::Hex(0x2A2D33), kMatte);
  for (int i = 0; i < 6; ++i) {
    b.Box({0.03f, 0.07f, 0.04f}, {0.17f, 1.45f, -0.25f + 0.1f * float(i)}, palette::kTextMuted, kPaint, 0.005f);
  }
  b.Span({0.158f, 1.36f, -0.3f}, {0.162f, 1.39f, 0.3f}, palette::kTrim, kMatte);
  return b.Build("Cabinet");
}

art::Model CabinetDoor() {
  art::ModelBuilder b = Builder();
  // The panel hangs down from the origin, y 0 to -1.2, with the hinge bar along z at the top, so a
  // rotation about z swings the door up like a flap.
  b.Span({-0.012f, -1.2f, -0.45f}, {0.012f, 0, 0.45f}, kUtility, kPaint, 0.006f);
  b.Add(Drum(0.012f, 0.88f, 6), Place({0, -0.01f, 0}, {90, 0, 0}), art::Shade(kUtility, 0.7f), kPaint);
  b.Box({0.03f, 0.12f, 0.03f}, {0.025f, -0.75f, 0.36f}, palette::kChrome, kMetal, 0.008f);
  // A yellow warning triangle with a black bolt, facing the street (+x).
  const eng::Mat4 face = Place({0.016f, -0.42f, 0}, {0, -90, 0});
  // After the turn in face, local -z points to +x. The steps of -0.004 and -0.008 therefore bring
  // the inner triangle and the bolt outwards, each in front of the one before; at equal depth they
  // would flicker.
  b.Add(art::Extrude(art::Circle(0.17f, 3), 0.006f), face * Place({0, 0, 0}, {0, 0, 90}), palette::kWarningAmber, kPaint);
  b.Add(art::Extrude(art::Circle(0.13f, 3), 0.006f), face * Place({0, 0, -0.004f}, {0, 0, 90}), palette::kCoinGold, kPaint);
  const std::vector<eng::Vec2> bolt = {{0.02f, 0.08f}, {-0.035f, -0.005f}, {0.0f, -0.005f},
                                       {-0.02f, -0.08f}, {0.04f, 0.015f}, {0.005f, 0.015f}};
  b.Add(art::Extrude(bolt, 0.006f), face * Place({0, -0.01f, -0.008f}), palette::kLeatherBlack, kPaint);
  return b.Build("CabinetDoor");
}

art::Model Socket(Color color) {
  art::ModelBuilder b = Builder();
  // Three boxes, each smaller and further out than the last: their front faces lie at x 0.01, 0.02
  // and 0.024, so the dark centre stays visible from +x.
  b.Box({0.02f, 0.12f, 0.12f}, {0, 0, 0}, art::Hex(0x2A2D33), kPaint, 0.005f);
  b.Box({0.03f, 0.09f, 0.09f}, {0.005f, 0, 0}, color, kGloss, 0.008f);
  b.Box({0.032f, 0.045f, 0.045f}, {0.008f, 0, 0}, palette::kLeatherBlack, kMatte);
  return b.Build("Socket");
}

art::Model Plug(Color color) {
  art::ModelBuilder b = Builder();
  b.Box({0.07f, 0.06f, 0.06f}, {0.01f, 0, 0}, color, kGloss, 0.015f);
  b.Box({0.03f, 0.035f, 0.035f}, {0.06f, 0, 0}, art::Shade(color, 0.7f), kGloss, 0.008f);
  // The prongs point to -x, opposite to the side the socket faces, and run from -0.06 to -0.02,
  // which sinks them 0.005 into the body.
  for (float z : {-0.012f, 0.012f}) b.Box({0.04f, 0.008f, 0.006f}, {-0.04f, 0, z}, palette::kChrome, kMetal);
  return b.Build("Plug");
}

art::Model ToolCase() {
  art::ModelBuilder b = Builder();
  const Color red = palette::kBarberRed;
  // The base ends at y 0.05 and the lid starts at 0.06, leaving a seam that the two latches bridge
  // from 0.025 to 0.075. Without the handle, the case is centred on the origin.
  b.Box({0.45f, 0.17f, 0.25f}, {0, -0.035f, 0}, red, kGloss, 0.015f);
  b.Box({0.46f, 0.06f, 0.26f}, {0, 0.09f, 0}, art::Shade(red, 0.85f), kGloss, 0.015f);
  b.Add(art::Tube({{-0.09f, 0.12f, 0}, {-0.07f, 0.17f, 0}, {0.07f, 0.17f, 0}, {0.09f, 0.12f, 0}}, {0.012f}, 6), eng::Mat4(1), kIron,
        kPaint);
  for (float x : {-0.15f, 0.15f}) b.Box({0.04f, 0.05f, 0.01f}, {x, 0.05f, -0.13f}, palette::kChrome, kMetal);
  return b.Build("ToolCase");
}

art::Model PipePiece() {
  art::ModelBuilder b = Builder();
  // Turned to lie along x and centred on the origin, the piece is 1.3 long; the inner collars of
  // Pipeline, at -0.725 and 0.725 and 0.05 wide, leave 1.4 between them.
  b.Add(art::Lathe({{0, -0.65f}, {0.11f, -0.65f}, {0.11f, -0.65f}, {0.11f, -0.61f}, {0.11f, -0.61f}, {0.08f, -0.6f}, {0.08f, 0.6f},
                    {0.11f, 0.61f}, {0.11f, 0.61f}, {0.11f, 0.65f}, {0.11f, 0.65f}, {0, 0.65f}},
                   12),
        Place({0, 0, 0}, {0, 0, 90}), kGas, kGloss);
  return b.Build("PipePiece");
}

art::Model Pipeline() {
  art::ModelBuilder b = Builder();
  b.Add(Drum(0.085f, 4.3f, 12), Place({0, 0, 0}, {0, 0, 90}), kGas, kGloss);
  for (float x : {-2.15f, -0.725f, 0.725f, 2.15f}) b.Add(Drum(0.11f, 0.05f, 12), Place({x, 0, 0}, {0, 0, 90}), kGas, kGloss);
  return b.Build("Pipeline");
}

art::Model PipelineFittings() {
  art::ModelBuilder b = Builder();
  // The origin here is on the ground, while Pipeline's lies on the pipe's axis, so the clamps fit
  // when the pipe is placed 0.45 higher than this model. The wall's face is taken to be at z -0.6.
  const float y = 0.45f, wall = -0.6f;
  // The riser from the ground with its red valve wheel.
  b.Span({-2.45f, 0, -0.15f}, {-2.15f, 0.06f, 0.15f}, palette::kKerb, kMatte);
  b.Add(Drum(0.085f, y, 12), Place({-2.3f, y / 2, 0}), kGas, kGloss);
  b.Add(eng::MeshFactory::Sphere(0.1f, 6, 10), Place({-2.3f, y, 0}), kGas, kGloss);
  b.Add(Drum(0.02f, 0.2f, 6), Place({-2.3f, y + 0.15f, 0}), palette::kChrome, kMetal);
  b.Add(eng::MeshFactory::Torus(0.09f, 0.013f, 6, 14), Place({-2.3f, y + 0.26f, 0}), palette::kBarberRed, kGloss);
  // Two crossed bars make the wheel's four spokes; 0.18 is twice the ring's radius, so they end in
  // the rim.
  for (float a : {0.0f, 90.0f}) b.Box({0.18f, 0.012f, 0.012f}, {-2.3f, y + 0.26f, 0}, palette::kBarberRed, kGloss, 0, {0, a, 0});
  // The meter at the other end, its dial towards the street.
  b.Span({2.15f, 0, -0.15f}, {2.45f, 0.8f, 0.15f}, art::Shade(palette::kKerb, 0.9f), kPaint, 0.01f);
  b.Add(art::Extrude(art::Circle(0.07f, 16), 0.01f), Place({2.3f, 0.55f, 0.155f}), palette::kTrim, kPaint);
  b.Box({0.005f, 0.05f, 0.005f}, {2.3f, 0.57f, 0.162f}, palette::kLeatherBlack, kMatte, 0, {0, 0, -30});
  // Clamps to the wall behind, and a GAS plate over the pipe.
  for (float x : {-1.9f, -0.725f, 0.725f, 1.9f}) {
    // The ring's inner radius, 0.095 - 0.012 = 0.083, is slightly under the pipe's 0.085, so the
    // clamp appears to grip it. The arm below runs from the wall to z -0.09, into the ring.
    b.Add(eng::MeshFactory::Torus(0.095f, 0.012f, 5, 12), Place({x, y, 0}, {0, 0, 90}), kIron, kPaint);
    b.Span({x - 0.02f, y - 0.015f, wall}, {x + 0.02f, y + 0.015f, -0.09f}, kIron, kPaint);
  }
  b.Box({0.5f, 0.22f, 0.01f}, {0, 1.15f, wall + 0.01f}, kGas, kPaint, 0.01f);
  b.Add(art::Lettering("GAS", 0.13f, 0.025f, 0.004f), Place({0, 1.15f, wall + 0.018f}, {0, 180, 0}), palette::kLeatherBlack, kPaint);
  return b.Build("PipelineFittings");
}

art::Model Bin() {
  art::ModelBuilder b = Builder();
  const Color green = art::Shade(palette::kSignalGreen, 0.55f);
  // The profile climbs the outside with three ribs, turns over the rim at 0.8 and closes with a
  // flat disc at 0.76. The bin is thus not hollow: its inside is just 0.04 deep.
  b.Add(art::Lathe({{0, 0.01f},  {0.22f, 0},    {0.25f, 0.02f},  {0.25f, 0.15f}, {0.265f, 0.17f}, {0.25f, 0.19f},
                    {0.26f, 0.4f}, {0.275f, 0.42f}, {0.26f, 0.44f}, {0.27f, 0.66f}, {0.285f, 0.68f}, {0.28f, 0.78f},
                    {0.29f, 0.8f}, {0.27f, 0.8f},  {0.27f, 0.76f},  {0, 0.76f}},
                   18, false),
        eng::Mat4(1), green, kGloss);
  for (float side : {-1.0f, 1.0f}) {
    b.Add(art::Tube({{side * 0.27f, 0.58f, -0.06f}, {side * 0.32f, 0.6f, -0.04f}, {side * 0.32f, 0.6f, 0.04f},
                     {side * 0.27f, 0.58f, 0.06f}},
                    {0.012f}, 6),
          eng::Mat4(1), palette::kChrome, kMetal);
  }
  return b.Build("Bin");
}

art::Model BinLid() {
  art::ModelBuilder b = Builder();
  const Color green = art::Shade(palette::kSignalGreen, 0.45f);
  // The origin is at the height of the bin's rim: at y 0.8 the skirt hangs 0.02 below the rim, and
  // its radius of 0.31 clears the rim's 0.29.
  b.Add(art::Lathe({{0.31f, -0.02f}, {0.31f, 0}, {0.26f, 0.035f}, {0.12f, 0.06f}, {0, 0.065f}}, 18), eng::Mat4(1), green, kGloss);
  b.Add(art::Tube({{-0.06f, 0.06f, 0}, {-0.04f, 0.11f, 0}, {0.04f, 0.11f, 0}, {0.06f, 0.06f, 0}}, {0.012f}, 6), eng::Mat4(1),
        palette::kChrome, kMetal);
  return b.Build("BinLid");
}

art::Model BinMarker() {
  art::ModelBuilder b = Builder();
  // An arrow pointing down: the tip is at y -0.13, the head widens to 0.1 at the origin, and the
  // shaft goes up to 0.13. Height above a target must allow for the tip.
  b.Add(art::Lathe({{0, -0.13f}, {0.1f, 0}, {0.1f, 0}, {0.045f, 0}, {0.045f, 0}, {0.045f, 0.13f}, {0.045f, 0.13f}, {0, 0.13f}}, 12),
        eng::Mat4(1), eng::Colors::White, kMarker);
  return b.Build("BinMarker");
}

art::Model GarbageBag() {
  art::ModelBuilder b = Builder();
  // The radius narrows to 0.035 and widens again to 0.06, which gives the tied neck. With the
  // scale of 0.9 the bag stands 0.47 * 0.9 = 0.423 high.
  b.Add(art::Lathe({{0, 0}, {0.16f, 0.02f}, {0.22f, 0.12f}, {0.2f, 0.27f}, {0.1f, 0.35f}, {0.035f, 0.38f}, {0.06f, 0.42f},
                    {0.03f, 0.46f}, {0, 0.47f}},
                   9),
        Place({0, 0, 0}, {0, 0, 0}, {1, 0.9f, 0.85f}), art::Hex(0x222428), kGloss);
  return b.Build("GarbageBag");
}

art::Model GarbageCan() {
  art::ModelBuilder b = Builder();
  // Lifted by 0.034, the can's largest radius, so that it rests on the ground on its side. Body
  // and lid share this matrix and the profile point {0.034, 0.05}, which keeps them joined.
  const eng::Mat4 lying = Place({0, 0.034f, 0}, {90, 25, 0});
  b.Add(art::Lathe({{0, -0.062f}, {0.028f, -0.062f}, {0.033f, -0.05f}, {0.03f, 0.0f}, {0.034f, 0.04f}, {0.034f, 0.05f}}, 10, false),
        lying, palette::kBarberRed, kGloss);
  b.Add(art::Lathe({{0.034f, 0.05f}, {0.026f, 0.062f}, {0, 0.062f}}, 10, false), lying, palette::kChrome, kMetal);
  return b.Build("GarbageCan");
}

art::Model GarbageBox() {
  art::ModelBuilder b = Builder();
  const Color card = art::Shade(palette::kSand, 0.82f);
  b.Span({-0.175f, 0, -0.15f}, {0.175f, 0.25f, 0.15f}, card, kMatte);
  // The tape band is 0.001 larger than the box on its four sides, so it lies over the card and not
  // in the same plane.
  b.Span({-0.176f, 0.1f, -0.151f}, {0.176f, 0.15f, 0.151f}, art::Shade(card, 1.12f), kMatte);
  for (float side : {-1.0f, 1.0f}) {
    // The opposite tilts raise the outer edges: each flap's inner edge comes to about y 0.252 and
    // z 0.143, at the box's top edge, and the outer one to about 0.348 and 0.257.
    b.Box({0.34f, 0.005f, 0.15f}, {0, 0.25f + 0.05f, side * 0.2f}, art::Shade(card, 0.92f), kMatte, 0, {side * -40.0f, 0, 0});
  }
  return b.Build("GarbageBox");
}

}  // namespace scenes::gameplay::props
