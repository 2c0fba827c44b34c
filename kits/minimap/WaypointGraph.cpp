/*
 * Stores scene points as indexed nodes and finds the nearest one and the shortest path between
 * two. Positions are read from the transforms at query time, so moved points need no update here.
 * NodePoint returns null for a bad index as well as a lost point, so the -1 of NearestNode can go
 * straight into ShortestPath, which then returns an empty path.
 */
#include "kits/minimap/WaypointGraph.h"

#include <algorithm>
#include <limits>
#include <queue>
#include <string>

#include "engine/core/Log.h"

namespace kit {

int WaypointGraph::AddNode(eng::Transform* point) {
  nodes.emplace_back(point);
  return int(nodes.size()) - 1;
}

void WaypointGraph::Connect(int a, int b) {
  int n = int(nodes.size());
  if (a < 0 || b < 0 || a >= n || b >= n || a == b) {
    eng::Log::Error("WaypointGraph::Connect: bad edge, " + std::to_string(a) + ", " + std::to_string(b));
    return;
  }
  edges.push_back({a, b});
}

eng::Transform* WaypointGraph::NodePoint(int index) const {
  return index >= 0 && index < int(nodes.size()) ? nodes[size_t(index)].Get() : nullptr;
}

int WaypointGraph::NearestNode(eng::Vec3 point) const {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (int i = 0; i < int(nodes.size()); ++i) {
    eng::Transform* t = NodePoint(i);
    if (!t) continue;
    float d = eng::Distance(t->position(), point);
    // Strictly less, so the lowest index wins among equally near nodes.
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

std::vector<int> WaypointGraph::ShortestPath(int from, int to) const {
  if (!NodePoint(from) || !NodePoint(to)) return {};
  int n = int(nodes.size());
  std::vector<eng::Vec3> position(n);
  std::vector<bool> live(n);
  for (int i = 0; i < n; ++i) {
    if (eng::Transform* t = NodePoint(i)) {
      position[i] = t->position();
      live[i] = true;
    }
  }
  std::vector<std::vector<int>> neighbours(n);
  for (const WaypointEdge& e : edges) {
    // edges is public and may hold pairs Connect never checked; the range tests must come before
    // live is indexed.
    if (e.a < 0 || e.b < 0 || e.a >= n || e.b >= n || !live[e.a] || !live[e.b]) continue;
    neighbours[e.a].push_back(e.b);
    neighbours[e.b].push_back(e.a);
  }

  // A* with the straight-line distance, which never overestimates a path made of straight edges.
  constexpr float kInf = std::numeric_limits<float>::infinity();
  std::vector<float> cost(n, kInf);
  std::vector<int> previous(n, -1);
  using Entry = std::pair<float, int>;  // estimated total, node; ties go to the lower index
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  eng::Vec3 goal = position[to];
  cost[from] = 0;
  open.push({eng::Distance(position[from], goal), from});
  while (!open.empty()) {
    auto [estimate, node] = open.top();
    open.pop();
    // Stops when the goal is taken from the queue, not when it is first reached, since a cheaper
    // way may still be waiting.
    if (node == to) break;
    // A cheaper cost pushes a second entry and leaves the first queued. A node 5 from the goal,
    // queued at cost 10 and then 7, has estimates 15 and 12; when 15 comes up, 15 > 7 + 5 drops
    // it.
    if (estimate > cost[node] + eng::Distance(position[node], goal)) continue;  // stale entry
    for (int next : neighbours[node]) {
      float c = cost[node] + eng::Distance(position[node], position[next]);
      if (c < cost[next]) {
        cost[next] = c;
        previous[next] = node;
        open.push({c + eng::Distance(position[next], goal), next});
      }
    }
  }
  if (cost[to] == kInf) return {};
  std::vector<int> path;
  // No cost falls below 0, so from keeps previous = -1 and ends the walk; when from equals to, the
  // path is that one node.
  for (int node = to; node != -1; node = previous[node]) path.push_back(node);
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace kit
