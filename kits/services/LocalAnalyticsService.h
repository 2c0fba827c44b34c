#pragma once
#include "kits/services/AnalyticsService.h"
#include "kits/services/AppendOnlyFile.h"
#include "kits/services/HttpClient.h"

namespace kit {

/// The default analytics service: each event is appended as one JSON line to the
/// data folder's "analytics.jsonl" (an AppendOnlyFile: never blocking, never through
/// a link), and also POSTed to ServiceSettings::analyticsUrl when one is set. The
/// dependency check always finds the service available.
class LocalAnalyticsService final : public AnalyticsService {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  LocalAnalyticsService();
  void CheckDependencies(std::function<void(DependencyResult)> onDone) override;
  void LogEvent(const std::string& name, const EventParameters& parameters = {}) override;

 private:
  AppendOnlyFile file;
  HttpClient http;
};

}  // namespace kit
