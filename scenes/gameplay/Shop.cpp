/*
 * Builds the barber shop as scene objects: walls, floors, the door, the desk, both states of the
 * extension and the named empty points that mark places and directions. BuildShop makes the root
 * first, hangs everything of the building under it, and returns in ShopParts the objects that
 * later code needs to reach. The layout constants at the top are shared by the helpers, so walls,
 * wallpaper, trigger volume and map block move together when one changes. The root has no offset,
 * hence positions under it read the same as those under the environment.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "game/barbershop/BarberArea.h"
#include "game/barbershop/ShopDoor.h"
#include "scenes/SceneKit.h"
#include "scenes/art/Sprites.h"
#include "scenes/art/Textures.h"
#include "scenes/gameplay/GamePlayParts.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/gameplay/GeneratedArt.h"

namespace scenes::gameplay {

namespace {

// The shop stands on the south side of the middle block, its front on z = -12 facing the street:
// the main room spans x -10..2, the extension x 2..9, both z -12..-2.
constexpr float kFloor = 0.15f;
// With the floor at 0.15 the wall tops come to 4.15; the wall pieces are measured from kFloor or
// kTop, so changing the floor height moves them all.
constexpr float kTop = kFloor + 4;  // wall tops
constexpr float kFront = -12, kBack = -2, kWest = -10, kEast = 9, kPartition = 2;
// Walls are centred on the layout lines and 0.2 m thick, so an inner face lies 0.1 m inside its
// line. The 0.2 m taken off floors, wallpaper and trigger volume is one such half at each end.
constexpr float kHalfWall = 0.1f;

/// A wall or slab between two corners, kept out of the navigation mesh.
eng::SceneObject* Slab(eng::World& world, std::string name, eng::SceneObject* parent, eng::Vec3 min, eng::Vec3 max,
                       eng::MaterialPtr material, Body body = Body::Blocking) {
  // Turns corners into centre and size: (1.9, 0.15, -12) to (2.1, 4.15, -8) gives centre (2, 2.15,
  // -10) and size (0.2, 4, 4). Each coordinate of min must be below that of max, or the size turns
  // negative.
  return BoxObject(world, std::move(name), parent, (min + max) * 0.5f, max - min, std::move(material), body);
}

/// A shop front between x0 and x1: a low wall, a glass pane and a header.
void ShopWindow(eng::World& world, std::string name, eng::SceneObject* parent, float x0, float x1,
                const eng::MaterialPtr& wall, const eng::MaterialPtr& glass) {
  // The three pieces stack without gaps: low wall 0.15 to 1.05, glass up to 3.0, header up to
  // 4.15. The glass is set back 5 cm on both faces, which leaves it 0.1 m thick. It can be merely
  // Solid because the low wall under it already blocks navigation.
  const float z0 = kFront - kHalfWall, z1 = kFront + kHalfWall;
  Slab(world, name + "Low", parent, {x0, kFloor, z0}, {x1, kFloor + 0.9f, z1}, wall);
  Slab(world, name + "Glass", parent, {x0, kFloor + 0.9f, z0 + 0.05f}, {x1, kFloor + 2.85f, z1 - 0.05f}, glass,
       Body::Solid);
  Slab(world, name + "Header", parent, {x0, kFloor + 2.85f, z0}, {x1, kTop, z1}, wall);
}

// An empty object whose position and yaw, in degrees about the vertical, are its whole content.
eng::SceneObject* Point(eng::World& world, std::string name, eng::SceneObject* parent, eng::Vec3 at, float yaw) {
  auto* p = Child(world, std::move(name), parent, at);
  p->transform()->SetEulerAngles({0, yaw, 0});
  return p;
}

/// A group object with numbered points under it: "<group>/<point>0", "<point>1", ...
void Points(eng::World& world, const std::string& group, const std::string& point, eng::SceneObject* parent,
            const std::vector<eng::Vec3>& at, float yaw) {
  auto* g = Child(world, group, parent);
  for (size_t i = 0; i < at.size(); ++i) Point(world, point + std::to_string(i), g, at[i], yaw);
}

/// Wallpaper over the inside of a wall: a group object at the wall's middle with a row of equal
/// panels under it, each a sprite renderer showing a wallpaper panel nearly unstretched (the
/// pattern runs on from panel to panel), so that dots stay round on walls of any width.
std::vector<eng::SpriteRenderer*> WallpaperWall(eng::World& world, std::string name, eng::SceneObject* parent,
                                                eng::Vec3 at, float yaw, float width, const eng::SpritePtr& sprite) {
  auto* wall = Point(world, std::move(name), parent, at, yaw);
  // Rounds to the nearest whole number of panels, never below one, then stretches them to fill the
  // wall exactly. If a panel were 2 m wide, the 11.8 m back wall would get lround(5.9) = 6 panels
  // of 1.967 m, a scale of 0.983.
  const int panels = std::max(1, int(std::lround(width / art::kWallpaperWidth)));
  const float panel = width / float(panels);
  std::vector<eng::SpriteRenderer*> out;
  for (int i = 0; i < panels; ++i) {
    // Half a panel in from the left end, then one panel per step, shifted by half the width so
    // that the row is centred on the wall object.
    auto* o = Child(world, "Panel" + std::to_string(i), wall, {(float(i) + 0.5f) * panel - width / 2, 0, 0});
    o->transform()->SetLocalScale({panel / art::kWallpaperWidth, (kTop - kFloor) / art::kWallpaperHeight, 1});
    auto* r = o->AddComponent<eng::SpriteRenderer>();
    r->sprite = sprite;
    out.push_back(r);
  }
  return out;
}

void Walls(eng::World& world, eng::SceneObject* shop) {
  const auto outside = Lit({0.93f, 0.9f, 0.84f});
  const auto glass = Lit({0.65f, 0.82f, 0.92f, 0.3f});
  // The colour's alpha of 0.3 goes with this flag; all three shop windows share the one material.
  glass->transparent = true;
  // The back wall runs 0.1 m past the side walls' lines so that it closes both corners.
  Slab(world, "BackWall", shop, {kWest - kHalfWall, kFloor, kBack - kHalfWall}, {kEast + kHalfWall, kTop, kBack + kHalfWall},
       outside);
  Slab(world, "WestWall", shop, {kWest - kHalfWall, kFloor, kFront}, {kWest + kHalfWall, kTop, kBack}, outside);
  Slab(world, "EastWall", shop, {kEast - kHalfWall, kFloor, kFront}, {kEast + kHalfWall, kTop, kBack}, outside);
  // From here the front goes west to east in pieces that must meet: window -10.1 to -5.5, open
  // entrance to -3, window to 2.1, window to 4.6, door opening to 6, solid wall to 9.1. Moving one
  // boundary means moving it in both neighbours, and in Door for 4.6 and 6.
  ShopWindow(world, "FrontWest", shop, kWest - kHalfWall, -5.5f, outside, glass);
  Slab(world, "EntranceHeader", shop, {-5.5f, kFloor + 2.8f, kFront - kHalfWall}, {-3, kTop, kFront + kHalfWall},
       outside);
  ShopWindow(world, "FrontMiddle", shop, -3, kPartition + kHalfWall, outside, glass);
  ShopWindow(world, "FrontExtension", shop, kPartition + kHalfWall, 4.6f, outside, glass);
  Slab(world, "DoorHeader", shop, {4.6f, kFloor + 2.4f, kFront - kHalfWall}, {6, kTop, kFront + kHalfWall}, outside);
  Slab(world, "FrontEast", shop, {6, kFloor, kFront - kHalfWall}, {kEast + kHalfWall, kTop, kFront + kHalfWall},
       outside);
  // The partition's middle stays open for the extension; the closed part fills it.
  Slab(world, "PartitionFront", shop, {kPartition - kHalfWall, kFloor, kFront}, {kPartition + kHalfWall, kTop, -8},
       outside);
  Slab(world, "PartitionBack", shop, {kPartition - kHalfWall, kFloor, -5}, {kPartition + kHalfWall, kTop, kBack},
       outside);
  // Closes the wall above the passage, which is 3 m wide (z -8 to -5) and 2.8 m high, the very gap
  // that ExtensionBarrier fills.
  Slab(world, "PartitionHeader", shop, {kPartition - kHalfWall, kFloor + 2.8f, -8},
       {kPartition + kHalfWall, kTop, -5}, outside);
  Slab(world, "Roof", shop, {kWest - kHalfWall, kTop, kFront - kHalfWall}, {kEast + kHalfWall, kTop + 0.3f, kBack + kHalfWall},
       Lit({0.9f, 0.9f, 0.88f}), Body::Solid);
}

void Decoration(eng::World& world, eng::SceneObject* shop) {
  // Raised 2 mm above kFloor so that the plane does not flicker against a surface lying at that
  // height. The extension's floor is raised the same way.
  auto* floor = Child(world, "Floor", shop, {(kWest + kPartition) / 2, kFloor + 0.002f, -7});
  AddMesh(floor, eng::MeshFactory::Plane({kPartition - kWest - 0.2f, 9.8f}),
          LitTexture(art::FloorTiles({0.15f, 0.15f, 0.17f}, {0.92f, 0.92f, 0.9f}, 12)));
  auto* extensionFloor = Child(world, "ExtensionFloor", shop, {(kPartition + kEast) / 2, kFloor + 0.002f, -7});
  AddMesh(extensionFloor, eng::MeshFactory::Plane({kEast - kPartition - 0.2f, 9.8f}), Lit({0.55f, 0.4f, 0.28f}));

  // With a radius of 0.1 m the pole's back is at z = -12.2, clear of the wall face at -12.1.
  auto* pole = Child(world, "BarberPole", shop, {-5.85f, kFloor + 2.0f, kFront - 0.3f});
  AddMesh(pole, eng::MeshFactory::Cylinder(0.1f, 1.2f), LitTexture(art::PoleStripes()));
  // -4.25 is the middle of the entrance (-5.5 to -3). The board's front is at z = -12.26, and the
  // light strip below starts exactly there.
  BoxObject(world, "ShopSign", shop, {-4.25f, kFloor + 3.45f, kFront - 0.2f}, {6.5f, 0.7f, 0.12f},
            Lit({0.1f, 0.35f, 0.4f}), Body::None);
  BoxObject(world, "ShopSignLight", shop, {-4.25f, kFloor + 3.45f, kFront - 0.27f}, {5.8f, 0.12f, 0.02f},
            Glowing({1, 0.95f, 0.8f}), Body::None);
  const auto lamp = Glowing({1, 0.97f, 0.9f});
  const float lampsX[] = {-7.5f, -4.0f, -0.5f};
  for (size_t i = 0; i < std::size(lampsX); ++i) {
    BoxObject(world, "CeilingLamp" + std::to_string(i), shop, {lampsX[i], kTop - 0.05f, -7}, {1.4f, 0.06f, 0.35f},
              lamp, Body::None);
  }
}

/// Before the extension is bought: a barrier in the partition, a sign on it, boards over its window.
eng::SceneObject* ClosedExtension(eng::World& world, eng::SceneObject* shop) {
  // Everything of this state hangs under one object, so that it can be shown or hidden as a whole;
  // OpenExtension does the same. Neither uses a Blocking or Walkable body, so switching between
  // them changes nothing that the navigation mesh is made from.
  auto* part = Child(world, "ShopExtensionClosed", shop);
  const auto plywood = Lit({0.72f, 0.58f, 0.38f});
  Slab(world, "ExtensionBarrier", part, {kPartition - 0.05f, kFloor, -8}, {kPartition + 0.05f, kFloor + 2.8f, -5},
       plywood, Body::Solid);
  // Hangs on the main room's side, its face flush with the partition at x = 1.9.
  BoxObject(world, "ExtensionSign", part, {kPartition - 0.09f, kFloor + 1.6f, -6.5f}, {0.02f, 0.6f, 1.6f},
            Lit({0.95f, 0.8f, 0.1f}), Body::None);
  Slab(world, "ExtensionBoards", part, {kPartition + kHalfWall, kFloor + 0.9f, kFront - 0.2f},
       {4.6f, kFloor + 2.85f, kFront - 0.12f}, plywood, Body::None);
  return part;
}

/// Once bought: a rug, a shelf, a plant and a lamp in the extension.
eng::SceneObject* OpenExtension(eng::World& world, eng::SceneObject* shop) {
  auto* part = Child(world, "ShopExtensionOpen", shop);
  // 6 mm up, to lie over the extension floor's 2 mm.
  auto* rug = Child(world, "ExtensionRug", part, {5.5f, kFloor + 0.006f, -7});
  AddMesh(rug, eng::MeshFactory::Plane({3, 4}), Lit({0.7f, 0.15f, 0.18f}));
  Slab(world, "ExtensionShelf", part, {kEast - 0.6f, kFloor, -8.5f}, {kEast - kHalfWall, kFloor + 2, -5.5f},
       Lit({0.45f, 0.3f, 0.2f}), Body::Solid);
  // The group's origin is on the floor: the pot fills 0 to 0.5 m above it and the leaves, a sphere
  // of radius 0.45 centred at 0.95, start where the pot ends.
  auto* plant = Child(world, "ExtensionPlant", part, {kEast - 0.6f, kFloor, kFront + 0.7f});
  BoxObject(world, "Pot", plant, {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, Lit({0.6f, 0.35f, 0.25f}), Body::Solid);
  AddMesh(Child(world, "Leaves", plant, {0, 0.95f, 0}), eng::MeshFactory::Sphere(0.45f), Lit({0.2f, 0.55f, 0.25f}));
  BoxObject(world, "ExtensionLamp", part, {5.5f, kTop - 0.05f, -7}, {1.4f, 0.06f, 0.35f}, Glowing({1, 0.97f, 0.9f}),
            Body::None);
  return part;
}

eng::SceneObject* Door(eng::World& world, eng::SceneObject* shop) {
  // Fills the opening left by Walls exactly: x 4.6 to 6 and y 0.15 to 2.55. The origin is at the
  // leaf's middle, so the knob's offset counts from there and its negative z puts it on the street
  // side.
  auto* door = BoxObject(world, "ShopDoor", shop, {5.3f, kFloor + 1.2f, kFront}, {1.4f, 2.4f, 0.08f},
                         Lit({0.45f, 0.25f, 0.15f}), Body::Blocking);
  door->layer = layers::kInteractable;
  door->AddComponent<ShopDoor>();
  AddMesh(Child(world, "DoorKnob", door, {0.5f, 0, -0.06f}), eng::MeshFactory::Sphere(0.05f), Lit({0.85f, 0.75f, 0.3f}));
  return door;
}

void ComputerDesk(eng::World& world, eng::SceneObject* shop) {
  // Turned by a quarter, the 0.8 m depth runs along x from 1.05 to 1.85, leaving 5 cm to the
  // partition's face at 1.9.
  auto* desk = Point(world, "ComputerDesk", shop, {kPartition - 0.55f, kFloor, -10.3f}, -90);
  desk->layer = layers::kInteractable;
  BoxObject(world, "DeskBody", desk, {0, 0.375f, 0}, {1.6f, 0.75f, 0.8f}, Lit({0.35f, 0.25f, 0.2f}), Body::None);
  BoxObject(world, "ComputerScreen", desk, {0, 1.05f, -0.2f}, {0.8f, 0.5f, 0.05f}, Glowing({0.3f, 0.6f, 0.95f}),
            Body::None);
  // Covers desk and screen together: 1.3 m high round 0.65 reaches from the floor to the screen's
  // top edge (1.05 + 0.25). Centre and size must be set before the navigation source below reads
  // them back.
  auto* box = desk->AddComponent<eng::BoxCollider>();
  box->SetCenter({0, 0.65f, 0});
  box->SetSize({1.6f, 1.3f, 0.8f});
  // One collider on the desk itself, so the look ray finds the object that will carry the computer.
  desk->AddComponent<eng::NavMeshSource>()->SetBox(box->center(), box->size(), false);
}

// A trigger, so it notices bodies without stopping them. It measures 18.8 x 4 x 9.8 m between the
// inner wall faces and takes in the extension too, bought or not.
void BarberAreaVolume(eng::World& world, eng::SceneObject* shop) {
  auto* area = Child(world, "BarberArea", shop, {(kWest + kEast) / 2, kFloor + 2, (kFront + kBack) / 2});
  auto* volume = area->AddComponent<eng::BoxCollider>();
  volume->SetSize({kEast - kWest - 0.2f, 4, kBack - kFront - 0.2f});
  volume->SetTrigger(true);
  area->AddComponent<BarberArea>();
}

/// Furniture points and holders (chairs face the mirrors on the back wall, couches stand by the front),
/// the delivery point of bought goods, and where customers come from.
void ShopPoints(eng::World& world, eng::SceneObject* shop, eng::SceneObject* environment) {
  // Each kind of furniture gets an empty holder and a separate group of points; the point names
  // end in an index from 0, in the order of the list.
  Child(world, "ChairHolder", shop);
  Points(world, "ChairPoints", "ChairPoint", shop, {{-7.5f, kFloor, -4.2f}, {-4.5f, kFloor, -4.2f}, {-1.5f, kFloor, -4.2f}},
         0);
  Child(world, "DressingTableHolder", shop);
  Points(world, "DressingTablePoints", "DressingTablePoint", shop, {{-6, kFloor, -2.45f}, {-3, kFloor, -2.45f}}, 180);
  Child(world, "CouchHolder", shop);
  Points(world, "CouchPoints", "CouchPoint", shop, {{-8, kFloor, -11.3f}, {-0.5f, kFloor, -11.3f}}, 0);
  Point(world, "FurnitureDropPoint", shop, {-0.6f, kFloor, -8.5f}, 0);
  // These belong to the environment, not the shop, and lie outside its walls: west of x = -10,
  // east of x = 9, and at z = -26.5 beyond the street.
  auto* spawns = Child(world, "CustomerSpawnPoints", environment);
  Point(world, "CustomerSpawnPoint0", spawns, {-13.5f, kFloor, -6}, 90);
  Point(world, "CustomerSpawnPoint1", spawns, {13.5f, kFloor, -13.5f}, -90);
  Point(world, "CustomerSpawnPoint2", spawns, {6, kFloor, -26.5f}, 0);
  Child(world, "Customers", environment);
}

}  // namespace

// The root has to exist before the builders run, since each takes it as parent. Both extension
// states are built and returned side by side.
ShopParts BuildShop(eng::World& world, eng::SceneObject* environment) {
  ShopParts parts;
  parts.root = Child(world, "BarberShop", environment);
  Walls(world, parts.root);
  Decoration(world, parts.root);
  parts.door = Door(world, parts.root);
  parts.closeShopPart = ClosedExtension(world, parts.root);
  parts.openShopPart = OpenExtension(world, parts.root);
  ComputerDesk(world, parts.root);
  BarberAreaVolume(world, parts.root);
  ShopPoints(world, parts.root, environment);

  parts.wallpapers = art::Wallpapers();
  // The wall faces are 0.1 m from their lines, so 0.11 puts the wallpaper 1 cm in front of them.
  const float inside = 0.11f;
  parts.walls = WallpaperWall(world, "WallpaperBack", parts.root,
                              {(kWest + kPartition) / 2, (kFloor + kTop) / 2, kBack - inside}, 0,
                              kPartition - kWest - 0.2f, parts.wallpapers[0]);
  // Appends the west panels to the back wall's, giving one flat list in which a change of
  // wallpaper can treat every panel alike. Both walls start with wallpaper 0, so the set must not
  // be empty.
  for (auto* panel : WallpaperWall(world, "WallpaperWest", parts.root,
                                   {kWest + inside, (kFloor + kTop) / 2, (kFront + kBack) / 2}, -90,
                                   kBack - kFront - 0.2f, parts.wallpapers[0])) {
    parts.walls.push_back(panel);
  }
  parts.playerSpawnPoint = Point(world, "PlayerSpawnPoint", environment, kPlayerSpawn, 0);
  parts.mapBlock = {{kWest, kFront}, {kEast, kBack}, {0.85f, 0.45f, 0.3f, 1}};
  // Spans both rooms, from 0.5 m below the floor to 0.1 m above the wall tops, so that something
  // standing on the floor or touching the ceiling is not on its edge.
  parts.room = eng::Bounds::FromMinMax({kWest, kFloor - 0.5f, kFront}, {kEast, kTop + 0.1f, kBack});
  return parts;
}

}  // namespace scenes::gameplay
