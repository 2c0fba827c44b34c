#pragma once
#include <functional>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace eng {
class World;
}

namespace kit {

/// Delivers the local services' results on the main thread: each call runs at the
/// start of a frame once its delay of real time has passed, and never inside the
/// frame step that queued it, so no result arrives inside the call that asked.
class ServiceQueue final : public eng::WorldSystem {
 public:
  /// The queue of the current world, added to it on first use.
  static ServiceQueue& Current();
  /// Runs fn at the start of the first frame after seconds of real time.
  void After(double seconds, std::function<void()> fn);
  void BeforeFrame() override;

  explicit ServiceQueue(eng::World& world) : world(world) {}

 private:
  struct Entry {
    double dueAt;
    long queuedInFrame;
    std::function<void()> fn;
  };
  eng::World& world;
  std::vector<Entry> entries;
};

}  // namespace kit
