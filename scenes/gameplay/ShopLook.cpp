/*
 * Makes the barber shop's visible geometry as models and no colliders or scene objects. A model
 * function takes a fresh builder over a material list shared by the process, adds boxes, lathed,
 * extruded and tube pieces, each with a place, a colour and a material slot, and returns the built
 * result; PoleStripes alone brings its own list. Shell and the two extension models are written in
 * the shop's coordinates from layout constants such as kFront and kSill, while the pole, lamp,
 * desk, monitor and door are built round their own origins. The street lies towards -z, so
 * "further out" on the front means a smaller z.
 */
#include "scenes/gameplay/ShopLook.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/MeshFactory.h"
#include "scenes/art/Lettering.h"
#include "scenes/art/Materials.h"
#include "scenes/art/Outline.h"
#include "scenes/art/Palette.h"
#include "scenes/art/Shapes.h"
#include "scenes/art/Textures.h"

namespace scenes::gameplay::shop {

namespace {

using art::Place;
using eng::Color;
using eng::Vec3;
namespace palette = art::palette;

// Indices into the list that Slots() fills. kCount must stay last because it sizes that list, and
// a new entry needs its own assignment there, or its slot stays empty.
enum Slot { kPlaster, kBrick, kPaint, kWood, kTiles, kPlanks, kFabric, kGold, kChrome, kGlass, kGlow, kScreen, kDecal, kCount };

/// The shop front's woodwork, deep green, and its cream trim; gold for the lettering.
constexpr Color kWoodwork = art::Shade(palette::kTealPlaster, 0.5f);
constexpr Color kCream = palette::kTrim;
constexpr Color kIron = art::Shade(palette::kLeatherBlack, 1.3f);

// Declared ahead because Slots() paints the monitor's picture before the function's definition.
eng::TexturePtr StoreScreen();

/// The shop's materials by slot, one set for the process (nothing changes them).
const std::vector<art::ModelBuilder::Slot>& Slots() {
  // Built on the first call and kept; later calls return the same list, so the textures are
  // painted once.
  static const std::vector<art::ModelBuilder::Slot> shared = [] {
    std::vector<art::ModelBuilder::Slot> s(kCount);
    // The second value is how often the texture repeats per metre: 0.5 here is one repeat every 2
    // m, and the planks' 1.25 one every 0.8 m. Materials are mostly white because each piece added
    // to a builder brings its own colour.
    s[kPlaster] = {art::Matte(eng::Colors::White, art::Plaster(31)), 0.5f};
    s[kBrick] = {art::Matte(eng::Colors::White, art::Brick(palette::kBrick, palette::kBrickDark,
                                                           art::Shade(palette::kPlaster, 0.92f), 8, 32)),
                 1.2f};
    // No texture and no repeat: plain paint, coloured wholly by the piece that uses it.
    s[kPaint] = {art::Satin()};
    s[kWood] = {art::Satin(eng::Colors::White, art::Wood(33, 0)), 2};
    // 30 cm tiles: the texture's 8 across cover 2.4 m. Floors lie on the sidewalk's top: decals.
    s[kTiles] = {art::AsDecal(art::Glossy(eng::Colors::White, art::Tiles(palette::kTileCream, palette::kTileCharcoal,
                                                                          art::Shade(palette::kKerb, 0.9f), 8, 34))),
                 1 / 2.4f};
    s[kPlanks] = {art::AsDecal(art::Satin(eng::Colors::White, art::Wood(35, 4))), 1.25f};
    s[kFabric] = {art::Matte(eng::Colors::White, art::Fabric(36)), 3};
    s[kGold] = {art::Glossy()};
    s[kChrome] = {art::Chrome(eng::Colors::White)};
    s[kGlass] = {art::Glass()};
    s[kGlow] = {art::Emissive(palette::kSun, 1.1f)};
    s[kScreen] = {art::Screen(StoreScreen())};
    // Paint on a board: flat letters lying on its face.
    s[kDecal] = {art::AsDecal(art::Satin())};
    return s;
  }();
  return shared;
}

// Gives every model its own empty builder over the shared materials, so pieces of one model never
// end up in another.
art::ModelBuilder Builder() { return art::ModelBuilder(Slots()); }

/// Signed distance to a rectangle with rounded corners, in pixels (negative inside).
float RoundRect(eng::Vec2 p, eng::Vec2 centre, eng::Vec2 half, float radius) {
  // Shrinks the rectangle by the radius, measures to that, then takes the radius off again. For
  // half size (14, 5) and radius 4, a point 16 px right of the centre gives q = (6, -1) and a
  // distance of 6 - 4 = 2; the centre itself gives -1 - 4 = -5. The radius may not exceed the
  // smaller half; equal to both, as for the coin, it makes a circle.
  const eng::Vec2 q = glm::abs(p - centre) - half + radius;
  return glm::length(glm::max(q, eng::Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

/// The store as the computer shows it: the coin bar and tabs on top, a grid of item cards with
/// their pictures and buy buttons, in the interface's colours.
eng::TexturePtr StoreScreen() {
  // One colour per card, so there must be as many as the card loop draws.
  const Color itemColours[] = {palette::kLeatherRed, palette::kTealPlaster, palette::kWalnut,
                               palette::kBarberBlue, palette::kSage,        palette::kWarningAmber};
  return art::Paint(256, 128, "StoreScreen", [&](int x, int y) {
    // Samples at the pixel's middle. y grows upwards, which is why the top bar sits at 117 of 128.
    const eng::Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
    Color c = art::Hex(0x1F2430);
    // Lays a shape over what is there, with an edge one pixel wide: at distance -0.5 or less the
    // new colour covers fully, at 0 it is half mixed, from 0.5 on the old colour stays. Later
    // calls cover earlier ones, so backgrounds have to come before what lies on them.
    auto over = [&](float distance, Color colour) { c = Color::Lerp(colour, c, eng::Clamp01(distance + 0.5f)); };
    over(RoundRect(p, {128, 117}, {124, 8}, 4), palette::kPanelRaised);
    for (int tab = 0; tab < 4; ++tab) {
      // Tab centres are at x = 22, 56, 90 and 124; the second is drawn as the selected one.
      over(RoundRect(p, {22.0f + 34 * float(tab), 117}, {14, 5}, 4), tab == 1 ? palette::kPrimary : palette::kSecondary);
    }
    over(RoundRect(p, {232, 117}, {6, 6}, 6), palette::kCoinGold);
    over(RoundRect(p, {214, 117}, {10, 3}, 2), palette::kText);
    for (int card = 0; card < 6; ++card) {
      // Three columns and two rows: card 4 has column 1 and row 1, so its centre is (128, 32).
      // Cards are 76 px wide at a pitch of 84, which leaves 8 px between them.
      const eng::Vec2 centre{44.0f + 84 * float(card % 3), 78.0f - 46 * float(card / 3)};
      over(RoundRect(p, centre, {38, 20}, 4), palette::kPanelRaised);
      over(RoundRect(p, centre + eng::Vec2(-20, 2), {12, 12}, 5), itemColours[card]);
      over(RoundRect(p, centre + eng::Vec2(14, 8), {16, 2}, 1), palette::kText);
      over(RoundRect(p, centre + eng::Vec2(14, 1), {12, 2}, 1), palette::kTextMuted);
      over(RoundRect(p, centre + eng::Vec2(14, -11), {16, 5}, 3), palette::kPrimary);
    }
    return c;
  });
}

/// A window between x0 and x1 in the front wall: frame, mullions, a transom bar, sills and the pane.
void Window(art::ModelBuilder& b, float x0, float x1) {
  // The wall's outer face; the frame stands up to 4 cm in front of it and reaches back to the pane
  // in the middle of the wall.
  const float zOut = kFront - kHalfWall;
  b.Span({x0, kSill, kFront - 0.005f}, {x1, kWindowTop, kFront + 0.005f}, eng::Colors::White, kGlass);
  b.Span({x0 - 0.04f, kSill - 0.03f, zOut - 0.09f}, {x1 + 0.04f, kSill + 0.04f, zOut + 0.02f}, kCream, kPaint);
  b.Span({x0, kSill - 0.02f, kFront + kHalfWall}, {x1, kSill + 0.03f, kFront + kHalfWall + 0.07f}, palette::kWalnut, kWood);
  const float bar = 0.07f;
  b.Span({x0, kWindowTop - bar, zOut - 0.04f}, {x1, kWindowTop, kFront}, kWoodwork, kPaint);
  b.Span({x0, kWindowTop - 0.62f, zOut - 0.03f}, {x1, kWindowTop - 0.62f + 0.05f, kFront}, kWoodwork, kPaint);
  // Panes of about 1.4 m, at least one. A window 4.34 m wide gives lround(3.1) = 3 panes of 1.45 m
  // and so 4 posts, which is why the loop runs to panes inclusive.
  const int panes = std::max(1, int(std::lround((x1 - x0) / 1.4f)));
  for (int i = 0; i <= panes; ++i) {
    const float x = x0 + (x1 - x0) * float(i) / float(panes);
    const float w = (i == 0 || i == panes) ? bar : 0.05f;
    // The end posts lie wholly inside x0..x1, the inner ones are centred on their division;
    // otherwise the ends would stick out by half a post.
    const float left = i == 0 ? x : i == panes ? x - w : x - w / 2;
    b.Span({left, kSill, zOut - 0.04f}, {left + w, kWindowTop, kFront}, kWoodwork, kPaint);
  }
}

/// A cream pilaster at x on the shop front, with its plinth and capital.
void Pilaster(art::ModelBuilder& b, float x) {
  // The shaft stands 8 cm proud of the wall, the plinth 3 cm and the capital 4 cm more, so their
  // faces never coincide.
  const float z0 = kFront - kHalfWall - 0.08f, z1 = kFront - kHalfWall;
  b.Span({x - 0.13f, kFloor, z0}, {x + 0.13f, kWindowTop + 0.1f, z1}, kCream, kPaint);
  b.Span({x - 0.15f, kFloor, z0 - 0.03f}, {x + 0.15f, kFloor + 0.3f, z1}, art::Shade(kCream, 0.85f), kPaint);
  b.Span({x - 0.16f, kWindowTop + 0.1f, z0 - 0.04f}, {x + 0.16f, kWindowTop + 0.2f, z1}, kCream, kPaint);
}

/// The sign board over x0..x1 with its gold frame and the lettering in one or two lines.
void Sign(art::ModelBuilder& b, float x0, float x1, const char* name, float nameHeight, const char* line) {
  const float y0 = kWindowTop + 0.18f, y1 = kTop - 0.12f, z = kFront - kHalfWall;
  b.Span({x0, y0, z - 0.07f}, {x1, y1, z}, kWoodwork, kPaint);
  // Four strips, 3.5 cm wide, lie on the board's front (z - 0.07) and stand 2 cm out from it.
  const float t = 0.035f, zf = z - 0.09f;
  b.Span({x0, y0, zf}, {x1, y0 + t, z - 0.07f}, palette::kCoinGold, kGold);
  b.Span({x0, y1 - t, zf}, {x1, y1, z - 0.07f}, palette::kCoinGold, kGold);
  b.Span({x0, y0, zf}, {x0 + t, y1, z - 0.07f}, palette::kCoinGold, kGold);
  b.Span({x1 - t, y0, zf}, {x1, y1, z - 0.07f}, palette::kCoinGold, kGold);
  const float middle = (x0 + x1) / 2, depth = 0.04f;
  // With a second line the name hangs 0.1 m below the board's top to leave room; alone it is
  // centred on the board.
  const float nameY = line ? y1 - 0.1f - nameHeight / 2 : (y0 + y1) / 2;
  // Moved out by half its depth so that the letters' backs touch the board.
  b.Add(art::Lettering(name, nameHeight, nameHeight * 0.17f, depth), Place({middle, nameY, z - 0.07f - depth / 2}),
        palette::kCoinGold, kGold);
  if (line) {
    // Letters of zero depth, drawn half a millimetre in front of the board in the decal material
    // so that they don't flicker against it.
    b.Add(art::Lettering(line, 0.17f, 0.032f, 0), Place({middle, y0 + 0.16f, z - 0.0705f}), kCream, kDecal);
  }
}

/// A striped awning over x0..x1 below the sign: red and cream strips sloping out from the wall,
/// a valance along the front, iron arms and cheeks at the ends.
void Awning(art::ModelBuilder& b, float x0, float x1) {
  const float top = kWindowTop + 0.02f, drop = 0.45f, reach = 0.98f, valance = 0.22f;
  const float zWall = kFront - kHalfWall - 0.02f, zEdge = zWall - reach;
  // Falling 0.45 m over a reach of 0.98 m makes a slope of about 24.7 degrees and a cloth 1.08 m
  // long. The strips are centred halfway down and tilted by that angle, so they meet the wall at
  // the top and the valance at the edge.
  const float slope = glm::degrees(std::atan2(drop, reach)), length = std::hypot(drop, reach);
  // Strips about 0.4 m wide, at least two so that both colours appear. Even ones are red, so an
  // odd count ends in red on both sides.
  const int strips = std::max(2, int(std::lround((x1 - x0) / 0.4f)));
  const float w = (x1 - x0) / float(strips);
  for (int i = 0; i < strips; ++i) {
    const float x = x0 + (float(i) + 0.5f) * w;
    const Color colour = (i % 2) ? kCream : palette::kBarberRed;
    b.Box({w, 0.012f, length}, {x, top - drop / 2, (zWall + zEdge) / 2}, colour, kFabric, 0, {-slope, 0, 0});
    b.Box({w, valance, 0.012f}, {x, top - drop - valance / 2, zEdge}, colour, kFabric);
    // A scalloped hem: a shallow point under each strip.
    b.Add(art::Extrude({{-w / 2, 0}, {w / 2, 0}, {0, -0.06f}}, 0.012f), Place({x, top - drop - valance, zEdge}), colour,
          kFabric);
  }
  // An arm near each end and one in the middle, rising from the wall to just under the front edge.
  for (float x : {x0 + 0.05f, (x0 + x1) / 2, x1 - 0.05f}) {
    b.Add(art::Tube({{x, top - 0.85f, zWall}, {x, top - drop - 0.05f, zEdge + 0.04f}}, {0.015f}, 8), eng::Mat4(1), kIron,
          kPaint);
  }
  for (float x : {x0, x1}) {
    // The side outline is drawn with x as the distance from the wall; the quarter turn about y
    // takes that x to -z, out over the street.
    b.Add(art::Extrude({{0, 0}, {reach, -drop}, {reach, -drop - valance}}, 0.012f), Place({x, top, zWall}, {0, 90, 0}),
          palette::kBarberRed, kFabric);
  }
}

/// Wood panelling along a wall from a to b (on the floor, its face towards `facing`), up to height,
/// with a rail on top, a skirting and stiles every 0.6 m.
void Wainscot(art::ModelBuilder& b, Vec3 a, Vec3 end, Vec3 facing, float height) {
  // The two ends must differ, since a zero length has no direction.
  const Vec3 along = eng::Normalize(end - a);
  const float length = glm::length(end - a);
  // Places a piece by its distance along the wall, its height and how far it stands out. The
  // corners are sorted because a wall may run or face towards negative x or z, which would swap
  // them. Span makes boxes along the axes, so this suits only walls parallel to x or z.
  auto slab = [&](float from, float to, float y0, float y1, float out0, float out1, Color c) {
    const Vec3 p0 = a + along * from + facing * out0 + Vec3(0, y0, 0);
    const Vec3 p1 = a + along * to + facing * out1 + Vec3(0, y1, 0);
    b.Span(glm::min(p0, p1), glm::max(p0, p1), c, kWood);
  };
  const Color wood = palette::kWalnut, dark = art::Shade(palette::kWalnut, 0.8f);
  // Panel, rail and skirting stand out by different depths (2.5, 5.5 and 4 cm), so that the
  // overlapping pieces show as steps.
  slab(0, length, 0, height, 0, 0.025f, wood);
  slab(0, length, height, height + 0.06f, 0, 0.055f, art::Shade(palette::kWalnut, 1.15f));
  slab(0, length, 0, 0.13f, 0, 0.04f, dark);
  // Rounding down keeps the stiles at least 0.6 m apart: 4 m gives int(6.67) = 6 fields of 0.67 m
  // and 5 stiles. Below 1.2 m there are none, and below 0.6 m the zero is never divided by, as the
  // loop doesn't run.
  const int stiles = int(length / 0.6f);
  for (int i = 1; i < stiles; ++i) {
    const float at = length * float(i) / float(stiles);
    // Starts above the skirting and on the panel's face, so it sinks into neither.
    slab(at - 0.03f, at + 0.03f, 0.13f, height, 0.025f, 0.035f, dark);
  }
}

}  // namespace

// The whole fixed building as a single model, in the shop's coordinates. Thick plaster walls give
// the inside, thin skins laid on them the brick outside, and the openings are simply left free
// between pieces. The front is derived from the kEntrance and kDoor intervals, so its walls,
// frames, pilasters and windows follow when those change.
art::Model Shell() {
  art::ModelBuilder b = Builder();
  const float zIn = kFront + kHalfWall, zOut = kFront - kHalfWall, F = kFloor;
  // Floors: tiles in the main room, boards in the extension.
  b.Add(eng::MeshFactory::Plane({kPartition - kWest, kBack - kFront + kHalfWall}),
        Place({(kWest + kPartition) / 2, F, (kFront - kHalfWall + kBack) / 2}), eng::Colors::White, kTiles);
  // The boards end at kFront, whereas the tiles run on by kHalfWall to the outer face, because the
  // entrance is open and its threshold shows.
  b.Add(eng::MeshFactory::Plane({kEast - kPartition, kBack - kFront}), Place({(kPartition + kEast) / 2, F, (kFront + kBack) / 2}),
        palette::kOak, kPlanks);
  // A mat 1.5 cm thick just inside the entrance.
  b.Span({-5.3f, F, zIn + 0.02f}, {-3.2f, F + 0.015f, zIn + 0.8f}, art::Shade(palette::kLeatherRed, 0.7f), kFabric);

  // Walls: plaster inside, brick outside at the back and the sides, up to the parapet.
  const float parapet = kTop + 0.55f;
  b.Span({kWest - kHalfWall, F, kBack - kHalfWall}, {kEast + kHalfWall, kTop, kBack + kHalfWall}, palette::kPlaster, kPlaster);
  b.Span({kWest - kHalfWall, F, zOut}, {kWest + kHalfWall, kTop, kBack}, palette::kPlaster, kPlaster);
  b.Span({kEast - kHalfWall, F, zOut}, {kEast + kHalfWall, kTop, kBack}, palette::kPlaster, kPlaster);
  // The brick is a skin 2 cm thick on the plaster's outer face, carried on above kTop to form the
  // parapet.
  b.Span({kWest - kHalfWall - 0.02f, F, kBack + kHalfWall}, {kEast + kHalfWall + 0.02f, parapet, kBack + kHalfWall + 0.02f},
         eng::Colors::White, kBrick);
  b.Span({kWest - kHalfWall - 0.02f, F, zOut - 0.02f}, {kWest - kHalfWall, parapet, kBack + kHalfWall + 0.02f},
         eng::Colors::White, kBrick);
  b.Span({kEast + kHalfWall, F, zOut - 0.02f}, {kEast + kHalfWall + 0.02f, parapet, kBack + kHalfWall + 0.02f},
         eng::Colors::White, kBrick);
  // Both capping strips extend 0.09 m towards +x from their start, hence the unequal offsets: west
  // they cover -0.15 to -0.06 from the wall's line, east 0.06 to 0.15, each reaching 3 cm beyond
  // the brick.
  for (float x : {kWest - kHalfWall - 0.05f, kEast + kHalfWall - 0.04f}) {
    b.Span({x, parapet, zOut - 0.05f}, {x + 0.09f, parapet + 0.07f, kBack + kHalfWall + 0.05f}, kCream, kPaint);
  }
  b.Span({kWest - kHalfWall - 0.05f, parapet, kBack + kHalfWall - 0.04f}, {kEast + kHalfWall + 0.05f, parapet + 0.07f,
         kBack + kHalfWall + 0.05f}, kCream, kPaint);
  // The partition, its passage's frame, and the roof with the ceiling under it.
  b.Span({kPartition - kHalfWall, F, zIn}, {kPartition + kHalfWall, kTop, -8}, palette::kPlaster, kPlaster);
  b.Span({kPartition - kHalfWall, F, -5}, {kPartition + kHalfWall, kTop, kBack - kHalfWall}, palette::kPlaster, kPlaster);
  b.Span({kPartition - kHalfWall, kEntranceTop, -8}, {kPartition + kHalfWall, kTop, -5}, palette::kPlaster, kPlaster);
  // The posts stand inside the passage, at z -8 to -7.88 and -5.12 to -5, and stick out 3 cm on
  // both sides of the partition.
  for (float z : {-8.0f, -5.12f}) b.Span({kPartition - 0.13f, F, z}, {kPartition + 0.13f, kEntranceTop, z + 0.12f}, kCream, kPaint);
  b.Span({kPartition - 0.13f, kEntranceTop, -8}, {kPartition + 0.13f, kEntranceTop + 0.12f, -5}, kCream, kPaint);
  b.Span({kWest - kHalfWall, kTop, zOut}, {kEast + kHalfWall, kTop + 0.3f, kBack + kHalfWall}, art::Shade(palette::kKerb, 0.8f),
         kPlaster);
  // A plane faces up, so it is turned over to be seen from below, and lowered 2 mm to keep off the
  // roof's underside.
  b.Add(eng::MeshFactory::Plane({kEast - kWest, kBack - kFront}), Place({(kWest + kEast) / 2, kTop - 0.002f, (kFront + kBack) / 2},
        {180, 0, 0}), kCream, kPlaster);

  // The front: low walls, windows, the entrance, the door's opening, headers and the solid east end.
  const float windows[][2] = {{kWest - kHalfWall, kEntrance[0]}, {kEntrance[1], kPartition + kHalfWall},
                              {kPartition + kHalfWall, kDoor[0]}};
  // Each bay gets the same low wall, raised panel, header and window. The bays run to the
  // building's outer corner and to the partition's far face, not to the inner walls.
  for (const auto& w : windows) {
    b.Span({w[0], F, zOut}, {w[1], kSill, zIn}, kWoodwork, kPaint);
    b.Span({w[0] + 0.15f, F + 0.2f, zOut - 0.02f}, {w[1] - 0.15f, kSill - 0.15f, zOut}, art::Shade(kWoodwork, 1.25f), kPaint);
    b.Span({w[0], kWindowTop, zOut}, {w[1], kTop, zIn}, palette::kPlaster, kPlaster);
    // The 0.13 m at each end keeps pane and posts clear of the opening frames, which take 0.12 m
    // beside the entrance and the door.
    Window(b, w[0] + 0.13f, w[1] - 0.13f);
  }
  b.Span({kEntrance[0], kEntranceTop, zOut}, {kEntrance[1], kTop, zIn}, palette::kPlaster, kPlaster);
  b.Span({kDoor[0], kDoorTop, zOut}, {kDoor[1], kTop, zIn}, palette::kPlaster, kPlaster);
  b.Span({kDoor[1], F, zOut}, {kEast + kHalfWall, kTop, zIn}, palette::kPlaster, kPlaster);
  b.Span({kDoor[1], F, zOut - 0.02f}, {kEast + kHalfWall + 0.02f, kTop, zOut}, eng::Colors::White, kBrick);
  // Frames round the entrance and the door.
  for (const auto& [x0, x1, top] : {std::tuple{kEntrance[0], kEntrance[1], kEntranceTop}, std::tuple{kDoor[0], kDoor[1], kDoorTop}}) {
    // The two posts and the lintel reach from 6 cm outside the wall to 2 cm inside it, hiding the
    // cut ends of the wall pieces.
    b.Span({x0 - 0.12f, F, zOut - 0.06f}, {x0, top, zIn + 0.02f}, kCream, kPaint);
    b.Span({x1, F, zOut - 0.06f}, {x1 + 0.12f, top, zIn + 0.02f}, kCream, kPaint);
    b.Span({x0 - 0.12f, top, zOut - 0.06f}, {x1 + 0.12f, top + 0.14f, zIn + 0.02f}, kCream, kPaint);
  }
  // 0.25 m from an opening puts the 0.26 m shaft at 0.12 to 0.38 m, right against the frame.
  for (float x : {kWest - kHalfWall + 0.03f, kEntrance[0] - 0.25f, kEntrance[1] + 0.25f, kPartition + kHalfWall, kDoor[1] + 0.25f,
                  kEast + kHalfWall - 0.03f}) {
    Pilaster(b, x);
  }
  Sign(b, kWest + 0.15f, kPartition - 0.15f, "FADE STREET", 0.42f, "BARBER SHOP");
  // Without a second line the name is centred in the height of the board.
  Sign(b, kPartition + 0.25f, kEast - 0.15f, "HAIR & BEARD", 0.3f, nullptr);
  Awning(b, kWest + 0.1f, kPartition - 0.1f);
  // Cornice and parapet over the front.
  b.Span({kWest - kHalfWall - 0.15f, kTop - 0.05f, zOut - 0.2f}, {kEast + kHalfWall + 0.15f, kTop + 0.1f, zOut}, kCream, kPaint);
  // The courses step back as they rise: 0.2 m in front of the wall, then 0.12, then 0.04 for the
  // brick.
  b.Span({kWest - kHalfWall - 0.1f, kTop + 0.1f, zOut - 0.12f}, {kEast + kHalfWall + 0.1f, kTop + 0.18f, zOut}, kCream, kPaint);
  b.Span({kWest - kHalfWall - 0.02f, kTop + 0.18f, zOut - 0.04f}, {kEast + kHalfWall + 0.02f, parapet, zIn}, eng::Colors::White, kBrick);
  b.Span({kWest - kHalfWall - 0.07f, parapet, zOut - 0.09f}, {kEast + kHalfWall + 0.07f, parapet + 0.08f, zIn + 0.05f}, kCream, kPaint,
         0.01f);

  // Inside the main room: wainscot round the walls, sills on the low walls, a cornice under the ceiling.
  const float panel = 0.95f;
  // The last vector must point into the room; reversed, the panelling would vanish inside the
  // wall.
  Wainscot(b, {kWest + kHalfWall, F, kBack - kHalfWall}, {kPartition - kHalfWall, F, kBack - kHalfWall}, {0, 0, -1}, panel);
  Wainscot(b, {kWest + kHalfWall, F, zIn}, {kWest + kHalfWall, F, kBack - kHalfWall}, {1, 0, 0}, panel);
  Wainscot(b, {kPartition - kHalfWall, F, zIn}, {kPartition - kHalfWall, F, -8.12f}, {-1, 0, 0}, panel);
  Wainscot(b, {kPartition - kHalfWall, F, -5}, {kPartition - kHalfWall, F, kBack - kHalfWall}, {-1, 0, 0}, panel);
  // Only the first two bays belong to the main room. The bounds are clamped to the inner wall
  // faces because the bays themselves run on into the side wall and the partition.
  for (const auto& w : {windows[0], windows[1]}) {
    // The 0.08 m is the wainscot's own 6 cm rail plus the 2 cm by which the window's inner sill
    // hangs below kSill, so the rail ends just under the sill.
    Wainscot(b, {std::max(w[0], kWest + kHalfWall), F, zIn}, {std::min(w[1], kPartition - kHalfWall), F, zIn}, {0, 0, 1},
             kSill - F - 0.08f);
  }
  // This strip and the next run the full width through the partition, serving both rooms; the two
  // after them close the west and east ends.
  b.Span({kWest + kHalfWall, kTop - 0.12f, kBack - kHalfWall - 0.06f}, {kEast - kHalfWall, kTop, kBack - kHalfWall}, kCream, kPaint);
  b.Span({kWest + kHalfWall, kTop - 0.12f, zIn}, {kEast - kHalfWall, kTop, zIn + 0.06f}, kCream, kPaint);
  b.Span({kWest + kHalfWall, kTop - 0.12f, zIn}, {kWest + kHalfWall + 0.06f, kTop, kBack - kHalfWall}, kCream, kPaint);
  b.Span({kEast - kHalfWall - 0.06f, kTop - 0.12f, zIn}, {kEast - kHalfWall, kTop, kBack - kHalfWall}, kCream, kPaint);

  // A chalk board of services on the partition by the mirrors.
  const float boardX = kPartition - kHalfWall - 0.035f;
  b.Box({0.04f, 1.0f, 1.3f}, {boardX, F + 1.85f, -3.55f}, palette::kWalnut, kWood);
  b.Box({0.02f, 0.88f, 1.18f}, {boardX - 0.02f, F + 1.85f, -3.55f}, art::Shade(palette::kLeatherBlack, 1.2f), kPaint);
  const char* lines[] = {"HAIRCUT", "BEARD", "SHAVE"};
  for (int i = 0; i < 3; ++i) {
    // Rows at 2.12, 1.88 and 1.64 m above the floor. The letters lie exactly on the slate's face
    // (0.02 + 0.01 m from boardX), which needs the decal slot, and the quarter turn makes them
    // face the main room.
    b.Add(art::Lettering(lines[i], 0.11f, 0.018f, 0), Place({boardX - 0.03f, F + 2.12f - 0.24f * float(i), -3.55f}, {0, 90, 0}),
          kCream, kDecal);
  }
  return b.Build("ShopShell");
}

// The pole's fixed parts round its middle; half is half the height of the 1.2 m cylinder in
// PoleStripes, and the two must agree.
art::Model PoleCase() {
  art::ModelBuilder b = Builder();
  const float half = 0.6f;
  // Brackets just beyond the ends, reaching back along +z towards the wall.
  for (float y : {-half - 0.06f, half + 0.06f}) {
    b.Box({0.05f, 0.05f, 0.3f}, {0, y, 0.16f}, palette::kChrome, kChrome);
  }
  b.Add(art::Lathe({{0, 0}, {0.13f, 0}, {0.13f, 0.03f}, {0.1f, 0.09f}, {0.05f, 0.13f}, {0, 0.14f}}, 16), Place({0, half, 0}),
        palette::kChrome, kChrome);
  // The same cap turned upside down for the lower end.
  b.Add(art::Lathe({{0, 0}, {0.13f, 0}, {0.13f, 0.03f}, {0.1f, 0.09f}, {0.05f, 0.13f}, {0, 0.14f}}, 16),
        Place({0, -half, 0}, {180, 0, 0}), palette::kChrome, kChrome);
  // Radius 0.12 leaves 2 cm round the striped cylinder's 0.1, so the stripes can turn inside
  // without touching.
  b.Add(art::Lathe({{0.12f, -half}, {0.12f, half}}, 20, false), eng::Mat4(1), eng::Colors::White, kGlass);
  return b.Build("PoleCase");
}

// A model apart from the case, so that the stripes can move on their own. Its list has a single
// slot, so the 0 passed to Add means that striped material and not kPlaster.
art::Model PoleStripes() {
  static const std::vector<art::ModelBuilder::Slot> slots = {{art::Glossy(eng::Colors::White, art::PoleStripes())}};
  art::ModelBuilder b(slots);
  b.Add(eng::MeshFactory::Cylinder(0.1f, 1.2f, 20), eng::Mat4(1), eng::Colors::White, 0);
  return b.Build("PoleStripes");
}

// The origin is at the ceiling and everything hangs below it, the shade's top 0.7 m down.
art::Model Pendant() {
  art::ModelBuilder b = Builder();
  const float drop = 0.7f;
  b.Add(art::Lathe({{0, -0.05f}, {0.07f, -0.05f}, {0.07f, -0.02f}, {0.05f, 0}, {0, 0}}, 12), eng::Mat4(1), palette::kChrome,
        kChrome);
  b.Add(art::Tube({{0, -0.04f, 0}, {0, -drop, 0}}, {0.006f}, 6, false), eng::Mat4(1), kIron, kPaint);
  const std::vector<art::ProfilePoint> outside = {{0.27f, -0.24f}, {0.24f, -0.16f}, {0.14f, -0.06f}, {0.06f, -0.01f}, {0, 0}};
  std::vector<art::ProfilePoint> inside;
  // The lining is the outer profile walked backwards, which turns its surface inwards; 3 percent
  // narrower and 6 mm lower, it stays off the outer shell.
  for (auto it = outside.rbegin(); it != outside.rend(); ++it) inside.push_back({it->radius * 0.97f, it->y - 0.006f});
  b.Add(art::Lathe(outside, 20, false), Place({0, -drop, 0}), kWoodwork, kPaint);
  b.Add(art::Lathe(inside, 20, false), Place({0, -drop, 0}), kCream, kPaint);
  // The bulb ends 0.225 m below the shade's top, still above the rim at 0.24.
  b.Add(eng::MeshFactory::Sphere(0.075f, 6, 10), Place({0, -drop - 0.15f, 0}), eng::Colors::White, kGlow);
  return b.Build("Pendant");
}

// Stands on the floor round its middle, with the drawers and the sitter's side towards +z and the
// table top at 0.76.
art::Model Desk() {
  art::ModelBuilder b = Builder();
  const Color body = palette::kWalnut, front = art::Shade(palette::kWalnut, 1.15f), dark = art::Hex(0x2A2D33);
  b.Span({-0.8f, 0.72f, -0.4f}, {0.8f, 0.76f, 0.4f}, palette::kOak, kWood);
  // Drawer block on one side and a single leg on the other, leaving the knee space from x = -0.3
  // to 0.72.
  b.Span({-0.78f, 0.02f, -0.38f}, {-0.3f, 0.72f, 0.38f}, body, kWood);
  b.Span({0.72f, 0.02f, -0.38f}, {0.78f, 0.72f, 0.38f}, body, kWood);
  b.Span({-0.3f, 0.3f, -0.38f}, {0.72f, 0.72f, -0.35f}, body, kWood);
  for (int i = 0; i < 3; ++i) {
    // Drawer fronts start at 0.05, 0.27 and 0.49 and are 0.2 high, so there are 2 cm between them
    // and the last ends below the table top.
    const float y0 = 0.05f + 0.22f * float(i);
    b.Span({-0.76f, y0, 0.38f}, {-0.32f, y0 + 0.2f, 0.4f}, front, kWood);
    b.Box({0.14f, 0.015f, 0.02f}, {-0.54f, y0 + 0.15f, 0.41f}, palette::kChrome, kChrome);
  }
  // Keyboard, mouse and a pile of coins.
  b.Span({-0.25f, 0.76f, 0.02f}, {0.25f, 0.778f, 0.19f}, dark, kPaint);
  b.Span({-0.23f, 0.778f, 0.04f}, {0.23f, 0.782f, 0.17f}, art::Shade(dark, 1.6f), kPaint);
  b.Box({0.06f, 0.025f, 0.1f}, {0.38f, 0.772f, 0.1f}, dark, kPaint, 0.012f, {0, 0, 0}, 2);
  for (int i = 0; i < 4; ++i) {
    // The first coin's middle is half its thickness above the table; the rest follow at 9 mm, and
    // every other one is shifted by 1 cm to look stacked by hand.
    b.Add(eng::MeshFactory::Cylinder(0.03f, 0.008f, 12), Place({-0.55f + 0.01f * float(i % 2), 0.764f + 0.009f * float(i), 0.1f}),
          palette::kCoinGold, kGold);
  }
  return b.Build("Desk");
}

// The origin is under the foot, so the model can be put straight onto a table top.
art::Model Monitor() {
  art::ModelBuilder b = Builder();
  const Color dark = art::Hex(0x2A2D33);
  b.Span({-0.13f, 0, -0.1f}, {0.13f, 0.015f, 0.08f}, dark, kPaint);
  b.Span({-0.03f, 0.015f, -0.04f}, {0.03f, 0.2f, 0}, dark, kPaint);
  b.Span({-0.43f, 0.1f, -0.04f}, {0.43f, 0.58f, 0.01f}, dark, kPaint);
  // The picture lies 1.5 mm in front of the case, turned by 180 degrees to face +z, where the
  // sitter is.
  b.Add(eng::MeshFactory::Quad({0.8f, 0.43f}), Place({0, 0.34f, 0.0115f}, {0, 180, 0}), eng::Colors::White, kScreen);
  return b.Build("Monitor");
}

// Built round the leaf's middle from its full size. At a height of 2.4 the parts stack from -1.2:
// bottom rail to -0.9, panel to -0.19, middle rail to -0.05, glass to 1.08, top rail to 1.2. The
// rails have fixed heights, so a leaf under about 1 m high or 0.24 m wide would turn pieces inside
// out.
art::Model DoorLeaf(Vec3 size) {
  art::ModelBuilder b = Builder();
  const Vec3 h = size * 0.5f;
  const float stile = 0.12f, glassBottom = -0.05f;
  b.Span({-h.x, -h.y, -h.z}, {-h.x + stile, h.y, h.z}, kWoodwork, kPaint);
  b.Span({h.x - stile, -h.y, -h.z}, {h.x, h.y, h.z}, kWoodwork, kPaint);
  b.Span({-h.x + stile, -h.y, -h.z}, {h.x - stile, -h.y + 0.3f, h.z}, kWoodwork, kPaint);
  b.Span({-h.x + stile, glassBottom - 0.14f, -h.z}, {h.x - stile, glassBottom, h.z}, kWoodwork, kPaint);
  b.Span({-h.x + stile, h.y - 0.12f, -h.z}, {h.x - stile, h.y, h.z}, kWoodwork, kPaint);
  b.Span({-h.x + stile, -h.y + 0.3f, -h.z * 0.5f}, {h.x - stile, glassBottom - 0.14f, h.z * 0.5f}, art::Shade(kWoodwork, 1.2f),
         kPaint);
  b.Span({-h.x + stile, glassBottom, -0.005f}, {h.x - stile, h.y - 0.12f, 0.005f}, eng::Colors::White, kGlass);
  // Each plate is 4 mm thick and starts so that it lies outside its face: one ends at -h.z, the
  // other begins at h.z.
  for (float z : {-h.z - 0.004f, h.z}) {
    b.Span({-h.x + 0.02f, -h.y, z}, {h.x - 0.02f, -h.y + 0.16f, z + 0.004f}, palette::kChrome, kChrome);
  }
  // A handle on each face, and a red CLOSED sign hanging behind the glass.
  for (float side : {-1.0f, 1.0f}) {
    // The side's sign sends the grip 4 cm out from either face; the tube leaves the face, runs
    // upright and returns.
    const float z = side * (h.z + 0.04f);
    b.Add(art::Tube({{h.x - 0.18f, -0.25f, side * h.z}, {h.x - 0.18f, -0.25f, z}, {h.x - 0.18f, 0.2f, z},
                     {h.x - 0.18f, 0.2f, side * h.z}},
                    {0.014f}, 8),
          eng::Mat4(1), palette::kChrome, kChrome);
  }
  // The positive z puts the sign on the inner side of the glass, leaving it about 2 cm clear of
  // the pane.
  const Vec3 sign{0, 0.45f, 0.03f};
  b.Box({0.5f, 0.2f, 0.015f}, sign, palette::kAlertRed, kPaint);
  b.Add(art::Lettering("CLOSED", 0.09f, 0.016f, 0), Place(sign + Vec3(0, 0, -0.0075f)), kCream, kDecal);
  // The second copy is turned round so that the word reads correctly from inside as well.
  b.Add(art::Lettering("CLOSED", 0.09f, 0.016f, 0), Place(sign + Vec3(0, 0, 0.0075f), {0, 180, 0}), kCream, kDecal);
  // The cord starts at the sign's top edge (0.45 + 0.1) and peaks in the middle.
  b.Add(art::Tube({{-0.2f, 0.55f, 0.03f}, {0, 0.68f, 0.03f}, {0.2f, 0.55f, 0.03f}}, {0.004f}, 5, false), eng::Mat4(1), kIron, kPaint);
  return b.Build("DoorLeaf");
}

// The state before the extension is bought, in the shop's coordinates, so it needs no offset
// beside Shell.
art::Model ClosedExtension() {
  art::ModelBuilder b = Builder();
  const Color ply = art::Shade(palette::kOak, 1.12f), lumber = art::Shade(palette::kOak, 0.9f);
  const float x = kPartition, F = kFloor;
  b.Span({x - 0.04f, F, -8}, {x + 0.04f, F + 2.8f, -5}, ply, kPlanks);
  for (float side : {-1.0f, 1.0f}) {
    const float face = x + side * 0.06f;
    // At 40 degrees the 3.5 m brace is about 2.7 m high and 2.3 m wide, just inside the 2.8 by 3 m
    // passage. The sign of side leans the two braces opposite ways.
    b.Box({0.04f, 3.5f, 0.1f}, {face, F + 1.4f, -6.5f}, lumber, kWood, 0, {side * 40.0f, 0, 0});
    b.Box({0.04f, 0.09f, 3.0f}, {face, F + 0.2f, -6.5f}, lumber, kWood);
  }
  // Set 0.11 m out so that the board clears the brace, whose face is 0.08 m from the partition's
  // middle.
  const Vec3 sign{x - 0.11f, F + 1.6f, -6.5f};
  b.Box({0.02f, 0.6f, 1.6f}, sign, palette::kCoinGold, kPaint);
  b.Add(art::Lettering("OPENING", 0.17f, 0.032f, 0), Place(sign + Vec3(-0.01f, 0.12f, 0), {0, 90, 0}),
        palette::kLeatherBlack, kDecal);
  b.Add(art::Lettering("SOON", 0.17f, 0.032f, 0), Place(sign + Vec3(-0.01f, -0.13f, 0), {0, 90, 0}),
        palette::kLeatherBlack, kDecal);
  // Boards nailed over the extension's window, outside.
  const float z = kFront - kHalfWall - 0.12f, x0 = kPartition + kHalfWall + 0.1f, x1 = kDoor[0] - 0.1f;
  for (int i = 0; i < 5; ++i) {
    // A pitch of 0.38 with boards 0.26 high leaves gaps of 12 cm; tilt and shade alternate so the
    // boards look roughly nailed.
    const float y = kSill + 0.15f + 0.38f * float(i);
    b.Box({x1 - x0, 0.26f, 0.025f}, {(x0 + x1) / 2, y, z}, art::Shade(ply, 1 - 0.05f * float(i % 2)), kPlanks, 0,
          {0, 0, (i % 2 ? 1.5f : -1.0f)});
  }
  // One board runs from corner to corner: over a width of 2.3 and a height of 1.95 that is 40.3
  // degrees and a length of 3.02 m. It sits one board thickness further out, on top of the others.
  const float slant = glm::degrees(std::atan2(kWindowTop - kSill, x1 - x0));
  b.Box({std::hypot(x1 - x0, kWindowTop - kSill), 0.2f, 0.025f}, {(x0 + x1) / 2, (kSill + kWindowTop) / 2, z - 0.025f}, lumber,
        kWood, 0, {0, 0, slant});
  return b.Build("ClosedExtension");
}

// The state after buying, also in the shop's coordinates. Rug, shelf and plant use the same
// positions as the boxes of Shop.cpp's extension, so changing one calls for the other.
art::Model OpenExtension() {
  art::ModelBuilder b = Builder();
  const float F = kFloor;
  // A rug with a border and a round medallion, in the middle of the extension.
  b.Span({4, F, -9}, {7, F + 0.008f, -5}, art::Shade(palette::kLeatherRed, 0.85f), kFabric);
  // The inner field is 4 mm higher than the border under it, so it shows without flicker; the
  // medallion's disc is laid flat by a quarter turn and set on top.
  b.Span({4.18f, F, -8.82f}, {6.82f, F + 0.012f, -5.18f}, palette::kSand, kFabric);
  b.Add(art::Extrude(art::Circle(0.7f, 24), 0.01f), Place({5.5f, F + 0.012f, -7}, {90, 0, 0}), palette::kBarberBlue, kFabric);
  // A shelf of products and towels against the east wall.
  const float x0 = kEast - 0.6f, x1 = kEast - kHalfWall, z0 = -8.5f, z1 = -5.5f;
  b.Span({x0, F, z0}, {x1, F + 2, z0 + 0.04f}, palette::kWalnut, kWood);
  b.Span({x0, F, z1 - 0.04f}, {x1, F + 2, z1}, palette::kWalnut, kWood);
  b.Span({x1 - 0.03f, F, z0}, {x1, F + 2, z1}, art::Shade(palette::kWalnut, 0.8f), kWood);
  const Color products[] = {palette::kBarberBlue, palette::kWarningAmber, palette::kTrim, palette::kSignalGreen, palette::kLeatherRed};
  for (int shelf = 0; shelf < 5; ++shelf) {
    // Boards come at 0.08, 0.54, 1.0, 1.46 and 1.92 m above the floor; the fifth is the top and
    // stays empty.
    const float y = F + 0.08f + 0.46f * float(shelf);
    b.Span({x0, y - 0.03f, z0}, {x1, y, z1}, palette::kOak, kWood);
    if (shelf == 4) continue;
    for (int k = 0; k < 7; ++k) {
      const float z = z0 + 0.3f + 0.4f * float(k);
      // Moves the colours on by three per shelf, so shelf 1 starts at colour 3 and shelf 2 at
      // colour 1, and columns don't repeat.
      const int pick = (shelf * 3 + k) % 5;
      if (shelf == 0) {
        b.Box({0.36f, 0.1f, 0.3f}, {x0 + 0.27f, y + 0.05f, z}, art::Shade(products[pick], 1.1f), kFabric, 0.03f);
        b.Box({0.36f, 0.1f, 0.3f}, {x0 + 0.27f, y + 0.15f, z}, art::Shade(products[(pick + 2) % 5], 1.1f), kFabric, 0.03f);
        continue;
      }
      // Bodies of 0.14, 0.2 or 0.26 m; with 0.07 for the neck the tallest is 0.33, below the 0.43
      // m free under the next board.
      const float tall = 0.14f + 0.06f * float((k + shelf) % 3);
      b.Add(art::Lathe({{0, 0}, {0.05f, 0}, {0.05f, tall}, {0.02f, tall + 0.04f}, {0.02f, tall + 0.07f}, {0, tall + 0.07f}}, 8),
            Place({x0 + 0.28f, y, z}), products[pick], kGold);
    }
  }
  // A plant in a terracotta pot by the front wall.
  const Vec3 pot{kEast - 0.6f, F, kFront + 0.7f};
  // The profile climbs the outside, crosses the rim and comes back to the axis at 0.46, which
  // closes the pot with a surface just below the rim.
  b.Add(art::Lathe({{0, 0}, {0.18f, 0}, {0.25f, 0.45f}, {0.27f, 0.45f}, {0.27f, 0.5f}, {0.22f, 0.5f}, {0.22f, 0.46f}, {0, 0.46f}}, 14),
        Place(pot), art::Shade(palette::kBrick, 1.15f), kPaint);
  b.Add(art::Tube({pot + Vec3(0, 0.45f, 0), pot + Vec3(0.02f, 0.75f, 0)}, {0.03f, 0.02f}, 6), eng::Mat4(1), palette::kTrunk,
        kPaint);
  const Vec3 leaves[] = {{0, 1.0f, 0}, {0.2f, 0.85f, 0.1f}, {-0.18f, 0.88f, -0.1f}, {0.05f, 1.2f, -0.08f}, {-0.1f, 0.8f, 0.18f}};
  for (size_t i = 0; i < std::size(leaves); ++i) {
    // Each ball is 2 cm smaller than the last (0.24 down to 0.16) and turned 30 degrees further,
    // so that their few facets don't line up.
    b.Add(eng::MeshFactory::Sphere(0.24f - 0.02f * float(i), 5, 7), Place(pot + leaves[i], {0, 30.0f * float(i), 0}),
          i % 2 ? palette::kLeafDark : palette::kLeaf, kPaint);
  }
  return b.Build("OpenExtension");
}

}  // namespace scenes::gameplay::shop
