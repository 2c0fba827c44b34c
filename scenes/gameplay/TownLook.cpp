#include "scenes/gameplay/TownLook.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/render/MeshFactory.h"
#include "scenes/art/Lettering.h"
#include "scenes/art/Materials.h"
#include "scenes/art/Noise.h"
#include "scenes/art/Outline.h"
#include "scenes/art/Palette.h"
#include "scenes/art/Shapes.h"
#include "scenes/art/Textures.h"

namespace scenes::gameplay::town {

namespace {

using art::Place;
using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace palette = art::palette;

// Few materials, so that a block is few draws: everything of one colour per part is kPaint, painted
// by its vertex colours (trim, frames, leaves, awnings, iron).
enum Slot { kPlaster, kBrick, kPaint, kWindow, kPavement, kAsphalt, kDecal, kCount };

eng::TexturePtr WindowAtlas();

const std::vector<art::ModelBuilder::Slot>& Slots() {
  static const std::vector<art::ModelBuilder::Slot> shared = [] {
    std::vector<art::ModelBuilder::Slot> s(kCount);
    s[kPlaster] = {art::Matte(eng::Colors::White, art::Plaster(41)), 0.5f};
    // The shop's brick, so that the street reads as one town.
    s[kBrick] = {art::Matte(eng::Colors::White, art::Brick(palette::kBrick, palette::kBrickDark,
                                                           art::Shade(palette::kPlaster, 0.92f), 8, 32)),
                 1.2f};
    s[kPaint] = {art::Matte()};
    s[kWindow] = {art::Glossy(eng::Colors::White, WindowAtlas())};
    s[kPavement] = {art::Matte(eng::Colors::White, art::Pavement(42, 4)), 0.5f};
    s[kAsphalt] = {art::Matte(eng::Colors::White, art::Asphalt(44)), 0.25f};
    s[kDecal] = {art::AsDecal(art::Matte())};
    return s;
  }();
  return shared;
}

/// A repeatable pick in [0, 1) for the k-th choice of a seed.
float Pick(uint32_t seed, int k) { return art::Hash(int(seed), k, 0x70776E); }
template <class T, size_t N>
const T& PickOf(const T (&list)[N], uint32_t seed, int k) {
  return list[std::min(N - 1, size_t(Pick(seed, k) * float(N)))];
}

/// Signed distance to a rectangle (negative inside), in texels.
float Rect(Vec2 p, Vec2 lo, Vec2 hi) {
  const Vec2 c = (lo + hi) * 0.5f, h = (hi - lo) * 0.5f;
  const Vec2 q = glm::abs(p - c) - h;
  return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f);
}

/// Windows seen from the street, four to a texture: 0 plain glass, 1 curtains, 2 blinds, 3 a shop's display.
eng::TexturePtr WindowAtlas() {
  return art::Paint(256, 256, "WindowAtlas", [](int x, int y) {
    const int cell = (x / 128) + 2 * (y / 128);
    const Vec2 p{float(x % 128) + 0.5f, float(y % 128) + 0.5f};
    auto over = [](Color under, Color top, float distance) { return Color::Lerp(top, under, eng::Clamp01(distance + 0.5f)); };
    // Glass: the sky above reflected dark below, and a slanted sheen.
    const float up = p.y / 128;
    Color c = Color::Lerp(art::Hex(0x34495E), art::Hex(0x8FB2D4), up * up);
    const float sheen = std::abs(p.x * 0.8f + p.y - 110) < 9 ? 0.12f : 0;
    c = art::Shade(c, 1 + sheen);
    if (cell == 1) {
      for (float side : {0.0f, 1.0f}) {
        const float edge = side > 0 ? 128 - 34 + 6 * std::sin(p.y * 0.15f) : 34 + 6 * std::sin(p.y * 0.15f);
        const float d = side > 0 ? edge - p.x : p.x - edge;
        const Color drape = art::Shade(palette::kSand, 0.95f + 0.08f * std::sin(p.x * 0.7f));
        c = over(c, drape, d);
      }
    } else if (cell == 2) {
      const float blind = 128 - p.y - 50;
      const Color slat = art::Shade(palette::kTrim, std::fmod(p.y, 6.0f) < 1.2f ? 0.8f : 0.97f);
      c = over(c, slat, blind);
    } else if (cell == 3) {
      // A lit shop inside: warm back wall, two shelves of goods, a counter.
      c = Color::Lerp(art::Hex(0xD9B98C), art::Hex(0xF3D9B0), up);
      const Color goods[] = {palette::kBarberRed, palette::kBarberBlue, palette::kSignalGreen, palette::kCoinGold,
                             palette::kTrim, palette::kWarningAmber};
      for (float shelf : {52.0f, 92.0f}) {
        c = over(c, palette::kWalnut, Rect(p, {8, shelf - 3}, {120, shelf}));
        for (int g = 0; g < 9; ++g) {
          const float gx = 12 + 12.0f * float(g), gh = 10 + float((g * 7) % 5) * 3;
          c = over(c, goods[(g + int(shelf)) % 6], Rect(p, {gx, shelf}, {gx + 8, shelf + gh}));
        }
      }
      c = over(c, art::Shade(palette::kWalnut, 0.8f), Rect(p, {0, 0}, {128, 24}));
      c = Color::Lerp(c, art::Hex(0x8FB2D4), 0.18f + sheen);
    }
    // The frame's cross bars (cells 0 to 2).
    if (cell != 3) {
      const float bar = std::min(std::abs(p.x - 64), std::abs(p.y - 78)) - 3;
      c = over(c, palette::kTrim, bar);
    }
    // A dark rim, where the frame meets the glass.
    const float rim = std::min({p.x, p.y, 128 - p.x, 128 - p.y}) - 3;
    return over(c, art::Hex(0x2A2D33), rim);
  });
}

/// A plane of a facade: origin at its bottom-left corner as seen from the front, right along it,
/// out away from the building.
struct Face {
  Vec3 origin, right, out;
  float width;
  /// Where a point (u along, y up, d out) of the face lies, turned so that x runs along it, y up and -z out.
  eng::Mat4 At(float u, float y, float d) const {
    eng::Mat4 m(1);
    m[0] = eng::Vec4(right, 0);
    m[1] = eng::Vec4(0, 1, 0, 0);
    m[2] = eng::Vec4(-out, 0);
    m[3] = eng::Vec4(origin + right * u + Vec3(0, y, 0) + out * d, 1);
    return m;
  }
};

Face MakeFace(Vec3 middle, Vec3 out, float width) {
  const Vec3 right = glm::cross(out, Vec3(0, 1, 0));
  return {middle - right * (width / 2), right, out, width};
}

const eng::MeshPtr& UnitBox() {
  static const eng::MeshPtr box = eng::MeshFactory::Box({1, 1, 1});
  return box;
}

const eng::MeshPtr& UnitQuad() {
  static const eng::MeshPtr quad = eng::MeshFactory::Quad({1, 1});
  return quad;
}

/// A unit box without its back and ends: the top, front (-z) and bottom of a ledge along x, which is
/// all a ledge on a wall shows (half the triangles of a box).
const eng::MeshPtr& UnitLedge() {
  static const eng::MeshPtr ledge = [] {
    auto box = eng::MeshFactory::Box({1, 1, 1});
    std::vector<uint32_t> kept;
    const auto& tris = box->GetTriangles(0);
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
      const Vec3 n = box->normals[tris[i]];
      if (n.y > 0.5f || n.y < -0.5f || n.z < -0.5f) kept.insert(kept.end(), {tris[i], tris[i + 1], tris[i + 2]});
    }
    box->SetTriangles(std::move(kept), 0);
    return box;
  }();
  return ledge;
}

