#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "kits/minimap/WaypointGraph.h"
#include "scenes/SceneKit.h"
#include "scenes/gameplay/GamePlayParts.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/gameplay/SceneArt.h"
#include "scenes/gameplay/TownLook.h"

namespace scenes::gameplay {

namespace {

// A 3 x 3 grid of square blocks, streets between them and round them.
constexpr float kPitch = 40;   // between block centres
constexpr float kBlock = 30;   // side of a block's sidewalk
constexpr float kInset = 3;    // sidewalk width in front of the buildings
constexpr float kCurb = 0.15f; // sidewalk height
constexpr float kGround = 140;
constexpr float kStreets[] = {-60, -20, 20, 60};  // street centre lines, in x and in z
constexpr float kStreetHalfWidth = 5;
/// Trees stand this far from a block's middle, between the walkers' line (13.5) and the kerb (15).
constexpr float kTreeLine = 14.3f;

constexpr eng::Color kSidewalkMap{0.62f, 0.62f, 0.6f, 1};
constexpr eng::Color kBuildingMap{0.32f, 0.33f, 0.38f, 1};

const char* const kShopNames[] = {"CAFE",  "BAKERY", "BOOKS", "FLOWERS", "GROCER", "PHARMACY", "DELI",
                                  "TAILOR", "MUSIC", "PIZZA", "TOYS",    "SHOES",  "NEWS",     "HARDWARE"};

/// Where the game puts things on the sidewalks (its jobs, garbage, walkers' points, spawn points):
/// no tree or bench stands within kClearance of them.
const eng::Vec2 kKeepClear[] = {
    {-8.5f, -14.3f}, {14.2f, -6},    {-10, -27.4f},   {-12.3f, -27.4f}, {-7.7f, -27.4f}, {-2, -26.3f},
    {-13.4f, -13.6f}, {12.5f, -13.6f}, {0.8f, -13.3f},  {-1.2f, -13.9f},  {-7, -26.4f},    {8, -14},
    {-13.8f, 3},     {13.8f, 6},     {3, -26.6f},     {-13.5f, -6},     {13.5f, -13.5f}, {6, -26.5f},
    {-4.25f, -26},   {13.5f, -4},    {13.5f, 13.5f},  {-13.5f, 3},      {-13.5f, 13.5f}, {26.5f, -13.5f},
    {26.5f, 3},      {-26.5f, -13.5f}, {-26.5f, 3},   {-6, 26.5f},      {7, 26.5f},      {13.5f, 6}};
constexpr float kClearance = 2.2f;

bool Clear(eng::Vec2 world) {
  for (eng::Vec2 p : kKeepClear) {
    if (glm::distance(p, world) < kClearance) return false;
  }
  return true;
}

/// What a building's face at `side` (-1 or 1 along an axis) of the block at centre shows: the full
/// street front where it looks onto the middle block across a street (where the player spends the
/// game), windows only elsewhere, which is seen from afar: the software renderer pays for every
/// small far triangle, the more so with anti-aliasing.
town::FaceDetail Outer(eng::Vec2 centre, int axis, float side) {
  const float along = axis == 0 ? centre.x : centre.y, across = axis == 0 ? centre.y : centre.x;
  const bool facesMiddle = across == 0 && along != 0 && along * side < 0;
  return facesMiddle ? town::FaceDetail::Street : town::FaceDetail::Far;
}

/// Four buildings round a cross of alleys; the heights vary with the block's number. Each looks onto
/// the streets with its two outer faces, one of which may hold a shop.
std::vector<town::BuildingSpec> OrdinaryBlock(int number, eng::Vec2 centre) {
  const float inner = kBlock / 2 - kInset, alley = 1.5f;
  std::vector<town::BuildingSpec> out;
  for (int q = 0; q < 4; ++q) {
    const float sx = (q & 1) ? 1.0f : -1.0f, sz = (q & 2) ? 1.0f : -1.0f;
    const eng::Vec2 a{sx * alley, sz * alley}, b{sx * inner, sz * inner};
    town::BuildingSpec spec;
    spec.min = glm::min(a, b);
    spec.max = glm::max(a, b);
    spec.height = 6 + float((number * 7 + q * 5) % 5) * 2.6f;
    const int xFace = sx < 0 ? 0 : 1, zFace = sz < 0 ? 2 : 3;
    spec.faces[xFace] = Outer(centre, 0, sx);
    spec.faces[zFace] = Outer(centre, 1, sz);
    spec.seed = uint32_t(number * 4 + q + 1);
    if ((number + q) % 4 != 3) {
      // On the face the player passes, when one of the two is (shops show on street fronts only).
      spec.shopFace = spec.faces[xFace] == town::FaceDetail::Street ? xFace : zFace;
      spec.shopName = kShopNames[size_t(number * 4 + q) % std::size(kShopNames)];
    }
    out.push_back(spec);
  }
  return out;
}

/// The middle block: the barber shop on its south side, two buildings behind it.
std::vector<town::BuildingSpec> MiddleBlock() {
  using town::FaceDetail;
  town::BuildingSpec west{{-12, 1}, {-1, 12}, 10, {FaceDetail::Street, FaceDetail::Alley, FaceDetail::Alley, FaceDetail::Street},
                          3, "CAFE", 101};
  town::BuildingSpec east{{1, 1}, {12, 12}, 7.5f, {FaceDetail::Alley, FaceDetail::Street, FaceDetail::Alley, FaceDetail::Street},
                          1, "BOOKS", 102};
  return {west, east};
}

void Building(eng::World& world, eng::SceneObject* block, std::string name, const town::BuildingSpec& b,
              town::TownArt& art, TownParts& town) {
  const eng::Vec2 size = b.max - b.min, mid = (b.min + b.max) * 0.5f;
  BodyBox(world, std::move(name), block, {mid.x, kCurb + b.height / 2, mid.y}, {size.x, b.height, size.y}, Body::Blocking);
  art.Building(b, kCurb);
  const eng::Vec3 at = block->transform()->position();
  town.mapBlocks.push_back({{at.x + b.min.x, at.z + b.min.y}, {at.x + b.max.x, at.z + b.max.y}, kBuildingMap});
}

/// A street light on a block's corner: its pole's body, drawn by the block.
void Lamp(eng::World& world, eng::SceneObject* block, std::string name, eng::Vec3 at, town::TownArt& art) {
  auto* lamp = Child(world, std::move(name), block, at);
  auto* pole = lamp->AddComponent<eng::BoxCollider>();
  pole->SetCenter({0, 2.1f, 0});
  pole->SetSize({0.2f, 4.2f, 0.2f});
  art.Lamp(at, {at.x, at.z});
}

/// Trees along the block's street sides, and benches under its shops' windows, clear of what the
/// game puts on the sidewalks; trunks and benches are solid, and stay out of the navigation mesh.
void StreetFurniture(eng::World& world, eng::SceneObject* block, const std::vector<town::BuildingSpec>& buildings,
                     bool shopSide, town::TownArt& art) {
  const eng::Vec3 centre = block->transform()->position();
  auto world2 = [&](eng::Vec3 local) { return eng::Vec2(centre.x + local.x, centre.z + local.z); };
  int trees = 0;
  const eng::Vec2 sides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (size_t s = 0; s < std::size(sides); ++s) {
    // The middle block's south side is the shop's front: its own things stand there.
    if (shopSide && s == 2) continue;
    // Two trees a side along the streets round the middle block, one along the outer streets.
    const eng::Vec2 d = sides[s];
    const float street = std::abs(glm::dot(d, eng::Vec2(centre.x, centre.z)) + kPitch / 2);
    const std::vector<float> alongs = street < kPitch ? std::vector<float>{-7, 7} : std::vector<float>{0};
    for (float along : alongs) {
      const eng::Vec3 at{d.x != 0 ? d.x * kTreeLine : along, kCurb, d.y != 0 ? d.y * kTreeLine : along};
      if (!Clear(world2(at))) continue;
      BodyBox(world, "Tree" + std::to_string(trees), block, at + eng::Vec3(0, 1.2f, 0), {0.35f, 2.4f, 0.35f}, Body::Solid);
      art.Tree(at, uint32_t(trees * 31 + int(centre.x) * 7 + int(centre.z) * 13));
      ++trees;
    }
  }
  int benches = 0;
  for (const town::BuildingSpec& b : buildings) {
    if (b.shopFace < 0 || b.shopName.empty()) continue;
    const town::FacePlace place = PlaceOnFace(b, b.shopFace, 0.3f, 0.45f, kCurb);
    if (!Clear(world2(place.at))) continue;
    const float yaw = glm::degrees(std::atan2(place.out.x, place.out.y));
    auto* bench = BodyBox(world, "Bench" + std::to_string(benches++), block, place.at + eng::Vec3(0, 0.45f, 0),
                          {1.75f, 0.9f, 0.5f}, Body::Solid);
    bench->transform()->SetLocalEulerAngles({0, yaw, 0});
    art.Bench(place.at, place.out);
  }
}

/// Nodes at every crossing and halfway between, joined along the streets.
kit::WaypointGraph* StreetGraph(eng::World& world, eng::SceneObject* parent) {
  auto* root = Child(world, "StreetWaypoints", parent);
  auto* graph = root->AddComponent<kit::WaypointGraph>();
  std::map<std::pair<int, int>, int> nodes;
  auto node = [&](float x, float z) {
    auto key = std::make_pair(int(x), int(z));
    if (auto it = nodes.find(key); it != nodes.end()) return it->second;
    auto* point = Child(world, "Waypoint_" + std::to_string(key.first) + "_" + std::to_string(key.second), root,
                        {x, 0, z});
    return nodes[key] = graph->AddNode(point->transform());
  };
  const float stops[] = {-60, -40, -20, 0, 20, 40, 60};
  for (float street : kStreets) {
    for (size_t i = 0; i + 1 < std::size(stops); ++i) {
      graph->Connect(node(stops[i], street), node(stops[i + 1], street));
      graph->Connect(node(street, stops[i]), node(street, stops[i + 1]));
    }
  }
  return graph;
}

}  // namespace

TownParts BuildTown(eng::World& world, eng::SceneObject* environment) {
  TownParts town;
  town.root = Child(world, "Town", environment);
  BodyBox(world, "Ground", town.root, {0, -0.1f, 0}, {kGround, 0.2f, kGround}, Body::Walkable);
  std::vector<eng::Vec2> blockCentres;
  for (int i = -1; i <= 1; ++i) {
    for (int j = -1; j <= 1; ++j) blockCentres.push_back({kPitch * float(i), kPitch * float(j)});
  }
  // Out to the outer streets' kerbs; the town's edge lays its own strip of pavement beyond.
  const float roadEdge = kStreets[3] + kStreetHalfWidth;
  // Flat on the ground: they would only add their whole area to the shadow pass.
  for (eng::SceneObject* flat :
       {ModelObject(world, "Road", town.root, town::Road(2 * roadEdge, blockCentres, kBlock)),
        ModelObject(world, "RoadMarkings", town.root,
                    town::RoadMarkings(kStreets, int(std::size(kStreets)), kStreetHalfWidth, kGround))}) {
    flat->GetComponent<eng::MeshRenderer>()->castShadows = false;
  }

  for (int i = -1; i <= 1; ++i) {
    for (int j = -1; j <= 1; ++j) {
      const int number = (i + 1) * 3 + (j + 1);
      const eng::Vec3 centre{kPitch * float(i), 0, kPitch * float(j)};
      auto* block = Child(world, "Block" + std::to_string(number), town.root, centre);
      town::TownArt art;
      BodyBox(world, "Sidewalk", block, {0, kCurb / 2, 0}, {kBlock, kCurb, kBlock}, Body::Walkable);

      town.mapBlocks.push_back({{centre.x - kBlock / 2, centre.z - kBlock / 2},
                                {centre.x + kBlock / 2, centre.z + kBlock / 2}, kSidewalkMap});
      const bool middle = i == 0 && j == 0;
      const std::vector<town::BuildingSpec> buildings = middle ? MiddleBlock() : OrdinaryBlock(number, {centre.x, centre.z});
      std::vector<std::pair<eng::Vec2, eng::Vec2>> covered;
      for (const auto& b : buildings) covered.push_back({b.min, b.max});
      // The barber shop has its own floor.
      if (middle) covered.push_back({{-10, -12}, {9, -2}});
      art.Sidewalk(kBlock, kCurb, covered);
      for (size_t b = 0; b < buildings.size(); ++b) {
        Building(world, block, "Building" + std::to_string(b), buildings[b], art, town);
      }
      const float corner = kBlock / 2 - 1.2f;
      for (int c = 0; c < 4; ++c) {
        const eng::Vec3 at{(c & 1) ? corner : -corner, kCurb, (c & 2) ? corner : -corner};
        Lamp(world, block, "StreetLamp" + std::to_string(c), at, art);
      }
      StreetFurniture(world, block, buildings, middle, art);
      ModelObject(world, "BlockArt", block, art.Build("Block" + std::to_string(number)))
          ->GetComponent<eng::MeshRenderer>()
          ->castShadows = false;
      ModelObject(world, "BlockShadow", block, art.BuildCasters("Block" + std::to_string(number) + "Shadow"))
          ->GetComponent<eng::MeshRenderer>()
          ->shadowsOnly = true;
    }
  }
  BuildTownEdge(world, town.root, kGround, roadEdge);
  town.streets = StreetGraph(world, town.root);
  return town;
}

}  // namespace scenes::gameplay
