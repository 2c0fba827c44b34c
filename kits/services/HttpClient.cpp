#include "kits/services/HttpClient.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "kits/services/HttpTransport.h"

namespace kit {

namespace detail {

struct HttpShared {
  struct Flight {
    HttpTransport::Join join;
    std::shared_ptr<std::atomic<bool>> cancel;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::vector<Flight> flights;
  int pending = 0;  // main thread only

  void ReapFinished() {
    std::erase_if(flights, [](Flight& f) {
      if (!f.done->load()) return false;
      if (f.join) f.join();
      return true;
    });
  }
};

}  // namespace detail

HttpClient::HttpClient() : shared(std::make_shared<detail::HttpShared>()) {}

HttpClient::~HttpClient() {
  CancelAll();
  for (auto& f : shared->flights) {
    if (f.join) f.join();
  }
}

void HttpClient::Head(const std::string& url, float timeoutSeconds, Callback callback) {
  Start({HttpRequest::Method::Head, url, timeoutSeconds, {}, {}}, std::move(callback));
}

void HttpClient::Get(const std::string& url, float timeoutSeconds, Callback callback) {
  Start({HttpRequest::Method::Get, url, timeoutSeconds, {}, {}}, std::move(callback));
}

void HttpClient::Post(const std::string& url, std::string body, std::string contentType,
                      float timeoutSeconds, Callback callback) {
  Start({HttpRequest::Method::Post, url, timeoutSeconds, std::move(body), std::move(contentType)},
        std::move(callback));
}

void HttpClient::CancelAll() {
  for (auto& f : shared->flights) f.cancel->store(true);
  shared->pending = 0;
}

int HttpClient::Pending() const { return shared->pending; }

void HttpClient::Start(HttpRequest request, Callback callback) {
  shared->ReapFinished();
  if (!eng::World::HasCurrent()) {
    eng::Log::Error("HttpClient: no world to deliver the result to");
    return;
  }
  eng::World* world = &eng::World::Current();
  auto cancel = std::make_shared<std::atomic<bool>>(false);
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::weak_ptr<detail::HttpShared> owner = shared;
  ++shared->pending;
  HttpTransport::Join join = HttpTransport::Current().Start(
      std::move(request), cancel,
      [world, owner, cancel, done, callback = std::move(callback)](HttpResult result) mutable {
        if (!cancel->load()) {
          // The delivery checks again on the main thread: the owner may go in between.
          world->PostToMainThread([owner, cancel, callback = std::move(callback), result = std::move(result)] {
            auto alive = owner.lock();
            if (!alive || cancel->load()) return;
            cancel->store(true);  // delivered once
            --alive->pending;
            callback(result);
          });
        }
        done->store(true);
      });
  shared->flights.push_back({std::move(join), cancel, done});
}

}  // namespace kit
