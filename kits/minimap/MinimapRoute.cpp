/*
 * Keeps a list of world points from the start through graph nodes to the destination and passes it
 * to the minimap and a line renderer. StartRoute builds the list at once, and OnLateFrame calls
 * FindRoute for as long as shown holds. The graph is searched again on a change of nearest node or
 * a lost path node, while the end points are refreshed on each call. StopRoute empties the list
 * and lets Draw hide it.
 */
#include "kits/minimap/MinimapRoute.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace kit {

void MinimapRoute::OnCreate() {
  if (!groundLine.IsEmpty()) return;
  eng::SceneObject* o = eng::CreateObject("RouteLine");
  o->transform()->SetParent(transform(), false);
  auto* line = o->AddComponent<eng::LineRenderer>();
  line->useWorldSpace = true;
  line->startWidth = line->endWidth = lineWidth;
  line->startColor = line->endColor = lineColor;
  line->SetPositionCount(0);
  line->SetEnabled(false);
  groundLine = line;
}

bool MinimapRoute::StartRoute() {
  const char* refusal = shown ? "already showing a route"
                        : !startPoint ? "no start point"
                        : !destinationPoint ? "no destination point"
                        : nullptr;
  if (refusal) {
    eng::Log::Warning(std::string("MinimapRoute::StartRoute: ") + refusal);
    return false;
  }
  if (!graph) {
    eng::Log::Error("MinimapRoute::StartRoute: no waypoint graph");
    return false;
  }
  shown = true;
  // No node has index -1, so the first nearest nodes found count as a change and trigger a search.
  startNode = endNode = -1;
  FindRoute();
  return true;
}

bool MinimapRoute::StopRoute() {
  // The game stops the route on every job step and on opening the computer, shown or not.
  if (!shown) return false;
  shown = false;
  path.clear();
  points.clear();
  Draw();
  return true;
}

void MinimapRoute::Restart(bool _status) {
  if (_status) {
    StartRoute();
  } else {
    StopRoute();
  }
}

void MinimapRoute::RemoveRouteLine() { Restart(false); }

void MinimapRoute::OnLateFrame() {
  if (shown) FindRoute();
}

void MinimapRoute::FindRoute() {
  const eng::Transform* start = startPoint.Get();
  const eng::Transform* destination = destinationPoint.Get();
  const WaypointGraph* g = graph.Get();
  if (!start || !destination || !g) {
    // Still shown: a new destination (or start) brings the route back.
    startNode = endNode = -1;
    path.clear();
    points.clear();
    Draw();
    return;
  }
  int a = g->NearestNode(start->position());
  int b = g->NearestNode(destination->position());
  // A path node whose point is gone must force a new search, because its null NodePoint would be
  // dereferenced below.
  bool broken = std::any_of(path.begin(), path.end(), [&](int node) { return !g->NodePoint(node); });
  if (a != startNode || b != endNode || broken) {
    // Remembered even when the search fails, so the warning comes once per change of nodes instead
    // of on each frame.
    startNode = a;
    endNode = b;
    path = g->ShortestPath(a, b);
    if (path.empty()) {
      eng::Log::Warning("MinimapRoute::FindRoute: no path between nodes, " + std::to_string(a) + ", " +
                        std::to_string(b));
    }
  }
  // Path {4, 7} gives four points: start, node 4, node 7, destination. Without a path the list
  // stays empty and Draw hides the route.
  std::vector<eng::Vec3> now;
  if (!path.empty()) {
    now.push_back(start->position());
    for (int node : path) now.push_back(g->NodePoint(node)->position());
    now.push_back(destination->position());
  }
  if (now == points) return;
  points = std::move(now);
  Draw();
}

void MinimapRoute::Draw() {
  // The map gets the points as they are; the ground line gets them raised by lineHeight.
  if (Minimap* map = minimap.Get()) map->SetRoute(points);
  eng::LineRenderer* line = groundLine.Get();
  if (!line) return;
  line->SetPositionCount(int(points.size()));
  for (size_t i = 0; i < points.size(); ++i) line->SetPosition(int(i), points[i] + eng::Vec3(0, lineHeight, 0));
  line->SetEnabled(!points.empty());
}

}  // namespace kit
