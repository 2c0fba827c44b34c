#include "kits/services/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace kit {

namespace {

// Bodies past this are cut off: the services read small JSON texts, never downloads.
constexpr size_t kMaxBody = 4u << 20;
// How long a worker sleeps in the transfer library between looks at its cancel flag when
// nothing wakes it; a cancel wakes it at once.
constexpr int kPollMs = 1000;

enum class Method { Head, Get, Post };

// Every worker of the process, cancelled ones included: the exit waits for them a bounded time.
struct Workers {
  std::mutex mutex;
  std::condition_variable ended;
  int running = 0;
};

Workers& AllWorkers() {
  // Never destroyed: a detached worker may end after the static destructors have run.
  static Workers* workers = new Workers;
  return *workers;
}

void WaitForWorkers(double maxSeconds) {
  Workers& workers = AllWorkers();
  std::unique_lock lock(workers.mutex);
  workers.ended.wait_for(lock, std::chrono::duration<double>(maxSeconds), [&] { return workers.running == 0; });
}

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Registered after the TLS library's own exit handler, so it runs before that one: a cancelled
    // worker gets one frame to leave the transfer library before its globals go.
    std::atexit([] { WaitForWorkers(1.0 / 60); });
  });
}

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<std::string*>(user);
  size_t n = size * count;
  if (body->size() + n > kMaxBody) return 0;  // aborts the transfer
  body->append(data, n);
  return n;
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

// One request, shared by its client and its worker.
struct HttpFlight {
  std::mutex mutex;  // guards cancelled and multi
  bool cancelled = false;
  CURLM* multi = nullptr;  // set while the transfer runs, so that a cancel can wake it
  std::atomic<bool> done{false};

  void Cancel() {
    std::lock_guard lock(mutex);
    cancelled = true;
    if (multi) curl_multi_wakeup(multi);
  }
  bool Cancelled() {
    std::lock_guard lock(mutex);
    return cancelled;
  }
};

struct HttpShared {
  std::vector<std::shared_ptr<HttpFlight>> flights;
  int pending = 0;  // main thread only

  void ReapFinished() {
    std::erase_if(flights, [](const std::shared_ptr<HttpFlight>& f) { return f->done.load(); });
  }
};

}  // namespace detail

namespace {

HttpResult Perform(const detail::HttpRequest& request, detail::HttpFlight& flight) {
  HttpResult result;
  CURL* curl = curl_easy_init();
  CURLM* multi = curl_multi_init();
  if (!curl || !multi) {
    result.error = "curl init failed";
    if (curl) curl_easy_cleanup(curl);
    if (multi) curl_multi_cleanup(multi);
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
  curl_multi_add_handle(multi, curl);
  {
    std::lock_guard lock(flight.mutex);
    flight.multi = multi;
  }
  // The multi interface rather than one blocking call: a cancel wakes the poll, so the transfer
  // stops within microseconds instead of at the library's next progress tick.
  std::string stopped;
  for (int running = 1; running > 0;) {
    if (flight.Cancelled()) {
      stopped = "cancelled";
      break;
    }
    CURLMcode code = curl_multi_perform(multi, &running);
    if (code == CURLM_OK && running > 0) code = curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
    if (code != CURLM_OK) {
      stopped = curl_multi_strerror(code);
      break;
    }
  }
  {
    std::lock_guard lock(flight.mutex);
    flight.multi = nullptr;
  }
  std::optional<CURLcode> code;
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg == CURLMSG_DONE) code = message->data.result;
  }
  if (code == CURLE_OK) {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
  } else {
    // A transfer cut short is no response, whatever status line came before.
    result.status = 0;
    result.body.clear();
    result.error = code ? curl_easy_strerror(*code) : stopped;
  }
  curl_multi_remove_handle(multi, curl);
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  curl_multi_cleanup(multi);
  return result;
}

// What a worker needs; it goes (callback included) before the worker counts as ended.
struct Job {
  eng::World* world;
  detail::HttpRequest request;
  HttpClient::Callback callback;
  std::shared_ptr<detail::HttpFlight> flight;
  std::weak_ptr<detail::HttpShared> owner;
};

void Run(Job job) {
  HttpResult result = Perform(job.request, *job.flight);
  {
    // Under the flight's lock: once a cancel has returned, this worker never touches the world.
    std::lock_guard lock(job.flight->mutex);
    if (!job.flight->cancelled) {
      // The delivery checks again on the main thread: the owner may go in between.
      job.world->PostToMainThread([owner = job.owner, flight = job.flight, callback = std::move(job.callback),
                                   result = std::move(result)] {
        auto alive = owner.lock();
        if (!alive || flight->Cancelled()) return;
        flight->Cancel();  // delivered once
        --alive->pending;
        callback(result);
      });
    }
  }
  job.flight->done.store(true);
}

}  // namespace

std::string HttpResult::Reason() const {
  if (status != 0) return "HTTP status " + std::to_string(status);
  return error.empty() ? "no response" : error;
}

HttpClient::HttpClient() : shared(std::make_shared<detail::HttpShared>()) { GlobalInit(); }

HttpClient::~HttpClient() { CancelAll(); }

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
  // No join: a scene change or the exit must not wait on the network.
  for (auto& f : shared->flights) f->Cancel();
  shared->flights.clear();
  shared->pending = 0;
}

int HttpClient::Pending() const { return shared->pending; }

void HttpClient::Start(detail::HttpRequest request, Callback callback) {
  shared->ReapFinished();
  if (!eng::World::HasCurrent()) {
    eng::Log::Error("HttpClient: no world to deliver the result to");
    return;
  }
  auto flight = std::make_shared<detail::HttpFlight>();
  shared->flights.push_back(flight);
  ++shared->pending;
  {
    std::lock_guard lock(AllWorkers().mutex);
    ++AllWorkers().running;
  }
  Job job{&eng::World::Current(), std::move(request), std::move(callback), flight, shared};
  std::thread([job = std::move(job)]() mutable {
    Run(std::move(job));
    Workers& workers = AllWorkers();
    std::lock_guard lock(workers.mutex);
    --workers.running;
    workers.ended.notify_all();
  }).detach();
}

}  // namespace kit
