#include "kits/services/LocalAnalyticsService.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/DataFolder.h"
#include "engine/io/JsonFile.h"
#include "kits/services/ServiceQueue.h"
#include "kits/services/ServiceSettings.h"

namespace kit {

namespace {

constexpr float kPostTimeoutSeconds = 10;

}  // namespace

void LocalAnalyticsService::CheckDependencies(std::function<void(DependencyResult)> onDone) {
  ServiceQueue::Current().After(0, [onDone] { onDone({DependencyStatus::Available, {}}); });
}

void LocalAnalyticsService::LogEvent(const std::string& name, const EventParameters& parameters) {
  eng::Json line{{"event", name}, {"time", eng::Time::RealNow()}};
  eng::Json params = eng::Json::object();
  for (auto& [key, value] : parameters) params[key] = value;
  line["params"] = std::move(params);
  std::string text = line.dump();
  // An append-only log: a torn last line after a crash loses one event, nothing more.
  const std::filesystem::path file = eng::DataFolder::Path() / kFileName;
  {
    std::ofstream out(file, std::ios::app);
    out << text << '\n';
    if (!out) eng::Log::Warning(std::string("LocalAnalyticsService::LogEvent: could not append to ") + kFileName);
  }
  eng::DataFolder::Persist(file);
  const std::string& url = ServiceSettings::Current().analyticsUrl;
  if (!url.empty()) {
    http.Post(url, text, "application/json", kPostTimeoutSeconds, [name](const HttpResult& r) {
      if (!r.Ok()) eng::Log::Warning("LocalAnalyticsService::LogEvent: post failed, " + name);
    });
  }
}

}  // namespace kit
