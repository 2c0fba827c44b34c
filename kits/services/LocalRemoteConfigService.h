#pragma once
#include <map>
#include <memory>

#include "kits/services/HttpClient.h"
#include "kits/services/RemoteConfigService.h"

namespace kit {

/// The default remote configuration: a fetch reads the "GameData" text by GET from
/// ServiceSettings::remoteConfigUrl when one is set, else from the data folder's
/// "remote-GameData.json" when it exists; with neither the defaults stay in force.
/// A text longer than kMaxValueBytes fails the fetch.
class LocalRemoteConfigService final : public RemoteConfigService,
                                       public std::enable_shared_from_this<LocalRemoteConfigService> {
 public:
  static constexpr const char* kKey = "GameData";
  static constexpr const char* kFileName = "remote-GameData.json";
  static constexpr float kFetchTimeoutSeconds = 10;

  void SetDefaults(const std::map<std::string, std::string>& defaults, Done onDone) override;
  void Fetch(double maxAgeSeconds, Done onDone) override;
  void Activate(std::function<void(std::optional<std::string>, bool)> onDone) override;
  std::string GetValue(const std::string& key) const override;

 private:
  std::map<std::string, std::string> defaults, fetched, active;
  HttpClient http;
};

}  // namespace kit
