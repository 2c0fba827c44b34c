/*
 * Writes each event as JSON to a local file and then, when a URL is set, posts the same text
 * there. The two do not depend on each other: a failed post is logged and not tried again, and the
 * file is appended to either way.
 */
#include "kits/services/LocalAnalyticsService.h"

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

LocalAnalyticsService::LocalAnalyticsService()
    : file("LocalAnalyticsService::LogEvent", eng::DataFolder::Path() / kFileName) {}

void LocalAnalyticsService::CheckDependencies(std::function<void(DependencyResult)> onDone) {
  ServiceQueue::Current().After(0, [onDone] { onDone({DependencyStatus::Available, {}}); });
}

void LocalAnalyticsService::LogEvent(const std::string& name, const EventParameters& parameters) {
  eng::Json line{{"event", name}, {"time", eng::Time::RealNow()}};
  // Starts as an object, so an event without parameters is written with {} and not null. Being
  // nested, a parameter named "time" cannot overwrite the event's own time.
  eng::Json params = eng::Json::object();
  for (auto& [key, value] : parameters) params[key] = value;
  line["params"] = std::move(params);
  std::string text = line.dump();
  // A torn last line after a crash loses one event, nothing more.
  file.Append(text);
  const std::string& url = ServiceSettings::Current().analyticsUrl;
  if (!url.empty()) {
    http.Post(url, text, "application/json", kPostTimeoutSeconds, [name](const HttpResult& r) {
      if (!r.Ok()) eng::Log::Warning("LocalAnalyticsService::LogEvent: post failed, " + name + ", " + r.Reason());
    });
  }
}

}  // namespace kit
