#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "kits/minimap/WaypointGraph.h"
#include "scenes/SceneKit.h"
#include "scenes/gameplay/GamePlayParts.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/gameplay/GeneratedArt.h"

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

const eng::Color kTints[] = {{0.95f, 0.85f, 0.7f}, {0.75f, 0.85f, 0.95f}, {0.9f, 0.7f, 0.65f},
                             {0.8f, 0.9f, 0.75f},  {0.95f, 0.95f, 0.85f}, {0.8f, 0.75f, 0.9f}};
constexpr eng::Color kSidewalkMap{0.62f, 0.62f, 0.6f, 1};
constexpr eng::Color kBuildingMap{0.32f, 0.33f, 0.38f, 1};

struct Footprint {
  eng::Vec2 min, max;  // x, z relative to the block centre
  float height;
};

void AddBuilding(eng::World& world, eng::SceneObject* block, std::string name, const Footprint& f, eng::Color tint,
                 TownParts& town) {
  const eng::Vec2 size = f.max - f.min, mid = (f.min + f.max) * 0.5f;
  const int columns = std::max(2, int(std::lround(size.x / 3))), floors = std::max(2, int(std::lround(f.height / 3.2f)));
  BoxObject(world, std::move(name), block, {mid.x, kCurb + f.height / 2, mid.y}, {size.x, f.height, size.y},
            LitTexture(art::Facade(columns, floors), tint), Body::Blocking);
  const eng::Vec3 at = block->transform()->position();
  town.mapBlocks.push_back({{at.x + f.min.x, at.z + f.min.y}, {at.x + f.max.x, at.z + f.max.y}, kBuildingMap});
}

/// Four buildings round a cross of alleys; the heights vary with the block's number.
std::vector<Footprint> OrdinaryBlock(int number) {
  const float inner = kBlock / 2 - kInset, alley = 1.5f;
  std::vector<Footprint> out;
  for (int q = 0; q < 4; ++q) {
    const float sx = (q & 1) ? 1.0f : -1.0f, sz = (q & 2) ? 1.0f : -1.0f;
    const eng::Vec2 a{sx * alley, sz * alley}, b{sx * inner, sz * inner};
    out.push_back({glm::min(a, b), glm::max(a, b), 6 + float((number * 7 + q * 5) % 5) * 2.6f});
  }
  return out;
}

/// Dashed centre lines along every street, left out at the crossings.
eng::MeshPtr RoadMarkings() {
  std::vector<eng::CombinePart> dashes;
  auto dash = eng::MeshFactory::Box({2, 0.01f, 0.15f});
  for (float street : kStreets) {
    for (float along = -kGround / 2 + 2; along < kGround / 2 - 2; along += 4) {
      bool crossing = false;
      for (float other : kStreets) crossing = crossing || std::abs(along - other) < kStreetHalfWidth + 1;
      if (crossing) continue;
      const eng::Mat4 x = glm::translate(eng::Mat4(1), eng::Vec3(along, 0.005f, street));
      const eng::Mat4 z = glm::translate(eng::Mat4(1), eng::Vec3(street, 0.005f, along)) *
                          glm::rotate(eng::Mat4(1), glm::radians(90.0f), eng::Vec3(0, 1, 0));
      dashes.push_back({dash, x});
      dashes.push_back({dash, z});
    }
  }
  return eng::MeshFactory::Combine(dashes, true);
}

void AddLamp(eng::World& world, eng::SceneObject* parent, std::string name, eng::Vec3 at,
             const std::vector<eng::MaterialPtr>& materials, const eng::MeshPtr& mesh) {
  auto* lamp = Child(world, std::move(name), parent, at);
  AddMesh(lamp, mesh, materials[0]);
  lamp->GetComponent<eng::MeshRenderer>()->materials = materials;
  auto* pole = lamp->AddComponent<eng::BoxCollider>();
  pole->SetCenter({0, 2.1f, 0});
  pole->SetSize({0.2f, 4.2f, 0.2f});
}

eng::MeshPtr LampMesh() {
  return eng::MeshFactory::Combine(
      {{eng::MeshFactory::Cylinder(0.07f, 4.2f, 8), glm::translate(eng::Mat4(1), eng::Vec3(0, 2.1f, 0))},
       {eng::MeshFactory::Sphere(0.22f), glm::translate(eng::Mat4(1), eng::Vec3(0, 4.3f, 0))}},
      false);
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
  BoxObject(world, "Ground", town.root, {0, -0.1f, 0}, {kGround, 0.2f, kGround}, Lit({0.24f, 0.24f, 0.26f}),
            Body::Walkable);
  AddMesh(Child(world, "RoadMarkings", town.root), RoadMarkings(), Lit({0.92f, 0.88f, 0.7f}));

  const auto lampMesh = LampMesh();
  const std::vector<eng::MaterialPtr> lampMaterials{Lit({0.25f, 0.27f, 0.3f}), Glowing({1, 0.9f, 0.65f})};
  const auto sidewalk = Lit({0.68f, 0.67f, 0.64f});
  for (int i = -1; i <= 1; ++i) {
    for (int j = -1; j <= 1; ++j) {
      const int number = (i + 1) * 3 + (j + 1);
      const eng::Vec3 centre{kPitch * float(i), 0, kPitch * float(j)};
      auto* block = Child(world, "Block" + std::to_string(number), town.root, centre);
      BoxObject(world, "Sidewalk", block, {0, kCurb / 2, 0}, {kBlock, kCurb, kBlock}, sidewalk, Body::Walkable);
      town.mapBlocks.push_back({{centre.x - kBlock / 2, centre.z - kBlock / 2},
                                {centre.x + kBlock / 2, centre.z + kBlock / 2}, kSidewalkMap});
      // The middle block holds the barber shop on its south side; two neighbours stand behind it.
      const std::vector<Footprint> buildings =
          (i == 0 && j == 0) ? std::vector<Footprint>{{{-12, 1}, {-1, 12}, 10}, {{1, 1}, {12, 12}, 7.5f}}
                             : OrdinaryBlock(number);
      for (size_t b = 0; b < buildings.size(); ++b) {
        AddBuilding(world, block, "Building" + std::to_string(b), buildings[b],
                    kTints[(size_t(number) + b) % std::size(kTints)], town);
      }
      const float corner = kBlock / 2 - 1.2f;
      for (int c = 0; c < 4; ++c) {
        const eng::Vec3 at{(c & 1) ? corner : -corner, kCurb, (c & 2) ? corner : -corner};
        AddLamp(world, block, "StreetLamp" + std::to_string(c), at, lampMaterials, lampMesh);
      }
    }
  }
  BuildTownEdge(world, town.root, kGround);
  town.streets = StreetGraph(world, town.root);
  return town;
}

}  // namespace scenes::gameplay
