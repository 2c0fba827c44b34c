/*
 * Holds the one transport of the whole process, made on first use if none was set, and each
 * request's cancel flag, which one mutex guards against a delivery running at the same time.
 */
#include "kits/services/HttpTransport.h"

namespace kit {

namespace {
std::shared_ptr<HttpTransport>& Installed() {
  static std::shared_ptr<HttpTransport> transport;
  return transport;
}
}  // namespace

void HttpCancel::Cancel() {
  std::lock_guard lock(mutex);
  cancelled = true;
  if (waker) waker();
}

bool HttpCancel::Cancelled() const {
  std::lock_guard lock(mutex);
  return cancelled;
}

// The check and the delivery share one hold of the lock, so deliver must not call back into this
// HttpCancel: the mutex is not recursive.
bool HttpCancel::UnlessCancelled(const std::function<void()>& deliver) {
  std::lock_guard lock(mutex);
  if (cancelled) return false;
  deliver();
  return true;
}

void HttpCancel::SetWaker(std::function<void()> w) {
  std::lock_guard lock(mutex);
  waker = std::move(w);
}

void HttpTransport::Set(std::shared_ptr<HttpTransport> transport) { Installed() = std::move(transport); }

HttpTransport& HttpTransport::Current() {
  if (!Installed()) Installed() = MakeDefaultHttpTransport();
  return *Installed();
}

}  // namespace kit
