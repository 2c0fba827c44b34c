#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/barbershop/BarberArea.h"
#include "game/barbershop/ShopDoor.h"
#include "scenes/SceneKit.h"
#include "scenes/art/Sprites.h"
#include "scenes/art/Textures.h"
#include "scenes/gameplay/GamePlayParts.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/gameplay/SceneArt.h"
#include "scenes/gameplay/ShopLook.h"

namespace scenes::gameplay {

namespace {

using namespace shop;

/// A wall or slab between two corners: its body only (the shell draws the building).
eng::SceneObject* Slab(eng::World& world, std::string name, eng::SceneObject* parent, eng::Vec3 min, eng::Vec3 max,
                       Body body = Body::Blocking) {
  return BodyBox(world, std::move(name), parent, (min + max) * 0.5f, max - min, body);
}

/// A shop front's bodies between x0 and x1: a low wall, a glass pane and a header.
void ShopWindow(eng::World& world, std::string name, eng::SceneObject* parent, float x0, float x1) {
  const float z0 = kFront - kHalfWall, z1 = kFront + kHalfWall;
  Slab(world, name + "Low", parent, {x0, kFloor, z0}, {x1, kSill, z1});
  Slab(world, name + "Glass", parent, {x0, kSill, z0 + 0.05f}, {x1, kWindowTop, z1 - 0.05f}, Body::Solid);
  Slab(world, name + "Header", parent, {x0, kWindowTop, z0}, {x1, kTop, z1});
}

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
  const int panels = std::max(1, int(std::lround(width / art::kWallpaperWidth)));
  const float panel = width / float(panels);
  std::vector<eng::SpriteRenderer*> out;
  for (int i = 0; i < panels; ++i) {
    auto* o = Child(world, "Panel" + std::to_string(i), wall, {(float(i) + 0.5f) * panel - width / 2, 0, 0});
    o->transform()->SetLocalScale({panel / art::kWallpaperWidth, (kTop - kFloor) / art::kWallpaperHeight, 1});
    auto* r = o->AddComponent<eng::SpriteRenderer>();
    r->sprite = sprite;
    out.push_back(r);
  }
  return out;
}

void Walls(eng::World& world, eng::SceneObject* shop) {
  Slab(world, "BackWall", shop, {kWest - kHalfWall, kFloor, kBack - kHalfWall}, {kEast + kHalfWall, kTop, kBack + kHalfWall});
  Slab(world, "WestWall", shop, {kWest - kHalfWall, kFloor, kFront}, {kWest + kHalfWall, kTop, kBack});
  Slab(world, "EastWall", shop, {kEast - kHalfWall, kFloor, kFront}, {kEast + kHalfWall, kTop, kBack});
  ShopWindow(world, "FrontWest", shop, kWest - kHalfWall, kEntrance[0]);
  Slab(world, "EntranceHeader", shop, {kEntrance[0], kEntranceTop, kFront - kHalfWall},
       {kEntrance[1], kTop, kFront + kHalfWall});
  ShopWindow(world, "FrontMiddle", shop, kEntrance[1], kPartition + kHalfWall);
  ShopWindow(world, "FrontExtension", shop, kPartition + kHalfWall, kDoor[0]);
  Slab(world, "DoorHeader", shop, {kDoor[0], kDoorTop, kFront - kHalfWall}, {kDoor[1], kTop, kFront + kHalfWall});
  Slab(world, "FrontEast", shop, {kDoor[1], kFloor, kFront - kHalfWall}, {kEast + kHalfWall, kTop, kFront + kHalfWall});
  // The partition's middle stays open for the extension; the closed part fills it.
  Slab(world, "PartitionFront", shop, {kPartition - kHalfWall, kFloor, kFront}, {kPartition + kHalfWall, kTop, -8});
  Slab(world, "PartitionBack", shop, {kPartition - kHalfWall, kFloor, -5}, {kPartition + kHalfWall, kTop, kBack});
  Slab(world, "PartitionHeader", shop, {kPartition - kHalfWall, kEntranceTop, -8}, {kPartition + kHalfWall, kTop, -5});
  Slab(world, "Roof", shop, {kWest - kHalfWall, kTop, kFront - kHalfWall}, {kEast + kHalfWall, kTop + 0.3f, kBack + kHalfWall},
       Body::Solid);
  ModelObject(world, "ShopShell", shop, Shell());
}

/// The barber pole by the entrance: its case stands still, its stripes turn once every 3 s.
void BarberPole(eng::World& world, eng::SceneObject* shop) {
  auto* pole = ModelObject(world, "BarberPole", shop, PoleCase(), {-5.85f, kFloor + 2.0f, kFront - 0.3f});
  ModelObject(world, "Stripes", pole, PoleStripes());
  static const eng::AnimatorControllerPtr turning = [] {
    auto clip = std::make_shared<eng::AnimationClip>("PoleTurn", 3.0f);
    for (int k = 0; k <= 3; ++k) clip->AddRotationKey("Stripes", float(k), eng::Euler(0, -120.0f * float(k), 0));
    auto controller = std::make_shared<eng::AnimatorController>("BarberPole");
    controller->AddState("Turn", clip);
    return controller;
  }();
  pole->AddComponent<eng::Animator>()->SetController(turning);
}

void Lamps(eng::World& world, eng::SceneObject* shop) {
  const float lampsX[] = {-7.5f, -4.0f, -0.5f};
  for (size_t i = 0; i < std::size(lampsX); ++i) {
    ModelObject(world, "CeilingLamp" + std::to_string(i), shop, Pendant(), {lampsX[i], kTop, -7});
  }
}

/// Before the extension is bought: a barrier in the partition, a sign on it, boards over its window.
eng::SceneObject* ClosedExtension(eng::World& world, eng::SceneObject* shop) {
  auto* part = ModelObject(world, "ShopExtensionClosed", shop, shop::ClosedExtension());
  Slab(world, "ExtensionBarrier", part, {kPartition - 0.05f, kFloor, -8}, {kPartition + 0.05f, kEntranceTop, -5},
       Body::Solid);
  return part;
}

/// Once bought: a rug, a shelf, a plant and a lamp in the extension.
eng::SceneObject* OpenExtension(eng::World& world, eng::SceneObject* shop) {
  auto* part = ModelObject(world, "ShopExtensionOpen", shop, shop::OpenExtension());
  Slab(world, "ExtensionShelf", part, {kEast - 0.6f, kFloor, -8.5f}, {kEast - kHalfWall, kFloor + 2, -5.5f}, Body::Solid);
  auto* plant = Child(world, "ExtensionPlant", part, {kEast - 0.6f, kFloor, kFront + 0.7f});
  BodyBox(world, "Pot", plant, {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, Body::Solid);
  ModelObject(world, "ExtensionLamp", part, Pendant(), {5.5f, kTop, -7});
  return part;
}

eng::SceneObject* Door(eng::World& world, eng::SceneObject* shop) {
  const eng::Vec3 size{1.4f, 2.4f, 0.08f};
  auto* door = BodyBox(world, "ShopDoor", shop, {(kDoor[0] + kDoor[1]) / 2, kFloor + size.y / 2, kFront}, size, Body::Blocking);
  art::AddModel(door, DoorLeaf(size));
  door->layer = layers::kInteractable;
  door->AddComponent<ShopDoor>();
  return door;
}

void ComputerDesk(eng::World& world, eng::SceneObject* shop) {
  auto* desk = Point(world, "ComputerDesk", shop, {kPartition - 0.55f, kFloor, -10.3f}, -90);
  desk->layer = layers::kInteractable;
  art::AddModel(desk, Desk());
  // Its own object: the look ray's highlight outlines the computer.
  ModelObject(world, "ComputerScreen", desk, Monitor(), {0, 0.76f, -0.2f});
  auto* box = desk->AddComponent<eng::BoxCollider>();
  box->SetCenter({0, 0.65f, 0});
  box->SetSize({1.6f, 1.3f, 0.8f});
  // One collider on the desk itself, so the look ray finds the object that will carry the computer.
  desk->AddComponent<eng::NavMeshSource>()->SetBox(box->center(), box->size(), false);
}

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
  Child(world, "ChairHolder", shop);
  Points(world, "ChairPoints", "ChairPoint", shop, {{-7.5f, kFloor, -4.2f}, {-4.5f, kFloor, -4.2f}, {-1.5f, kFloor, -4.2f}},
         0);
  Child(world, "DressingTableHolder", shop);
  Points(world, "DressingTablePoints", "DressingTablePoint", shop, {{-6, kFloor, -2.45f}, {-3, kFloor, -2.45f}}, 180);
  Child(world, "CouchHolder", shop);
  Points(world, "CouchPoints", "CouchPoint", shop, {{-8, kFloor, -11.3f}, {-0.5f, kFloor, -11.3f}}, 0);
  Point(world, "FurnitureDropPoint", shop, {-0.6f, kFloor, -8.5f}, 0);
  auto* spawns = Child(world, "CustomerSpawnPoints", environment);
  Point(world, "CustomerSpawnPoint0", spawns, {-13.5f, kFloor, -6}, 90);
  Point(world, "CustomerSpawnPoint1", spawns, {13.5f, kFloor, -13.5f}, -90);
  Point(world, "CustomerSpawnPoint2", spawns, {6, kFloor, -26.5f}, 0);
  Child(world, "Customers", environment);
}

}  // namespace