/// A ledge on a face from (u0, y0) to (u1, y1), d0 to d1 out from it.
void Ledge(art::ModelBuilder& b, const Face& f, float u0, float u1, float y0, float y1, float d0, float d1, Color c) {
  b.Add(UnitLedge(), f.At((u0 + u1) / 2, (y0 + y1) / 2, (d0 + d1) / 2) * glm::scale(eng::Mat4(1), Vec3(u1 - u0, y1 - y0, d1 - d0)),
        c, kPaint);
}

/// A unit quad facing -z whose uv covers one cell of the window atlas.
eng::MeshPtr AtlasQuad(int cell) {
  auto quad = eng::MeshFactory::Quad({1, 1});
  const Vec2 corner{float(cell % 2) * 0.5f, float(cell / 2) * 0.5f};
  for (Vec2& uv : quad->uv) uv = corner + uv * 0.5f;
  return quad;
}

/// A faceted unit ball for leaves: seven sides round, closed at its poles without slivers.
const eng::MeshPtr& Blob() {
  static const eng::MeshPtr blob = art::Lathe({{0, -1}, {0.8f, -0.6f}, {1, 0.05f}, {0.7f, 0.7f}, {0, 1}}, 7);
  return blob;
}

/// A box on a face from (u0, y0) to (u1, y1), d0 to d1 out from it.
/// Sharp-edged: the town is seen from metres away, and a bevel would multiply its triangles.
void Panel(art::ModelBuilder& b, const Face& f, float u0, float u1, float y0, float y1, float d0, float d1, Color c, int slot) {
  b.Add(UnitBox(), f.At((u0 + u1) / 2, (y0 + y1) / 2, (d0 + d1) / 2) * glm::scale(eng::Mat4(1), Vec3(u1 - u0, y1 - y0, d1 - d0)),
        c, slot);
}

