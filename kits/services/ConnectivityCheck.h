#pragma once
#include <memory>
#include <string>

#include "kits/services/HttpClient.h"

namespace kit {

/// A connectivity check: a HEAD or GET request to the endpoint (by default
/// ServiceSettings::connectivityUrl) when one is set; without one the local services
/// answer at once (204) in the next frame, so the game runs offline on them. Results
/// are dropped with the object.
class ConnectivityCheck {
 public:
  /// Checks against the services' setting.
  ConnectivityCheck();
  /// Checks against url (empty: the local answer).
  explicit ConnectivityCheck(std::string url);
  /// Each call's callback gets the request's result on the main thread.
  void Head(float timeoutSeconds, HttpClient::Callback callback);
  void Get(float timeoutSeconds, HttpClient::Callback callback);
  /// Whether the checks go to a real endpoint.
  static bool UsesNetwork();
  /// Whether an HTTP status counts as reaching the endpoint (0: no response).
  static bool Reached(long status) { return status > 0 && status < 400; }

 private:
  void Send(bool head, float timeoutSeconds, HttpClient::Callback callback);
  std::string url;
  HttpClient http;
  std::shared_ptr<bool> token = std::make_shared<bool>(true);
};

}  // namespace kit
