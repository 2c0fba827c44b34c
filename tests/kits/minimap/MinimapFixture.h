/*
 * Builds the world shared by the minimap tests: a waypoint graph, a minimap and a player
 * transform, each on its own object. SetUp runs the base set-up first and then creates them in
 * world, so derived tests find them ready. Routes are left to the tests, which build them with
 * MakeRoute and read the painted result back with MapPixel.
 */
#pragma once
#include "engine/core/World.h"
#include "kits/minimap/Minimap.h"
#include "kits/minimap/MinimapRoute.h"
#include "kits/minimap/WaypointGraph.h"
#include "tests/support/WorldTest.h"

namespace test {

/// A small street graph (x, z; y = 0):
///
///            5 (10,30)
///          /     |
///   3 (0,10) --- 4 (20,12)       6 (40,40), alone
///   |             |
///   0 (0,0) - 1 (10,0) - 2 (20,0)
///
/// (5 is joined to 3 and to 4.)
///
/// and a map of (-10,-10)..(40,40) at 2 pixels per unit.
class MinimapTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    graph = world->CreateObject("Streets")->AddComponent<kit::WaypointGraph>();
    const eng::Vec3 points[] = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {0, 0, 10}, {20, 0, 12}, {10, 0, 30}, {40, 0, 40}};
    // Point i becomes node i, the numbering that the edges below and the tests' expected paths
    // use.
    for (eng::Vec3 p : points) graph->AddNode(Point("Waypoint", p));
    const std::pair<int, int> edges[] = {{0, 1}, {1, 2}, {0, 3}, {3, 4}, {4, 2}, {3, 5}, {5, 4}};
    for (auto [a, b] : edges) graph->Connect(a, b);

    map = world->CreateObject("Minimap")->AddComponent<kit::Minimap>();
    map->areaMin = {-10, -10};
    map->areaMax = {40, 40};
    // 100 pixels over 50 units: world (x, z) lands on pixel ((x + 10) * 2, (z + 10) * 2), so the
    // origin is at (20, 20).
    map->resolution = 100;
    map->backgroundColor = eng::Colors::Black;
    map->routeColor = eng::Colors::Blue;
    map->playerColor = eng::Colors::Red;
    player = Point("Player", {0, 0, 0});
  }
  eng::Transform* Point(const char* name, eng::Vec3 position) {
    auto* o = world->CreateObject(name);
    o->transform()->SetPosition(position);
    return o->transform();
  }
  // Leaves destinationPoint unset, so StartRoute refuses until the test gives one.
  kit::MinimapRoute* MakeRoute() {
    auto* route = world->CreateObject("MinimapRoutes")->AddComponent<kit::MinimapRoute>();
    route->graph = graph;
    route->minimap = map;
    route->startPoint = player;
    return route;
  }
  eng::Color MapPixel(int x, int y) const { return map->texture()->GetPixel(x, y); }

  kit::WaypointGraph* graph = nullptr;
  kit::Minimap* map = nullptr;
  eng::Transform* player = nullptr;
};

}  // namespace test
