#include "kits/services/HttpClient.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "kits/services/HttpTransport.h"

namespace kit {

namespace detail {

// One request, shared by its client and its transport.
struct HttpFlight {
  std::shared_ptr<HttpCancel> cancel = std::make_shared<HttpCancel>();
  std::atomic<bool> done{false};
};

struct HttpShared {
  std::vector<std::shared_ptr<HttpFlight>> flights;
  int pending = 0;  // main thread only

  void ReapFinished() {
    std::erase_if(flights, [](const std::shared_ptr<HttpFlight>& f) { return f->done.load(); });
  }
};

}  // namespace detail

std::string HttpResult::Reason() const {
  if (status != 0) return "HTTP status " + std::to_string(status);
  return error.empty() ? "no response" : error;
}

HttpClient::HttpClient() : shared(std::make_shared<detail::HttpShared>()) {}

HttpClient::~HttpClient() { CancelAll(); }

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
  // No join: a scene change or the exit must not wait on the network.
  for (auto& f : shared->flights) f->cancel->Cancel();
  shared->flights.clear();
  shared->pending = 0;
}

int HttpClient::Pending() const { return shared->pending; }

void HttpClient::Start(HttpRequest request, Callback callback) {
  shared->ReapFinished();
  if (!eng::World::HasCurrent()) {
    eng::Log::Error("HttpClient: no world to deliver the result to");
    return;
  }
  auto flight = std::make_shared<detail::HttpFlight>();
  shared->flights.push_back(flight);
  ++shared->pending;
  eng::World* world = &eng::World::Current();
  std::weak_ptr<detail::HttpShared> owner = shared;
  HttpTransport::Current().Start(
      std::move(request), flight->cancel,
      [world, owner, flight, callback = std::move(callback)](HttpResult result) mutable {
        // Under the cancel's lock: once a cancel has returned, this never touches the world.
        flight->cancel->UnlessCancelled([&] {
          // The delivery checks again on the main thread: the owner may go in between.
          world->PostToMainThread([owner, flight, callback = std::move(callback), result = std::move(result)] {
            auto alive = owner.lock();
            if (!alive || flight->cancel->Cancelled()) return;
            flight->cancel->Cancel();  // delivered once
            --alive->pending;
            callback(result);
          });
        });
        flight->done.store(true);
      });
}

}  // namespace kit