ShopParts BuildShop(eng::World& world, eng::SceneObject* environment) {
  ShopParts parts;
  parts.root = Child(world, "BarberShop", environment);
  Walls(world, parts.root);
  BarberPole(world, parts.root);
  Lamps(world, parts.root);
  parts.door = Door(world, parts.root);
  parts.closeShopPart = ClosedExtension(world, parts.root);
  parts.openShopPart = OpenExtension(world, parts.root);
  ComputerDesk(world, parts.root);
  BarberAreaVolume(world, parts.root);
  ShopPoints(world, parts.root, environment);

  parts.wallpapers = art::Wallpapers();
  const float inside = 0.11f;
  parts.walls = WallpaperWall(world, "WallpaperBack", parts.root,
                              {(kWest + kPartition) / 2, (kFloor + kTop) / 2, kBack - inside}, 0,
                              kPartition - kWest - 0.2f, parts.wallpapers[0]);
  for (auto* panel : WallpaperWall(world, "WallpaperWest", parts.root,
                                   {kWest + inside, (kFloor + kTop) / 2, (kFront + kBack) / 2}, -90,
                                   kBack - kFront - 0.2f, parts.wallpapers[0])) {
    parts.walls.push_back(panel);
  }
  parts.playerSpawnPoint = Point(world, "PlayerSpawnPoint", environment, kPlayerSpawn, 0);
  parts.mapBlock = {{kWest, kFront}, {kEast, kBack}, {0.85f, 0.45f, 0.3f, 1}};
  parts.room = eng::Bounds::FromMinMax({kWest, kFloor - 0.5f, kFront}, {kEast, kTop + 0.1f, kBack});
  return parts;
}

}  // namespace scenes::gameplay
