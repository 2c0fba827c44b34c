/*
 * Renders one minimap and probes single pixels for the block, the route and the player's marker,
 * then uses the texture's version to see whether a frame wrote to it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/kits/minimap/MinimapFixture.h"

namespace {

class MinimapDrawTest : public test::MinimapTest {};

TEST_F(MinimapDrawTest, DrawsBlocksRouteAndThePlayersMarkerPointingItsWay) {
  map->blocks.push_back({{25, 20}, {35, 30}, eng::Colors::White});  // pixels (70..90, 60..80)
  map->SetRoute({{0, 0, 0}, {20, 0, 0}});                           // pixels (20..60, 20)
  map->player = player;
  player->SetPosition({30, 0, 0});  // pixel (80, 20)
  // A yaw of 90 turns the marker from +z to +x, so it reaches pixel (86, 20), six ahead of its
  // centre, but not (74, 20), six behind.
  player->SetEulerAngles({0, 90, 0});  // facing +x
  world->RunFrames(1);
  ASSERT_NE(map->texture(), nullptr);
  EXPECT_EQ(map->gameObject()->GetComponent<eng::Image>()->sprite->texture, map->texture());

  struct Probe {
    int x, y;
    eng::Color color;
  } probes[] = {
      {5, 5, eng::Colors::Black},  {80, 70, eng::Colors::White}, {40, 20, eng::Colors::Blue},
      {40, 24, eng::Colors::Black},  // the route is 3 pixels wide
      {86, 20, eng::Colors::Red},    // ahead of the player's centre
      {74, 20, eng::Colors::Black},  // behind it
  };
  for (const Probe& p : probes) EXPECT_EQ(MapPixel(p.x, p.y), p.color) << p.x << ", " << p.y;

  uint64_t version = map->texture()->Version();
  world->RunFrames(1);
  EXPECT_EQ(map->texture()->Version(), version) << "nothing moved, nothing written";

  // The same six pixels now count along z; the old tip at (86, 20) must be black again, so the
  // former marker is erased.
  player->SetEulerAngles({0, 0, 0});  // facing +z
  world->RunFrames(1);
  EXPECT_EQ(MapPixel(80, 26), eng::Colors::Red);
  EXPECT_EQ(MapPixel(86, 20), eng::Colors::Black);
}

}  // namespace
