/*
 * Runs posted jobs on a fixed set of threads that share one queue under a mutex, or inside Post
 * when there are no threads.
 */
#include "kits/meshcut/CutWorkers.h"

#include <algorithm>

#include "engine/core/WorkerThreads.h"

namespace kit {

CutWorkers::CutWorkers(int count) {
  if (!eng::WorkerThreads::Available()) return;
  for (int i = 0; i < std::max(1, count); ++i) threads.emplace_back([this] { Run(); });
}

CutWorkers::~CutWorkers() {
  {
    std::lock_guard lock(mutex);
    // Set under the mutex, so a worker cannot miss it between testing the wait condition and going
    // to sleep.
    stopping = true;
    jobs.clear();
  }
  wake.notify_all();
  for (auto& t : threads) t.join();
}

void CutWorkers::Post(std::function<void()> job) {
  if (threads.empty()) {
    job();
    return;
  }
  {
    std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
  }
  wake.notify_one();
}

void CutWorkers::Run() {
  while (true) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex);
      wake.wait(lock, [this] { return stopping || !jobs.empty(); });
      if (stopping) return;
      job = std::move(jobs.front());
      jobs.pop_front();
    }
    // Runs with the mutex released, so other workers can take jobs meanwhile.
    job();
  }
}

}  // namespace kit
