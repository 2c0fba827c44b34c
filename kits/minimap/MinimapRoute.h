#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "kits/minimap/Minimap.h"
#include "kits/minimap/WaypointGraph.h"

namespace kit {

/// The way from a start point (the player) to a destination point over the street
/// graph: the shortest path from the node nearest the start to the node nearest the
/// destination, with the start and the destination as its ends. While shown it is
/// drawn on the minimap and as a line on the ground, and it follows a moved start or
/// a changed destination by itself at each late step (the path is searched again
/// when either nearest node changes). Refusals and a missing path are logged as
/// warnings: "MinimapRoute::StartRoute: already showing a route", "...: no start
/// point", "...: no destination point", "MinimapRoute::FindRoute: no path between
/// nodes, A, B"; a missing graph is an error, "MinimapRoute::StartRoute: no waypoint
/// graph". Stopping when no route is shown is quiet.
class MinimapRoute final : public eng::Component {
 public:
  /// After the game's late steps, so a destination set there shows in the same frame.
  static constexpr int kStepOrder = 1010;

  eng::Ref<eng::Transform> startPoint;
  eng::Ref<eng::Transform> destinationPoint;
  eng::Ref<WaypointGraph> graph;
  /// Empty: the route shows on the ground only.
  eng::Ref<Minimap> minimap;
  /// Empty at creation: a child object "RouteLine" with a line renderer is made for it.
  eng::Ref<eng::LineRenderer> groundLine;
  /// Height of the ground line above the route's points.
  float lineHeight = 0.15f;
  float lineWidth = 0.5f;
  eng::Color lineColor{0.2f, 0.8f, 1, 1};

  /// Starts showing the route; false (logged) when one is shown already or a point or the graph is missing.
  bool StartRoute();
  /// Stops and hides the route; false (and nothing logged) when none is shown.
  bool StopRoute();
  /// true: StartRoute(); false: StopRoute(), after which no route is shown.
  void Restart(bool _status);
  /// The same as Restart(false).
  void RemoveRouteLine();

  bool IsShown() const { return shown; }
  /// The route as drawn now (world points, start first); empty while nothing is drawn.
  const std::vector<eng::Vec3>& RoutePoints() const { return points; }
  /// The graph nodes the route runs through now.
  const std::vector<int>& RouteNodes() const { return path; }

  void OnCreate() override;
  void OnLateFrame() override;

 private:
  /// Brings the route up to the points' current places; searches the graph again when a nearest node changed.
  void FindRoute();
  /// Hands the points to the ground line and the minimap (hidden when empty).
  void Draw();

  bool shown = false;
  int startNode = -1, endNode = -1;
  std::vector<int> path;
  std::vector<eng::Vec3> points;
};

}  // namespace kit
