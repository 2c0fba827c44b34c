#pragma once
#include <memory>
#include <string>

namespace kit {
class HttpClient;
}

/// One connectivity check at a time against the endpoint, as the splash gate asks
/// it: a HEAD request whose answer counts as online when a response came with a
/// status below 400. Without an endpoint the local answer is online. The answer
/// arrives on the main thread, never inside Send. Destroying the check (or sending
/// the next one) releases the request in flight; its answer is dropped.
class ConnectionCheck {
 public:
  ConnectionCheck();
  ~ConnectionCheck();
  ConnectionCheck(const ConnectionCheck&) = delete;
  ConnectionCheck& operator=(const ConnectionCheck&) = delete;

  /// Starts a check of url (empty: the local answer) bounded by timeoutSeconds.
  void Send(const std::string& url, float timeoutSeconds);
  /// The answer of the last Send has come.
  bool Done() const;
  /// The last answer was online.
  bool Online() const;

  /// Whether an HTTP status counts as reaching the endpoint (0: no response).
  static bool Reached(long status) { return status > 0 && status < 400; }

 private:
  struct Answer;
  std::unique_ptr<kit::HttpClient> client;
  std::shared_ptr<Answer> answer;
};
