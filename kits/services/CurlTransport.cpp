#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

#include "kits/services/HttpTransport.h"

namespace kit {

namespace {

// How long a worker sleeps in the transfer library between looks at its cancel flag when
// nothing wakes it; a cancel wakes it at once.
constexpr int kPollMs = 1000;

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
  if (body->size() + n > HttpTransport::kMaxBody) return 0;  // aborts the transfer
  body->append(data, n);
  return n;
}

HttpResult Perform(const HttpRequest& request, HttpCancel& cancel) {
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
    case HttpRequest::Method::Head:
      curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
      break;
    case HttpRequest::Method::Get:
      curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
      break;
    case HttpRequest::Method::Post:
      headers = curl_slist_append(headers, ("Content-Type: " + request.contentType).c_str());
      curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
      break;
  }
  curl_multi_add_handle(multi, curl);
  cancel.SetWaker([multi] { curl_multi_wakeup(multi); });
  // The multi interface rather than one blocking call: a cancel wakes the poll, so the transfer
  // stops within microseconds instead of at the library's next progress tick.
  std::string stopped;
  for (int running = 1; running > 0;) {
    if (cancel.Cancelled()) {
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
  cancel.SetWaker({});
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

/// libcurl's transfer on a detached worker thread per request. Neither a cancel nor the client's
/// end waits for a worker; the process exit waits for the cancelled ones at most a frame.
class CurlTransport final : public HttpTransport {
 public:
  CurlTransport() { GlobalInit(); }

  void Start(HttpRequest request, std::shared_ptr<HttpCancel> cancel, Done done) override {
    {
      std::lock_guard lock(AllWorkers().mutex);
      ++AllWorkers().running;
    }
    std::thread([request = std::move(request), cancel = std::move(cancel), done = std::move(done)]() mutable {
      {
        // What the request holds (the client's callback included) goes before the worker counts as ended.
        const Done finish = std::move(done);
        const std::shared_ptr<HttpCancel> flag = std::move(cancel);
        finish(Perform(request, *flag));
      }
      Workers& workers = AllWorkers();
      std::lock_guard lock(workers.mutex);
      --workers.running;
      workers.ended.notify_all();
    }).detach();
  }
};

}  // namespace

std::shared_ptr<HttpTransport> MakeDefaultHttpTransport() { return std::make_shared<CurlTransport>(); }

}  // namespace kit
