#include "kits/services/ServiceQueue.h"

#include "engine/core/World.h"

namespace kit {

ServiceQueue& ServiceQueue::Current() {
  eng::World& world = eng::World::Current();
  if (auto* queue = world.GetSystem<ServiceQueue>()) return *queue;
  return *world.AddSystem<ServiceQueue>(world);
}

void ServiceQueue::After(double seconds, std::function<void()> fn) {
  const eng::Clock& clock = world.clock();
  entries.push_back({clock.realTime + seconds, clock.frameCount, std::move(fn)});
}

void ServiceQueue::BeforeFrame() {
  const eng::Clock& clock = world.clock();
  // Due entries leave the list before they run: a result may queue the next one.
  std::vector<Entry> due;
  std::erase_if(entries, [&](Entry& e) {
    if (e.dueAt > clock.realTime + 1e-9 || e.queuedInFrame >= clock.frameCount) return false;
    due.push_back(std::move(e));
    return true;
  });
  for (auto& e : due) e.fn();
}

}  // namespace kit
