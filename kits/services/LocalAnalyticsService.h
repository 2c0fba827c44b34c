#pragma once
#include "kits/services/AnalyticsService.h"
#include "kits/services/HttpClient.h"

namespace kit {

/// The default analytics service: each event is appended as one JSON line to the
/// data folder's "analytics.jsonl", and also POSTed to ServiceSettings::analyticsUrl
/// when one is set. The dependency check always finds the service available.
class LocalAnalyticsService final : public AnalyticsService {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  void CheckDependencies(std::function<void(DependencyResult)> onDone) override;
  void LogEvent(const std::string& name, const EventParameters& parameters = {}) override;

 private:
  HttpClient http;
};

}  // namespace kit