/// A flat rectangle on a face, facing out at d (seen from the street only, so one side suffices).
void Plate(art::ModelBuilder& b, const Face& f, float u0, float u1, float y0, float y1, float d, Color c, int slot) {
  b.Add(UnitQuad(), f.At((u0 + u1) / 2, (y0 + y1) / 2, d) * glm::scale(eng::Mat4(1), Vec3(u1 - u0, y1 - y0, 1)), c, slot);
}

/// A window pane of the atlas (cell 0..3) on a face, facing out at d.
void Pane(art::ModelBuilder& b, const Face& f, float u0, float u1, float y0, float y1, float d, int cell) {
  static const eng::MeshPtr cells[4] = {AtlasQuad(0), AtlasQuad(1), AtlasQuad(2), AtlasQuad(3)};
  b.Add(cells[std::clamp(cell, 0, 3)], f.At((u0 + u1) / 2, (y0 + y1) / 2, d) * glm::scale(eng::Mat4(1), Vec3(u1 - u0, y1 - y0, 1)),
        eng::Colors::White, kWindow);
}

/// Flat painted letters on a face, centred at (u, y), at most maxWidth wide.
void Letters(art::ModelBuilder& b, const Face& f, const std::string& text, float u, float y, float height, float maxWidth,
             float d, Color c) {
  const float stroke = height * 0.17f;
  const float width = art::LetteringWidth(text, height, stroke);
  const float scale = width > maxWidth ? maxWidth / width : 1;
  b.Add(art::Lettering(text, height * scale, stroke * scale, 0), f.At(u, y, d), c, kDecal);
}

/// A striped awning on a face over u0..u1, its top at y, reaching out and down.
void Awning(art::ModelBuilder& b, const Face& f, float u0, float u1, float y, Color stripe, Color other) {
  const float drop = 0.4f, reach = 0.9f, valance = 0.18f;
  const float slope = glm::degrees(std::atan2(drop, reach)), length = std::hypot(drop, reach);
  const int strips = std::max(2, int(std::lround((u1 - u0) / 0.36f)));
  const float w = (u1 - u0) / float(strips);
  const eng::Mat4 tilt = glm::mat4_cast(eng::Euler(-slope, 0, 0));
  for (int i = 0; i < strips; ++i) {
    const float u = u0 + (float(i) + 0.5f) * w;
    const Color c = (i % 2) ? other : stripe;
    // The top and the valance's front: what the street sees (from under it, the wall's sign is what one looks at).
    b.Add(UnitQuad(), f.At(u, y - drop / 2, reach / 2) * tilt * glm::mat4_cast(eng::Euler(90, 0, 0)) *
                          glm::scale(eng::Mat4(1), Vec3(w, length, 1)),
          c, kPaint);
    b.Add(UnitQuad(), f.At(u, y - drop - valance / 2, reach) * glm::scale(eng::Mat4(1), Vec3(w, valance, 1)), c, kPaint);
  }
}

/// What a building's style picks from its seed.
struct Style {
  int wallSlot;
  Color wall, trim, frame, accent;
  bool flowers, shutters;
};

Style StyleOf(uint32_t seed) {
  const Color plasters[] = {palette::kPlaster, palette::kSand, palette::kSage, palette::kTealPlaster,
                            art::Shade(palette::kSand, 1.08f), art::Shade(palette::kBrick, 1.25f)};
  const Color frames[] = {palette::kTrim, art::Shade(palette::kLeafDark, 0.8f), palette::kWalnut,
                          art::Shade(palette::kBarberBlue, 0.8f)};
  const Color accents[] = {palette::kBarberBlue, art::Shade(palette::kSignalGreen, 0.7f), palette::kWarningAmber,
                           palette::kBarberRed, art::Shade(palette::kTealPlaster, 0.7f), palette::kWalnut};
  Style s;
  const bool brick = Pick(seed, 0) < 0.4f;
  s.wallSlot = brick ? kBrick : kPlaster;
  s.wall = brick ? eng::Colors::White : PickOf(plasters, seed, 1);
  s.trim = Pick(seed, 2) < 0.6f ? palette::kTrim : art::Shade(palette::kPlaster, 1.05f);
  s.frame = PickOf(frames, seed, 3);
  s.accent = PickOf(accents, seed, 4);
  s.flowers = Pick(seed, 5) < 0.35f;
  s.shutters = !brick && Pick(seed, 6) < 0.4f;
  return s;
}

