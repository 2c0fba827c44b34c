#include "scenes/barbershop/FurnitureLooks.h"

#include <cmath>
#include <vector>

#include "engine/render/MeshFactory.h"
#include "scenes/art/Materials.h"
#include "scenes/art/Outline.h"
#include "scenes/art/Palette.h"
#include "scenes/art/Shapes.h"
#include "scenes/art/Textures.h"

namespace scenes::barbershop {

namespace {

using art::Place;
using eng::Color;
using eng::Vec3;
namespace palette = art::palette;

/// The materials every piece shares, by slot; their colours come from the vertex colours.
enum Slot { kLeather, kFabric, kChrome, kWood, kPainted, kMirror, kDark, kSlotCount };

const std::vector<art::ModelBuilder::Slot>& Slots() {
  // Textured slots carry their texture at a fixed scale: leather grain and weave fine, wood along the part.
  static const std::vector<art::ModelBuilder::Slot> shared = [] {
    std::vector<art::ModelBuilder::Slot> m(kSlotCount);
    m[kLeather] = {art::Satin(eng::Colors::White, art::Leather(21)), 1.5f};
    m[kFabric] = {art::Matte(eng::Colors::White, art::Fabric(22)), 2};
    m[kChrome] = {art::Chrome(eng::Colors::White)};
    m[kWood] = {art::Satin(eng::Colors::White, art::Wood(23, 0)), 1.5f};
    m[kPainted] = {art::Satin(eng::Colors::White, art::Plaster(24, 0.03f)), 1.5f};
    m[kMirror] = {art::Mirror()};
    m[kDark] = {art::Satin(eng::Colors::White)};
    return m;
  }();
  return shared;
}

/// Builds one piece, part by part, each part in its slot's sub-mesh and painted its colour.
class Piece {
 public:
  /// A box with rounded edges.
  void Box(Vec3 size, float radius, Vec3 at, Color color, Slot slot, Vec3 euler = {0, 0, 0}, int segments = 1) {
    model.Box(size, at, color, slot, radius, euler, segments);
  }
  /// A round tube through the points.
  void Rod(const std::vector<Vec3>& path, float radius, Color color, Slot slot) {
    Add(art::Tube(path, {radius}, 8), eng::Mat4(1), color, slot);
  }
  /// A lathe standing at `at` (its profile's y = 0 on at).
  void Turned(const std::vector<art::ProfilePoint>& profile, int sides, Vec3 at, Color color, Slot slot,
              Vec3 euler = {0, 0, 0}) {
    Add(art::Lathe(profile, sides), Place(at, euler), color, slot);
  }
  void Add(const eng::MeshPtr& part, const eng::Mat4& where, Color color, Slot slot) {
    model.Add(part, where, color, slot);
  }
  art::Model Done(const char* name) const { return model.Build(name); }

