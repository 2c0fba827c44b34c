/*
 * Checks path search, nearest-node lookup and edge validation on the fixture's street graph,
 * including nodes whose transform has been destroyed.
 */
#include <gtest/gtest.h>

#include "tests/kits/minimap/MinimapFixture.h"

namespace {

class WaypointGraphTest : public test::MinimapTest {};

using Path = std::vector<int>;

TEST_F(WaypointGraphTest, ShortestPathsOverTheStreets) {
  struct Case {
    int from, to;
    Path path;
  } cases[] = {
      {0, 2, {0, 1, 2}},
      {3, 2, {3, 0, 1, 2}},  // 30 units against 32.1 over node 4
      {5, 2, {5, 4, 2}},
      {2, 5, {2, 4, 5}},
      {0, 0, {0}},
      {0, 6, {}},   // not linked
      {-1, 2, {}},  // no such node
      {0, 7, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(graph->ShortestPath(c.from, c.to), c.path) << c.from << " -> " << c.to;

  // The other nodes keep their numbers when node 1 goes; the detour over 3 and 4 is 10 + 20.1 + 12
  // units.
  world->Destroy(graph->NodePoint(1)->gameObject());
  EXPECT_EQ(graph->ShortestPath(0, 2), (Path{0, 3, 4, 2})) << "a node whose point is gone is left out";
  EXPECT_EQ(graph->ShortestPath(1, 2), Path{});
}

TEST_F(WaypointGraphTest, NearestNodeAndBadEdges) {
  EXPECT_EQ(graph->NearestNode({9, 0, 1}), 1);
  EXPECT_EQ(graph->NearestNode({40, 0, 35}), 6);
  world->Destroy(graph->NodePoint(6)->gameObject());
  // A close call: node 5 is about 30.41 units away, node 4 about 30.48.
  EXPECT_EQ(graph->NearestNode({40, 0, 35}), 5);

  test::TestLog::ExpectError("WaypointGraph::Connect: bad edge, 2, 2");
  test::TestLog::ExpectError("WaypointGraph::Connect: bad edge, 0, 9");
  // A node joined to itself and an index past node 6 are both refused, which leaves the fixture's
  // seven edges.
  graph->Connect(2, 2);
  graph->Connect(0, 9);
  EXPECT_EQ(graph->edges.size(), 7u);
}

}  // namespace