constexpr Color kIron = art::Shade(palette::kLeafDark, 0.45f);
constexpr Color kDark = art::Hex(0x2A2D33);

/// A window with its frame, sill and head, its bottom at y, centred at u.
void Window(art::ModelBuilder& b, const Face& f, const Style& s, float u, float y, float w, float h, int cell, bool detailed,
            bool flowers) {
  Pane(b, f, u - w / 2, u + w / 2, y, y + h, 0.03f, cell);
  if (!detailed) return;
  // The frame: a plate round the pane (the pane's own dark rim reads as its inner edge).
  Plate(b, f, u - w / 2 - 0.08f, u + w / 2 + 0.08f, y - 0.08f, y + h + 0.08f, 0.02f, s.frame, kPaint);
  Ledge(b, f, u - w / 2 - 0.13f, u + w / 2 + 0.13f, y - 0.16f, y - 0.08f, 0, 0.13f, s.trim);
  if (s.wallSlot == kBrick) Ledge(b, f, u - w / 2 - 0.12f, u + w / 2 + 0.12f, y + h + 0.08f, y + h + 0.22f, 0, 0.06f, s.trim);
  if (s.shutters) {
    for (float side : {-1.0f, 1.0f}) {
      const float inner = u + side * (w / 2 + 0.1f), outer = u + side * (w / 2 + 0.1f + w * 0.45f);
      Plate(b, f, std::min(inner, outer), std::max(inner, outer), y - 0.05f, y + h + 0.05f, 0.02f, s.frame, kPaint);
    }
  }
  if (flowers) {
    Panel(b, f, u - w / 2, u + w / 2, y - 0.36f, y - 0.16f, 0.02f, 0.24f, s.accent, kPaint);
    b.Add(eng::MeshFactory::Sphere(0.5f, 4, 6), f.At(u, y - 0.12f, 0.13f) * glm::scale(eng::Mat4(1), Vec3(w, 0.2f, 0.22f)),
          palette::kLeaf, kPaint);
  }
}

/// A street door with its frame, glazed top, canopy and step, centred at u.
void Door(art::ModelBuilder& b, const Face& f, const Style& s, float u) {
  Panel(b, f, u - 0.62f, u + 0.62f, 0, 2.42f, 0, 0.06f, s.trim, kPaint);
  Panel(b, f, u - 0.5f, u + 0.5f, 0, 2.3f, 0.06f, 0.08f, s.accent, kPaint);
  Pane(b, f, u - 0.36f, u + 0.36f, 1.45f, 2.15f, 0.082f, 0);
  Panel(b, f, u - 0.8f, u + 0.8f, 2.5f, 2.6f, 0, 0.55f, s.trim, kPaint);
  Panel(b, f, u - 0.7f, u + 0.7f, 0, 0.12f, 0, 0.35f, art::Shade(palette::kKerb, 1.1f), kPavement);
  b.Add(eng::MeshFactory::Sphere(0.035f, 4, 6), f.At(u + 0.38f, 1.1f, 0.11f), palette::kCoinGold, kPaint);
}

