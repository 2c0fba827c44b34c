#pragma once
#include <functional>
#include <memory>
#include <string>

namespace kit {

struct HttpRequest;
namespace detail {
struct HttpShared;
}  // namespace detail

/// What one HTTP request gave.
struct HttpResult {
  long status = 0;    ///< HTTP status code; 0 when no response came (time-out, refused, bad URL)
  std::string body;   ///< response body (GET and POST only)
  std::string error;  ///< empty when a response came; else what went wrong
  /// A response came with a 2xx status.
  bool Ok() const { return status >= 200 && status < 300; }
  /// Why it ended as it did, for a log line: "HTTP status 500", or the error.
  std::string Reason() const;
};

/// HTTP requests through the HttpTransport: libcurl on worker threads, unless the platform set its
/// own (a browser page's fetch). Every call returns at once; its
/// callback runs later on the main thread, at the start of a frame of the world
/// that was current at the call, never inside the call. When the client is
/// destroyed, requests still running are cancelled and their callbacks dropped,
/// so a component that owns its client never hears back after it is gone. Neither
/// a cancel nor the destructor waits for a worker (the process exit waits for
/// cancelled ones at most a frame). A client must go before the world it delivers
/// to. Only http and https URLs are fetched; redirects are not followed.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResult&)>;

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  /// HEAD request; the whole request (connect included) is bounded by timeoutSeconds.
  void Head(const std::string& url, float timeoutSeconds, Callback callback);
  /// GET request; the result carries the body.
  void Get(const std::string& url, float timeoutSeconds, Callback callback);
  /// POST of body with the given content type.
  void Post(const std::string& url, std::string body, std::string contentType, float timeoutSeconds,
            Callback callback);
  /// Cancels every running request at once; their callbacks are dropped.
  void CancelAll();
  /// Requests started whose callback has not run yet (or was dropped).
  int Pending() const;

 private:
  void Start(HttpRequest request, Callback callback);
  std::shared_ptr<detail::HttpShared> shared;
};

}  // namespace kit
