#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <thread>

#include "kits/services/HttpTransport.h"

namespace kit {

namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<std::string*>(user);
  size_t n = size * count;
  if (body->size() + n > HttpTransport::kMaxBody) return 0;  // aborts the transfer
  body->append(data, n);
  return n;
}

int CheckCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

HttpResult Perform(const HttpRequest& request, const std::atomic<bool>& cancel) {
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

/// libcurl's blocking transfer on a thread of its own per request; Join waits for that thread.
class CurlTransport final : public HttpTransport {
 public:
  CurlTransport() { GlobalInit(); }

  Join Start(HttpRequest request, std::shared_ptr<const std::atomic<bool>> cancel, Done done) override {
    auto thread = std::make_shared<std::thread>(
        [request = std::move(request), cancel = std::move(cancel), done = std::move(done)] {
          done(Perform(request, *cancel));
        });
    return [thread] { thread->join(); };
  }
};

}  // namespace

std::shared_ptr<HttpTransport> MakeDefaultHttpTransport() { return std::make_shared<CurlTransport>(); }

}  // namespace kit
