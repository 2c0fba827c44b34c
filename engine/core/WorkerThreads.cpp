/*
 * Holds one process-wide atomic flag, true until SetAvailable changes it.
 */
#include "engine/core/WorkerThreads.h"

#include <atomic>

namespace eng {

namespace {
std::atomic<bool> available{true};
}  // namespace

bool WorkerThreads::Available() { return available.load(); }
void WorkerThreads::SetAvailable(bool value) { available.store(value); }

}  // namespace eng