 private:
  art::ModelBuilder model{Slots()};
};

/// A pair of x positions, left and right of the middle.
constexpr float kSides[] = {-1, 1};

// Chairs: a chrome pump column on a round (or square) foot, a leather seat at kSeatTop, a back
// leaning back, a headrest behind the seated head, armrests on chrome posts and a footrest.
struct ChairStyle {
  const char* name;
  Color leather, metal;
  bool modern;
};
constexpr ChairStyle kChairs[] = {
    {"ChairClassic", palette::kLeatherRed, palette::kChrome, false},
    {"ChairModern", palette::kLeatherBlack, art::Shade(palette::kChrome, 0.6f), true},
};

art::Model Chair(const ChairStyle& s) {
  Piece p;
  const Color rubber = palette::kLeatherBlack;
  if (s.modern) {
    p.Box({0.56f, 0.05f, 0.56f}, 0.02f, {0, 0.025f, 0}, s.metal, kChrome);
    p.Box({0.13f, 0.27f, 0.13f}, 0.02f, {0, 0.185f, 0}, s.metal, kChrome);
  } else {
    p.Turned({{0, 0}, {0.3f, 0}, {0.3f, 0}, {0.3f, 0.022f}, {0.28f, 0.042f}, {0.18f, 0.062f}, {0.1f, 0.08f},
              {0.075f, 0.1f}, {0.075f, 0.1f}, {0, 0.1f}},
             24, {0, 0, 0}, s.metal, kChrome);
    // The pump's bellows, then its column.
    p.Turned({{0.078f, 0.1f}, {0.09f, 0.125f}, {0.078f, 0.15f}, {0.09f, 0.175f}, {0.078f, 0.2f}}, 14, {0, 0, 0}, rubber,
             kDark);
    p.Add(eng::MeshFactory::Cylinder(0.06f, 0.13f, 14), Place({0, 0.26f, 0}), s.metal, kChrome);
  }
  // The pump's pedal.
  p.Rod({{0.05f, 0.16f, 0.04f}, {0.16f, 0.1f, 0.12f}, {0.24f, 0.07f, 0.17f}}, 0.012f, s.metal, kChrome);
  p.Box({0.09f, 0.02f, 0.06f}, 0.008f, {0.26f, 0.065f, 0.19f}, rubber, kDark, {0, -35, 0});
  // Seat plate and cushion.
  p.Box({0.5f, 0.03f, 0.5f}, 0.01f, {0, 0.335f, 0}, s.metal, kChrome);
  p.Box({0.56f, kSeatTop - 0.35f, 0.56f}, 0.045f, {0, (kSeatTop + 0.35f) / 2, 0.01f}, s.leather, kLeather, {0, 0, 0}, 2);
  // Back, leaning back, on a metal shell.
  const Vec3 tilt{-8, 0, 0};
  p.Box({0.52f, 0.62f, 0.11f}, 0.045f, {0, 0.78f, -0.27f}, s.leather, kLeather, tilt, 2);
  p.Box({0.46f, 0.58f, 0.03f}, 0.012f, {0, 0.77f, -0.34f}, s.metal, kChrome, tilt);
  // Headrest on its stem, behind the seated head.
  p.Rod({{0, 1.0f, -0.37f}, {0, 1.14f, -0.34f}, {0, 1.25f, -0.3f}}, 0.014f, s.metal, kChrome);
  p.Box({s.modern ? 0.32f : 0.28f, 0.13f, 0.09f}, 0.04f, {0, 1.26f, -0.26f}, s.leather, kLeather, {-5, 0, 0}, 2);
  // Armrests on two posts a side.
  for (float side : kSides) {
    const float x = side * 0.32f;
    for (float z : {-0.14f, 0.14f}) p.Rod({{x * 0.9f, 0.35f, z}, {x, 0.5f, z}, {x, 0.61f, z + 0.02f}}, 0.014f, s.metal, kChrome);
    p.Box({0.08f, 0.05f, 0.46f}, 0.022f, {x, 0.635f, 0.01f}, s.leather, kLeather);
  }
  // Footrest on a bar from the seat's front.
  p.Rod({{0, 0.34f, 0.24f}, {0, 0.2f, 0.36f}, {0, 0.12f, 0.42f}}, 0.018f, s.metal, kChrome);
  p.Box({0.38f, 0.025f, 0.17f}, 0.01f, {0, 0.11f, 0.46f}, s.metal, kChrome);
  for (float z : {0.42f, 0.5f}) p.Box({0.34f, 0.012f, 0.025f}, 0.005f, {0, 0.127f, z}, rubber, kDark);
  return p.Done(s.name);
}

// Dressing tables: a cabinet with drawers at desk height, a tall framed mirror behind it, and the
// barber's things on its top.
struct TableStyle {
  const char* name;
  Color body, top;
  bool roundMirror;
};
constexpr TableStyle kTables[] = {
    {"DressingTableWood", palette::kWalnut, palette::kOak, false},
    {"DressingTableWhite", palette::kTrim, palette::kOak, true},
};

void Things(Piece& p) {
  // A blue jar of disinfectant with combs in it, a bottle of tonic, a spray and a tub of wax.
  p.Turned({{0, 0}, {0.05f, 0}, {0.055f, 0.02f}, {0.055f, 0.17f}, {0.05f, 0.18f}, {0, 0.18f}}, 14, {-0.38f, 0.79f, 0.05f},
           art::Shade(palette::kBarberBlue, 1.2f), kPainted);
  p.Turned({{0.058f, 0.17f}, {0.058f, 0.2f}, {0, 0.2f}}, 14, {-0.38f, 0.79f, 0.05f}, palette::kChrome, kChrome);
  for (float x : {-0.02f, 0.0f, 0.02f}) {
    p.Box({0.012f, 0.14f, 0.04f}, 0.004f, {-0.38f + x, 0.95f, 0.05f + x}, palette::kLeatherBlack, kDark, {0, 0, x * 300});
  }
  p.Turned({{0, 0}, {0.035f, 0}, {0.035f, 0.12f}, {0.012f, 0.16f}, {0.012f, 0.19f}, {0, 0.19f}}, 12, {0.3f, 0.79f, 0.02f},
           art::Shade(palette::kWarningAmber, 0.75f), kPainted);
  p.Turned({{0, 0}, {0.03f, 0}, {0.03f, 0.13f}, {0.01f, 0.15f}, {0.01f, 0.17f}, {0, 0.17f}}, 12, {0.4f, 0.79f, 0.08f},
           palette::kTrim, kPainted);
  p.Box({0.03f, 0.02f, 0.02f}, 0.004f, {0.4f, 0.965f, 0.095f}, palette::kLeatherBlack, kDark);
  p.Turned({{0, 0}, {0.045f, 0}, {0.045f, 0.05f}, {0, 0.05f}}, 14, {0.15f, 0.79f, 0.1f}, palette::kBarberRed, kPainted);
}

art::Model Table(const TableStyle& s) {
  Piece p;
  const Slot body = s.roundMirror ? kPainted : kWood;
  const Color shade = art::Shade(s.body, 0.82f);
  p.Box({1.14f, 0.06f, 0.4f}, 0.01f, {0, 0.03f, -0.01f}, palette::kLeatherBlack, kDark);
  p.Box({1.2f, 0.69f, 0.44f}, 0.02f, {0, 0.405f, 0}, s.body, body);
  p.Box({1.26f, 0.04f, 0.5f}, 0.015f, {0, 0.77f, 0.01f}, s.top, kWood);
  // Two drawers over two doors, each with a knob.
  for (float side : kSides) {
    const float x = side * 0.29f;
    p.Box({0.54f, 0.17f, 0.02f}, 0.008f, {x, 0.63f, 0.225f}, shade, body);
    p.Box({0.54f, 0.4f, 0.02f}, 0.008f, {x, 0.3f, 0.225f}, shade, body);
    p.Add(eng::MeshFactory::Sphere(0.018f, 6, 8), Place({x, 0.63f, 0.245f}), palette::kChrome, kChrome);
    p.Add(eng::MeshFactory::Sphere(0.018f, 6, 8), Place({x - side * 0.2f, 0.4f, 0.245f}), palette::kChrome, kChrome);
  }
  Things(p);
  if (s.roundMirror) {
    const Vec3 at{0, 1.42f, -0.19f};
    p.Add(eng::MeshFactory::Torus(0.46f, 0.035f, 8, 40), Place(at, {90, 0, 0}), palette::kChrome, kChrome);
    p.Add(art::Extrude(art::Circle(0.45f, 40), 0.02f), Place(at), eng::Colors::White, kMirror);
    p.Box({0.06f, 0.1f, 0.04f}, 0.01f, {0, 0.91f, -0.19f}, palette::kChrome, kChrome);
  } else {
    p.Box({1.0f, 1.16f, 0.05f}, 0.02f, {0, 1.43f, -0.2f}, s.body, kWood);
    p.Box({0.9f, 1.06f, 0.01f}, 0.0f, {0, 1.43f, -0.17f}, eng::Colors::White, kMirror);
    p.Box({1.08f, 0.07f, 0.09f}, 0.02f, {0, 2.03f, -0.19f}, shade, kWood);
  }
  return p.Done(s.name);
}

// Couches: a frame with rolled arms on turned feet, a cushion per seat with its top at kSeatTop
// and a back cushion behind each.
struct CouchStyle {
  const char* name;
  Color cover;
  Slot slot;
  int seats;
};
constexpr CouchStyle kCouches[] = {
    {"CouchTwoSeat", art::Shade(palette::kTealPlaster, 0.72f), kFabric, 2},
    {"CouchThreeSeat", art::Shade(palette::kOak, 0.78f), kLeather, 3},
};

art::Model Couch(const CouchStyle& s) {
  Piece p;
  const float length = kCouchSeatWidth * float(s.seats) + 0.2f;
  const Color frame = art::Shade(s.cover, 0.85f);
  p.Box({length - 0.04f, 0.22f, 0.6f}, 0.04f, {0, 0.2f, -0.05f}, frame, s.slot);
  p.Box({length, 0.52f, 0.16f}, 0.06f, {0, 0.55f, -0.28f}, frame, s.slot, {0, 0, 0}, 2);
  for (int i = 0; i < s.seats; ++i) {
    const float x = (float(i) - float(s.seats - 1) / 2) * kCouchSeatWidth;
    p.Box({kCouchSeatWidth - 0.02f, kSeatTop - 0.3f, 0.54f}, 0.05f, {x, (kSeatTop + 0.3f) / 2, 0.0f}, s.cover, s.slot,
          {0, 0, 0}, 2);
    p.Box({kCouchSeatWidth - 0.06f, 0.36f, 0.13f}, 0.06f, {x, 0.64f, -0.17f}, s.cover, s.slot, {-10, 0, 0}, 2);
    if (s.slot == kLeather) {
      // Buttoned back cushions.
      for (int b = 0; b < 6; ++b) {
        const Vec3 at{x + (float(b % 3) - 1) * 0.18f, 0.58f + float(b / 3) * 0.13f, -0.1f - float(b / 3) * 0.024f};
        p.Add(eng::MeshFactory::Sphere(0.012f, 4, 6), Place(at), art::Shade(s.cover, 0.6f), kDark);
      }
    }
  }
  for (float side : kSides) {
    p.Box({0.17f, 0.36f, 0.62f}, 0.075f, {side * (length / 2 - 0.085f), 0.48f, -0.05f}, s.cover, s.slot, {0, 0, 0}, 2);
    for (float z : {-0.31f, 0.2f}) {
      p.Turned({{0, 0}, {0.022f, 0}, {0.03f, 0.09f}, {0, 0.09f}}, 8, {side * (length / 2 - 0.1f), 0, z}, palette::kWalnut,
               kWood);
    }
  }
  return p.Done(s.name);
}

}  // namespace

int DesignCount(FurnitureType type) {
  switch (type) {
    case FurnitureType::Chair: return int(std::size(kChairs));
    case FurnitureType::DressingTable: return int(std::size(kTables));
    case FurnitureType::Couch: return int(std::size(kCouches));
    default: return 0;
  }
}

const char* DesignName(FurnitureType type, int design) {
  if (design < 0 || design >= DesignCount(type)) return "";
  switch (type) {
    case FurnitureType::Chair: return kChairs[design].name;
    case FurnitureType::DressingTable: return kTables[design].name;
    case FurnitureType::Couch: return kCouches[design].name;
    default: return "";
  }
}

int CouchSeats(int design) {
  return design >= 0 && design < DesignCount(FurnitureType::Couch) ? kCouches[design].seats : 0;
}

art::Model FurnitureLook(FurnitureType type, int design) {
  if (design < 0 || design >= DesignCount(type)) return {std::make_shared<eng::Mesh>(), {}};
  switch (type) {
    case FurnitureType::Chair: return Chair(kChairs[design]);
    case FurnitureType::DressingTable: return Table(kTables[design]);
    case FurnitureType::Couch: return Couch(kCouches[design]);
    default: return {std::make_shared<eng::Mesh>(), {}};
  }
}

}  // namespace scenes::barbershop