/// A shop on the ground floor: pilasters, the sign with the shop's name, a display window with its
/// stall riser, a glazed door, and perhaps an awning.
void Shopfront(art::ModelBuilder& b, const Face& f, const Style& s, float storey, const std::string& name, uint32_t seed) {
  const float w = f.width, top = storey - 0.1f;
  for (float u : {0.0f, w - 0.32f}) Panel(b, f, u, u + 0.32f, 0, top, 0, 0.1f, s.accent, kPaint);
  Panel(b, f, 0.32f, w - 0.32f, top - 0.8f, top, 0, 0.1f, s.accent, kPaint);
  Panel(b, f, 0.4f, w - 0.4f, top - 0.74f, top - 0.06f, 0.1f, 0.11f, art::Shade(s.accent, 0.7f), kPaint);
  Letters(b, f, name, w / 2, top - 0.4f, 0.4f, w - 1.2f, 0.11f, palette::kTrim);
  const float doorU = w - 1.35f, windowEnd = doorU - 0.7f;
  Panel(b, f, 0.32f, windowEnd, 0, 0.55f, 0, 0.09f, art::Shade(s.accent, 0.75f), kPaint);
  Panel(b, f, 0.32f, windowEnd, 0.55f, top - 0.8f, 0, 0.05f, s.frame, kPaint);
  Pane(b, f, 0.42f, windowEnd - 0.1f, 0.6f, top - 0.88f, 0.052f, 3);
  Panel(b, f, 0.32f, windowEnd, 0.52f, 0.6f, 0, 0.14f, s.trim, kPaint);
  Panel(b, f, windowEnd, w - 0.32f, 0, top - 0.8f, 0, 0.05f, s.frame, kPaint);
  Panel(b, f, doorU - 0.5f, doorU + 0.5f, 0, top - 0.95f, 0.05f, 0.07f, art::Shade(s.frame, 0.8f), kPaint);
  Pane(b, f, doorU - 0.4f, doorU + 0.4f, 0.9f, top - 1.05f, 0.072f, 0);
  if (Pick(seed, 9) < 0.65f) Awning(b, f, 0.4f, windowEnd, top - 0.82f, s.accent, palette::kTrim);
}

/// The face's windows floor by floor, its bands, its door or shop, and its cornice.
void Facade(art::ModelBuilder& b, const Face& f, const Style& s, float height, FaceDetail detail, const std::string* shop,
            uint32_t seed) {
  const bool street = detail != FaceDetail::Alley, near = detail == FaceDetail::Street;
  const float usable = height - 0.6f;
  const int floors = std::max(2, int(std::lround(usable / 3.1f)));
  const float storey = usable / float(floors);
  const int columns = std::max(1, int((f.width - 0.8f) / 2.8f));
  const float spacing = f.width / float(columns);
  const float w = std::min(1.3f, spacing * 0.5f), h = std::min(1.7f, storey * 0.56f);
  // A plinth, bands between the floors, a cornice and the parapet's coping.
  Ledge(b, f, 0, f.width, 0, 0.45f, 0, 0.04f, art::Shade(s.wallSlot == kBrick ? palette::kBrickDark : s.wall, 0.8f));
  for (int k = 1; k < floors && near; ++k) {
    if (k == 1 && shop) continue;
    Ledge(b, f, -0.02f, f.width + 0.02f, storey * float(k) - 0.06f, storey * float(k) + 0.06f, 0, 0.06f, s.trim);
  }
  Panel(b, f, -0.12f, f.width + 0.12f, usable, usable + 0.16f, 0, 0.24f, s.trim, kPaint);
  Ledge(b, f, -0.06f, f.width + 0.06f, usable + 0.16f, usable + 0.26f, 0, 0.13f, s.trim);
  Ledge(b, f, -0.05f, f.width + 0.05f, height, height + 0.08f, -0.25f, 0.06f, s.trim);

  const int doorColumn = near && !shop ? int(Pick(seed, 11) * float(columns)) : -1;
  // Faces onto the alleys are plain side walls.
  for (int floor = 0; floor < floors && street; ++floor) {
    if (floor == 0 && shop) continue;
    for (int c = 0; c < columns; ++c) {
      const float u = spacing * (float(c) + 0.5f);
      if (floor == 0 && c == doorColumn) {
        Door(b, f, s, u);
        continue;
      }
      const int cell = int(Pick(seed, 20 + floor * 16 + c) * 2.99f);
      Window(b, f, s, u, storey * float(floor) + storey * 0.3f, w, h, cell, near, near && s.flowers && floor == 1);
    }
  }
  if (shop) Shopfront(b, f, s, storey, *shop, seed);
}

}  // namespace

FacePlace PlaceOnFace(const BuildingSpec& spec, int face, float along, float out, float base) {
  const Vec2 lo = spec.min, hi = spec.max, mid = (lo + hi) * 0.5f;
  const Vec3 outs[] = {{-1, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}};
  const Vec3 middles[] = {{lo.x, base, mid.y}, {hi.x, base, mid.y}, {mid.x, base, lo.y}, {mid.x, base, hi.y}};
  const float widths[] = {hi.y - lo.y, hi.y - lo.y, hi.x - lo.x, hi.x - lo.x};
  const int i = std::clamp(face, 0, 3);
  const Face f = MakeFace(middles[i], outs[i], widths[i]);
  return {f.origin + f.right * (along * f.width) + f.out * out, {f.out.x, f.out.z}};
}

