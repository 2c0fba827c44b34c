#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "kits/services/HttpClient.h"

namespace kit {

/// One request as HttpClient hands it to its transport.
struct HttpRequest {
  enum class Method { Head, Get, Post };
  Method method = Method::Get;
  std::string url;
  float timeoutSeconds = 0;  ///< bounds the whole request, connect included
  std::string body;          ///< POST only
  std::string contentType;   ///< POST only
};

/// One request's cancel, shared by its client and its transport: once Cancel has returned, no
/// result of the request reaches the world. A transport that waits on the network sets a waker,
/// which Cancel calls, so that the wait ends at once.
class HttpCancel {
 public:
  void Cancel();
  bool Cancelled() const;
  /// Runs deliver under the cancel's lock unless the request was cancelled (a Cancel meanwhile
  /// waits for it); whether it ran.
  bool UnlessCancelled(const std::function<void()>& deliver);
  /// What ends the transport's wait on the network, while it waits; empty when it no longer does.
  void SetWaker(std::function<void()> waker);

 private:
  mutable std::mutex mutex;
  bool cancelled = false;
  std::function<void()> waker;
};

/// How HttpClient's requests reach the network: libcurl on a worker thread per request on the
/// desktop (the default), or a platform's own way set at start (a browser page's fetch). Whatever
/// the transport, the client keeps the rules: results reach the callbacks on the main thread at
/// the start of a frame, once, and never after a cancel.
class HttpTransport {
 public:
  /// Bodies past this are cut off (the request fails): the services read small JSON texts, never downloads.
  static constexpr size_t kMaxBody = 4u << 20;

  using Done = std::function<void(HttpResult)>;

  virtual ~HttpTransport() = default;
  /// Starts the request and returns at once, never waiting on the network: only http and https
  /// URLs, no redirects followed, at most kMaxBody of body. done runs exactly once with the
  /// result, on any thread, maybe before Start returns (the client hands it on at the next frame),
  /// and the transport lets go of it (and all it holds) before it counts the request as ended.
  /// After a cancel the request may stop early.
  virtual void Start(HttpRequest request, std::shared_ptr<HttpCancel> cancel, Done done) = 0;

  /// The transport every client uses from now on; null restores the build's default.
  static void Set(std::shared_ptr<HttpTransport> transport);
  /// The transport in use (borrowed for one call).
  static HttpTransport& Current();
};

/// The build's default transport: libcurl where the build has it (FS_CURL), else one that fails every request.
std::shared_ptr<HttpTransport> MakeDefaultHttpTransport();

}  // namespace kit
