#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace kit {

/// Two nodes joined both ways.
struct WaypointEdge {
  int a = 0, b = 0;
};

/// The streets as a graph the scene lays out: nodes are scene points (where they
/// are now counts) and the scene joins them with edges; nothing is linked by
/// itself. A node whose point was destroyed is left out of every query.
class WaypointGraph final : public eng::Component {
 public:
  std::vector<eng::Ref<eng::Transform>> nodes;
  std::vector<WaypointEdge> edges;

  /// Adds a node at the point; returns its index.
  int AddNode(eng::Transform* point);
  /// Joins two nodes both ways; an index out of range, or a node joined to itself, is logged and ignored.
  void Connect(int a, int b);
  /// The node nearest to the point in a straight line; -1 when there is none.
  int NearestNode(eng::Vec3 point) const;
  /// The nodes along the shortest path from one node to another (edge length: the
  /// distance between their points), both ends included; empty when there is no path.
  std::vector<int> ShortestPath(int from, int to) const;
  /// The node's point now; null when the index is out of range or the point is gone.
  eng::Transform* NodePoint(int index) const;
};

}  // namespace kit