TownArt::TownArt() : model(Slots()), casters(Slots()) {}

void TownArt::Building(const BuildingSpec& spec, float base) {
  const Style s = StyleOf(spec.seed);
  const Vec2 lo = spec.min, hi = spec.max, mid = (lo + hi) * 0.5f;
  model.Span({lo.x, base, lo.y}, {hi.x, base + spec.height, hi.y}, s.wall, s.wallSlot);
  const struct {
    Vec3 middle, out;
    float width;
  } faces[] = {{{lo.x, base, mid.y}, {-1, 0, 0}, hi.y - lo.y},
               {{hi.x, base, mid.y}, {1, 0, 0}, hi.y - lo.y},
               {{mid.x, base, lo.y}, {0, 0, -1}, hi.x - lo.x},
               {{mid.x, base, hi.y}, {0, 0, 1}, hi.x - lo.x}};
  for (int i = 0; i < 4; ++i) {
    const Face f = MakeFace(faces[i].middle, faces[i].out, faces[i].width);
    const bool shops = i == spec.shopFace && !spec.shopName.empty() && spec.faces[i] == FaceDetail::Street;
    Facade(model, f, s, spec.height, spec.faces[i], shops ? &spec.shopName : nullptr, spec.seed * 4 + uint32_t(i));
  }
  // A chimney and a roof hatch break the skyline.
  const Vec3 chimney{eng::Lerp(lo.x + 0.8f, hi.x - 0.8f, Pick(spec.seed, 30)), base + spec.height,
                     eng::Lerp(lo.y + 0.8f, hi.y - 0.8f, Pick(spec.seed, 31))};
  for (art::ModelBuilder* b : {&model, &casters}) {
    b->Box({0.6f, 1.4f, 0.6f}, chimney + Vec3(0, 0.7f, 0), eng::Colors::White, kBrick);
    b->Box({0.75f, 0.12f, 0.75f}, chimney + Vec3(0, 1.4f, 0), s.trim, kPaint);
    b->Box({1.6f, 0.9f, 1.2f}, {mid.x, base + spec.height + 0.45f, mid.y}, art::Shade(s.wall, 0.85f), s.wallSlot);
  }
  casters.Span({lo.x, base, lo.y}, {hi.x, base + spec.height, hi.y}, s.wall, s.wallSlot);
}

void TownArt::Backdrop(Vec3 origin, Vec3 out, float width, float height, uint32_t seed) {
  const Style s = StyleOf(seed);
  const Vec3 right = glm::cross(out, Vec3(0, 1, 0));
  const Face f{origin, right, out, width};
  for (art::ModelBuilder* b : {&model, &casters}) Panel(*b, f, 0, width, 0, height, -0.6f, 0, s.wall, s.wallSlot);
  Facade(model, f, s, height, FaceDetail::Far, nullptr, seed);
}

