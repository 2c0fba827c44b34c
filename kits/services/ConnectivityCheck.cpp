/*
 * Asks the configured URL for a response, or makes up a 204 result when none is configured. Head
 * and Get both go through Send, which reads the settings on each call, so a changed URL counts
 * from the next check.
 */
#include "kits/services/ConnectivityCheck.h"

#include <memory>

#include "kits/services/ServiceQueue.h"
#include "kits/services/ServiceSettings.h"

namespace kit {

bool ConnectivityCheck::UsesNetwork() { return !ServiceSettings::Current().connectivityUrl.empty(); }

void ConnectivityCheck::Head(float timeoutSeconds, HttpClient::Callback callback) {
  Send(true, timeoutSeconds, std::move(callback));
}

void ConnectivityCheck::Get(float timeoutSeconds, HttpClient::Callback callback) {
  Send(false, timeoutSeconds, std::move(callback));
}

void ConnectivityCheck::Send(bool head, float timeoutSeconds, HttpClient::Callback callback) {
  const std::string& url = ServiceSettings::Current().connectivityUrl;
  if (url.empty()) {
    // Dropped with this object, like the client's own results.
    std::weak_ptr<bool> alive = token;
    ServiceQueue::Current().After(0, [alive, callback] {
      // The lock fails once the object and its token are gone, and the callback is then skipped.
      if (alive.lock()) callback(HttpResult{204, {}, {}});
    });
    return;
  }
  if (head) {
    http.Head(url, timeoutSeconds, std::move(callback));
  } else {
    http.Get(url, timeoutSeconds, std::move(callback));
  }
}

}  // namespace kit
