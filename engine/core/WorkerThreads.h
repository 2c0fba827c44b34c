#pragma once

namespace eng {

/// Whether the process may start threads of its own. Most may; a browser page without
/// cross-origin isolation may not, and the app says so before anything runs. Code with workers
/// runs their jobs on the calling thread when there are none (the results arrive as they would).
class WorkerThreads {
 public:
  static bool Available();
  static void SetAvailable(bool available);
};

}  // namespace eng