/// The parts of the rectangle lo..hi that none of the holes cover, as rectangles: the plane cut on the
/// grid of every hole's edges, cells merged along x.
std::vector<std::pair<Vec2, Vec2>> Uncovered(Vec2 lo, Vec2 hi, const std::vector<std::pair<Vec2, Vec2>>& holes) {
  std::vector<float> xs{lo.x, hi.x}, zs{lo.y, hi.y};
  for (const auto& [a, b] : holes) {
    xs.insert(xs.end(), {std::clamp(a.x, lo.x, hi.x), std::clamp(b.x, lo.x, hi.x)});
    zs.insert(zs.end(), {std::clamp(a.y, lo.y, hi.y), std::clamp(b.y, lo.y, hi.y)});
  }
  std::sort(xs.begin(), xs.end());
  std::sort(zs.begin(), zs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  zs.erase(std::unique(zs.begin(), zs.end()), zs.end());
  std::vector<std::pair<Vec2, Vec2>> out;
  for (size_t j = 0; j + 1 < zs.size(); ++j) {
    for (size_t i = 0; i + 1 < xs.size();) {
      auto open = [&](size_t k) {
        const Vec2 c{(xs[k] + xs[k + 1]) / 2, (zs[j] + zs[j + 1]) / 2};
        for (const auto& [a, b] : holes) {
          if (c.x > a.x && c.x < b.x && c.y > a.y && c.y < b.y) return false;
        }
        return true;
      };
      if (!open(i)) {
        ++i;
        continue;
      }
      size_t end = i + 1;
      while (end + 1 < xs.size() && open(end)) ++end;
      out.push_back({{xs[i], zs[j]}, {xs[end], zs[j + 1]}});
      i = end;
    }
  }
  return out;
}

/// Flat rectangles facing up at height y, in the slot.
void Ground(art::ModelBuilder& b, const std::vector<std::pair<Vec2, Vec2>>& parts, float y, Color c, int slot) {
  for (const auto& [lo, hi] : parts) {
    const Vec2 size = hi - lo, mid = (lo + hi) * 0.5f;
    b.Add(eng::MeshFactory::Plane(size), Place({mid.x, y, mid.y}), c, slot);
  }
}

void TownArt::Sidewalk(float size, float height, const std::vector<std::pair<Vec2, Vec2>>& covered) {
  const float kerb = 0.25f, inner = size / 2 - kerb;
  Ground(model, Uncovered({-inner, -inner}, {inner, inner}, covered), height, palette::kPavement, kPavement);
  const float h = size / 2;
  const Color stone = palette::kKerb;
  model.Span({-h, 0, -h}, {h, height + 0.012f, -h + kerb}, stone, kPavement);
  model.Span({-h, 0, h - kerb}, {h, height + 0.012f, h}, stone, kPavement);
  model.Span({-h, 0, -h + kerb}, {-h + kerb, height + 0.012f, h - kerb}, stone, kPavement);
  model.Span({h - kerb, 0, -h + kerb}, {h, height + 0.012f, h - kerb}, stone, kPavement);
}

void TownArt::Lamp(Vec3 at, Vec2 towards) {
  towards = eng::Normalize(towards);
  for (art::ModelBuilder* b : {&model, &casters}) {
    b->Add(
        art::Lathe({{0.14f, 0}, {0.11f, 0.12f}, {0.1f, 0.42f}, {0.05f, 0.6f}, {0.05f, 4.0f}, {0.07f, 4.06f}, {0, 4.2f}},
                   6, false),
        Place(at), kIron, kPaint);
    std::vector<Vec3> arm;
    for (int i = 0; i <= 4; ++i) {
      const float t = float(i) / 4;
      arm.push_back(at + Vec3(towards.x * t, 0, towards.y * t) * 1.1f +
                    Vec3(0, 3.85f + 0.45f * std::sin(t * 1.5707963f), 0));
    }
    b->Add(art::Tube(arm, {0.04f, 0.03f}, 4, false), eng::Mat4(1), kIron, kPaint);
    const Vec3 head = arm.back() + Vec3(0, -0.04f, 0);
    b->Add(art::Lathe({{0.26f, -0.12f}, {0.16f, -0.02f}, {0, 0.07f}}, 6, false), Place(head), kIron, kPaint);
    b->Add(art::Lathe({{0, -0.14f}, {0.22f, -0.12f}}, 6, false), Place(head), palette::kSun, kPaint);
  }
}

void TownArt::Tree(Vec3 at, uint32_t seed) {
  model.Span(at + Vec3(-0.55f, -0.001f, -0.55f), at + Vec3(0.55f, 0.012f, 0.55f), kIron, kPaint);
  model.Add(UnitQuad(), Place(at + Vec3(0, 0.014f, 0), {90, 0, 0}, {0.96f, 0.96f, 1}), art::Shade(palette::kTrunk, 0.7f),
            kPaint);
  for (art::ModelBuilder* b : {&model, &casters}) {
    const float lean = (Pick(seed, 1) - 0.5f) * 0.3f;
    b->Add(art::Tube({at, at + Vec3(lean * 0.3f, 1.2f, 0), at + Vec3(lean, 2.4f, lean * 0.5f)}, {0.15f, 0.12f, 0.08f},
                     5, false),
           eng::Mat4(1), palette::kTrunk, kPaint);
    const Vec3 crown = at + Vec3(lean, 3.2f + Pick(seed, 2) * 0.5f, lean * 0.5f);
    // Two leafy blobs, a big one and a smaller one beside and above it: few triangles, a clear shape.
    const float turn = 360.0f * Pick(seed, 3);
    const Color leaf = Color::Lerp(palette::kLeafDark, palette::kLeaf, Pick(seed, 30));
    b->Add(Blob(), Place(crown, {0, turn, 0}, Vec3(1.45f, 1.15f, 1.35f)), leaf, kPaint);
    const Vec3 side = Place({0, 0, 0}, {0, turn, 0}) * eng::Vec4(0.75f, 0.55f, 0.2f, 0);
    b->Add(Blob(), Place(crown + side, {0, turn + 30, 0}, Vec3(0.95f, 0.8f, 0.9f)),
           Color::Lerp(leaf, palette::kLeaf, 0.5f), kPaint);
  }
}

void TownArt::Bench(Vec3 at, Vec2 facing) {
  for (art::ModelBuilder* b : {&model, &casters}) {
    const float yaw = glm::degrees(std::atan2(facing.x, facing.y));
    const eng::Mat4 frame = Place(at, {0, yaw, 0});
    auto part = [&](Vec3 size, Vec3 centre, Color c, Vec3 euler = {0, 0, 0}) {
      b->Add(UnitBox(), frame * Place(centre, euler, size), c, kPaint);
    };
    const Color wood = art::Shade(palette::kOak, 0.9f);
    for (int i = 0; i < 3; ++i) part({1.7f, 0.035f, 0.12f}, {0, 0.44f, -0.14f + 0.14f * float(i)}, wood);
    for (int i = 0; i < 2; ++i)
      part({1.7f, 0.11f, 0.03f}, {0, 0.6f + 0.15f * float(i), -0.25f - 0.03f * float(i)}, wood, {-12, 0, 0});
    for (float x : {-0.7f, 0.7f}) {
      part({0.05f, 0.44f, 0.05f}, {x, 0.22f, 0.14f}, kIron);
      part({0.05f, 0.86f, 0.05f}, {x, 0.43f, -0.22f}, kIron, {-8, 0, 0});
      part({0.05f, 0.04f, 0.46f}, {x, 0.4f, -0.04f}, kIron);
      part({0.06f, 0.04f, 0.4f}, {x, 0.66f, 0.0f}, kIron);
    }
  }
}

void TownArt::Verge(Vec3 from, Vec3 to, float width) {
  const Vec3 along = eng::Normalize(to - from), across = glm::cross(Vec3(0, 1, 0), along);
  const float length = glm::length(to - from);
  const Vec3 centre = (from + to) * 0.5f;
  const float yaw = glm::degrees(std::atan2(along.x, along.z));
  model.Add(eng::MeshFactory::Plane({width - 0.25f, length}), Place(centre + across * (width / 2 - 0.125f), {0, yaw, 0}),
            palette::kPavement, kPavement);
  model.Add(eng::MeshFactory::Plane({0.25f, length}), Place(centre + across * (width - 0.125f), {0, yaw, 0}), palette::kKerb,
            kPavement);
}

art::Model Road(float size, const std::vector<Vec2>& blockCentres, float blockSize) {
  art::ModelBuilder b(Slots());
  std::vector<std::pair<Vec2, Vec2>> blocks;
  for (Vec2 c : blockCentres) blocks.push_back({c - blockSize / 2, c + blockSize / 2});
  Ground(b, Uncovered(Vec2(-size / 2), Vec2(size / 2), blocks), 0, palette::kAsphalt, kAsphalt);
  return b.Build("Road");
}

art::Model RoadMarkings(const float* streets, int count, float halfWidth, float length) {
  art::ModelBuilder b(Slots());
  const auto stripe = eng::MeshFactory::Plane({1, 1});
  auto paint = [&](Vec2 centre, Vec2 size) {
    b.Add(stripe, Place({centre.x, 0, centre.y}, {0, 0, 0}, {size.x, 1, size.y}), palette::kLanePaint, kDecal);
  };
  const float zebraNear = halfWidth + 1, zebraFar = halfWidth + 4;
  for (int i = 0; i < count; ++i) {
    const float street = streets[i];
    // Dashes along the centre line, left out at the crossings and their zebras.
    for (float along = -length / 2 + 2; along < length / 2 - 2; along += 4) {
      bool clear = true;
      for (int k = 0; k < count; ++k) clear = clear && std::abs(along - streets[k]) > zebraFar + 1;
      if (!clear) continue;
      paint({along, street}, {2, 0.15f});
      paint({street, along}, {0.15f, 2});
    }
    // A zebra on each side of every crossing along this street, bars parallel to the traffic.
    for (int k = 0; k < count; ++k) {
      for (float side : {-1.0f, 1.0f}) {
        const float at = streets[k] + side * (zebraNear + zebraFar) / 2;
        for (float across = -halfWidth + 0.75f; across < halfWidth - 0.5f; across += 1.0f) {
          paint({at, street + across}, {zebraFar - zebraNear, 0.5f});
          paint({street + across, at}, {0.5f, zebraFar - zebraNear});
        }
      }
    }
  }
  return b.Build("RoadMarkings");
}

}  // namespace scenes::gameplay::town
