#include "kits/services/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace kit {

namespace {

// Bodies past this are cut off: the services read small JSON texts, never downloads.
constexpr size_t kMaxBody = 4u << 20;

enum class Method { Head, Get, Post };

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<std::string*>(user);
  size_t n = size * count;
  if (body->size() + n > kMaxBody) return 0;  // aborts the transfer
  body->append(data, n);
  return n;
}

int CheckCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

}  // namespace


namespace detail {

struct HttpRequest {
  Method method;
  std::string url;
  float timeoutSeconds;
  std::string body;
  std::string contentType;
};

struct HttpShared {
  struct Flight {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> cancel;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::vector<Flight> flights;
  int pending = 0;  // main thread only

  void ReapFinished() {
    std::erase_if(flights, [](Flight& f) {
      if (!f.done->load()) return false;
      f.thread.join();
      return true;
    });
  }
};

}  // namespace detail

namespace {

HttpResult Perform(const detail::HttpRequest& request, const std::atomic<bool>& cancel) {
  HttpResult result;
  CURL* curl = curl_easy_init();
  if (!curl) {
    result.error = "curl_easy_init failed";
    return result;
  }
  long timeoutMs = std::isfinite(request.timeoutSeconds)
                       ? std::max(1L, std::lround(request.timeoutSeconds * 1000.0f))
                       : 1L;
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckCancel);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &cancel);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.body);
  curl_slist* headers = nullptr;
  switch (request.method) {
    case Method::Head:
      curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
      break;
    case Method::Get:
      curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
      break;
    case Method::Post:
      headers = curl_slist_append(headers, ("Content-Type: " + request.contentType).c_str());
      curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
      break;
  }
  CURLcode code = curl_easy_perform(curl);
  if (code == CURLE_OK) {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
  } else {
    // A transfer cut short is no response, whatever status line came before.
    result.status = 0;
    result.body.clear();
    result.error = curl_easy_strerror(code);
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return result;
}

}  // namespace

HttpClient::HttpClient() : shared(std::make_shared<detail::HttpShared>()) { GlobalInit(); }

HttpClient::~HttpClient() {
  CancelAll();
  for (auto& f : shared->flights) f.thread.join();
}

void HttpClient::Head(const std::string& url, float timeoutSeconds, Callback callback) {
  Start({Method::Head, url, timeoutSeconds, {}, {}}, std::move(callback));
}

void HttpClient::Get(const std::string& url, float timeoutSeconds, Callback callback) {
  Start({Method::Get, url, timeoutSeconds, {}, {}}, std::move(callback));
}

void HttpClient::Post(const std::string& url, std::string body, std::string contentType,
                      float timeoutSeconds, Callback callback) {
  Start({Method::Post, url, timeoutSeconds, std::move(body), std::move(contentType)}, std::move(callback));
}

void HttpClient::CancelAll() {
  for (auto& f : shared->flights) f.cancel->store(true);
  shared->pending = 0;
}

int HttpClient::Pending() const { return shared->pending; }

void HttpClient::Start(detail::HttpRequest request, Callback callback) {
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
  std::thread thread([world, request = std::move(request), callback = std::move(callback), cancel, done,
                      owner]() mutable {
    HttpResult result = Perform(request, *cancel);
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
  shared->flights.push_back({std::move(thread), cancel, done});
}

}  // namespace kit
