#pragma once
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace eng {

class Component;

/// Turns each step's trigger overlaps into enter, stay and exit calls.
class TriggerTracker {
 public:
  /// Compares this step's overlaps with the last step's and makes the calls,
  /// in pair order (the earlier-created collider of each pair first).
  void Step(const std::vector<PhysicsScene::Overlap>& overlaps);

 private:
  struct Side {
    Ref<Collider> collider;
    uint64_t serial;
    uint64_t order;
  };
  struct Pair {
    Side a, b;
  };
  enum class Kind { Enter, Stay, Exit };
  using Key = std::pair<uint64_t, uint64_t>;

  /// The collider still takes part under the registration the pair was seen with.
  static bool Visible(const Side& side);
  void Dispatch(Kind kind, const Pair& pair);
  void Call(const Side& receiver, const Side& other, const Pair& pair, void (Component::*step)(Collider&));

  std::map<Key, Pair> active;
};

}  // namespace eng
