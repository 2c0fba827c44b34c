#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kit {

/// A fixed set of worker threads running queued jobs in order of arrival. The
/// destructor drops the jobs not yet started and joins every thread. Where the process may
/// start no threads (eng::WorkerThreads), there are none and Post runs the job before it returns.
class CutWorkers {
 public:
  explicit CutWorkers(int count);
  ~CutWorkers();
  CutWorkers(const CutWorkers&) = delete;
  CutWorkers& operator=(const CutWorkers&) = delete;

  /// Queues a job; it runs on one of the workers and must touch only what it owns.
  void Post(std::function<void()> job);
  /// The worker threads running; 0 when jobs run inline.
  int count() const { return int(threads.size()); }

 private:
  void Run();
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;
  bool stopping = false;
  std::vector<std::thread> threads;
};

}  // namespace kit
