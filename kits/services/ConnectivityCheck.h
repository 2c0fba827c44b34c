#pragma once
#include <memory>
#include <string>

#include "kits/services/HttpClient.h"

namespace kit {

/// A connectivity check: a HEAD or GET request to ServiceSettings::connectivityUrl
/// when one is set; without one the local services answer at once (204) in the
/// next frame, so the game runs offline on them. Results are dropped with the object.
class ConnectivityCheck {
 public:
  /// Each call's callback gets the request's result on the main thread.
  void Head(float timeoutSeconds, HttpClient::Callback callback);
  void Get(float timeoutSeconds, HttpClient::Callback callback);
  /// Whether the checks go to a real endpoint.
  static bool UsesNetwork();

 private:
  void Send(bool head, float timeoutSeconds, HttpClient::Callback callback);
  HttpClient http;
  std::shared_ptr<bool> token = std::make_shared<bool>(true);
};

}  // namespace kit
