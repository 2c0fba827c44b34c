/*
 * Checks the life of a route on the street graph: when it may start, how it follows its two ends
 * and how it is hidden. A start works out the node path, the ground line and the minimap's line at
 * once; after that, world frames bring them up to date with the current start and destination. The
 * tests read the result from the route, its LineRenderer and the map, and count logged warnings to
 * tell a refusal from a quiet no-op.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/kits/minimap/MinimapFixture.h"

namespace {

class MinimapRouteTest : public test::MinimapTest {};

using eng::LogLevel;
using eng::Vec3;
using Path = std::vector<int>;

TEST_F(MinimapRouteTest, StartRefusesWithItsOwnMessagesAndAStopOfNothingIsQuiet) {
  eng::Transform* site = Point("Hydrant", {20, 0, 1});
  struct Case {
    const char* message;
    std::function<void(kit::MinimapRoute&)> act;
  } cases[] = {
      {"MinimapRoute::StartRoute: no start point",
       [&](kit::MinimapRoute& r) {
         r.startPoint = nullptr;
         r.destinationPoint = site;
         EXPECT_FALSE(r.StartRoute());
       }},
      {"MinimapRoute::StartRoute: no destination point", [&](kit::MinimapRoute& r) { EXPECT_FALSE(r.StartRoute()); }},
      {"MinimapRoute::StartRoute: already showing a route",
       [&](kit::MinimapRoute& r) {
         r.destinationPoint = site;
         EXPECT_TRUE(r.StartRoute());
         EXPECT_FALSE(r.StartRoute());
         EXPECT_TRUE(r.IsShown());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Each case gets a cleared log and a fresh route, so the counts below belong to it alone.
    test::TestLog::Clear();
    kit::MinimapRoute* route = MakeRoute();
    c.act(*route);
    EXPECT_EQ(test::TestLog::Count(LogLevel::Warning, c.message), 1);
    EXPECT_EQ(test::TestLog::CountPrefix(LogLevel::Warning, "MinimapRoute::"), 1) << "nothing else said";
  }

  // The game stops the route whether one is shown or not: that is no refusal.
  test::TestLog::Clear();
  kit::MinimapRoute* quiet = MakeRoute();
  EXPECT_FALSE(quiet->StopRoute());
  quiet->Restart(false);
  quiet->RemoveRouteLine();
  EXPECT_EQ(test::TestLog::CountPrefix(LogLevel::Warning, "MinimapRoute::"), 0);

  kit::MinimapRoute* route = MakeRoute();
  route->destinationPoint = site;
  route->graph = nullptr;
  // A missing graph is logged as an error, not a warning, and is announced to the log before the
  // call.
  test::TestLog::ExpectError("MinimapRoute::StartRoute: no waypoint graph");
  EXPECT_FALSE(route->StartRoute());
  EXPECT_FALSE(route->IsShown());
}

TEST_F(MinimapRouteTest, ShownRouteFollowsAChangedDestinationAndAMovingStart) {
  kit::MinimapRoute* route = MakeRoute();
  eng::Transform* hydrant = Point("Hydrant", {20, 0, 1});
  eng::Transform* box = Point("Box", {10, 0, 29});
  route->destinationPoint = hydrant;
  route->Restart(true);
  EXPECT_EQ(route->RouteNodes(), (Path{0, 1, 2}));
  // The player stands on node 0, so the origin appears twice: once as the start, once as the node.
  std::vector<Vec3> expected{{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {20, 0, 1}};
  EXPECT_EQ(route->RoutePoints(), expected) << "from the start over the nodes to the destination";
  eng::LineRenderer* line = route->groundLine.Get();
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->enabled());
  ASSERT_EQ(line->positionCount(), 5);
  EXPECT_EQ(line->GetPosition(2), Vec3(10, 0.15f, 0)) << "slightly above the street";
  EXPECT_EQ(map->Route(), expected);

  route->destinationPoint = box;  // as the game does: a new destination, then a refused start
  route->Restart(true);
  EXPECT_TRUE(test::TestLog::Has(LogLevel::Warning, "MinimapRoute::StartRoute: already showing a route"));
  // The refused start changes nothing; it is this frame that picks up the new destinationPoint.
  // Node 5 is nearest to the box, and 0-3-5 is about 32.4 units long.
  world->RunFrames(1);
  EXPECT_EQ(route->RouteNodes(), (Path{0, 3, 5}));
  EXPECT_EQ(route->RoutePoints().back(), Vec3(10, 0, 29));
  EXPECT_EQ(map->Route(), route->RoutePoints());

  player->SetPosition({3, 0, 1});
  world->RunFrames(1);
  EXPECT_EQ(route->RouteNodes(), (Path{0, 3, 5})) << "node 0 is still the nearest";
  EXPECT_EQ(route->RoutePoints().front(), Vec3(3, 0, 1)) << "the start end moves with the player";
  // Now node 2 is nearest, and 2-4-5 takes 12 + 20.6 units against 52.4 back over nodes 1, 0 and
  // 3.
  player->SetPosition({19, 0, 1});
  world->RunFrames(1);
  EXPECT_EQ(route->RouteNodes(), (Path{2, 4, 5}));

  // Losing the destination hides the lines but does not end the route, so a new destination brings
  // it back without another start.
  world->Destroy(box->gameObject());
  world->RunFrames(1);
  EXPECT_TRUE(route->IsShown());
  EXPECT_FALSE(line->enabled()) << "nothing to show while the destination is gone";
  EXPECT_TRUE(map->Route().empty());
  route->destinationPoint = hydrant;
  world->RunFrames(1);
  // Player and hydrant are both nearest to node 2, which leaves a path of one node.
  EXPECT_EQ(route->RouteNodes(), (Path{2}));
  EXPECT_TRUE(line->enabled());
}

TEST_F(MinimapRouteTest, RestartFalseAndRemoveRouteLineHideBothLines) {
  kit::MinimapRoute* route = MakeRoute();
  route->destinationPoint = Point("Hydrant", {20, 0, 0});
  auto routePixel = [&] { return MapPixel(40, 20); };  // world (10, 0): on the street from node 0 to node 2

  const std::function<void()> hides[] = {[&] { route->Restart(false); }, [&] { route->RemoveRouteLine(); }};
  // The second pass starts the route again after the first hid it, so hiding must also clear the
  // shown state, or Restart would warn.
  for (const auto& hide : hides) {
    route->Restart(true);
    world->RunFrames(1);
    EXPECT_EQ(routePixel(), eng::Colors::Blue);
    EXPECT_TRUE(route->groundLine->enabled());

    hide();
    EXPECT_FALSE(route->IsShown());
    EXPECT_FALSE(route->groundLine->enabled());
    EXPECT_TRUE(map->Route().empty());
    // The map's point list is emptied at once, but the pixel is read after a frame, when the
    // texture has been redrawn.
    world->RunFrames(1);
    EXPECT_EQ(routePixel(), eng::Colors::Black);
    EXPECT_FALSE(route->groundLine->enabled()) << "hidden routes are not followed";
  }
  EXPECT_EQ(test::TestLog::CountPrefix(LogLevel::Warning, "MinimapRoute::"), 0);
}

}  // namespace
