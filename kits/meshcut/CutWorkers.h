#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kit {

/// A fixed set of worker threads running queued jobs in order of arrival. The
/// destructor drops the jobs not yet started and joins every thread.
class CutWorkers {
 public:
  explicit CutWorkers(int count);
  ~CutWorkers();
  CutWorkers(const CutWorkers&) = delete;
  CutWorkers& operator=(const CutWorkers&) = delete;

  /// Queues a job; it runs on one of the workers and must touch only what it owns.
  void Post(std::function<void()> job);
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
