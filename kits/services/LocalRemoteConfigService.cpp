#include "kits/services/LocalRemoteConfigService.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "kits/services/ServiceQueue.h"
#include "kits/services/ServiceSettings.h"

namespace kit {

namespace {

void Finish(RemoteConfigService::Done onDone, std::optional<std::string> error) {
  ServiceQueue::Current().After(0, [onDone, error] { onDone(error); });
}

}  // namespace

void LocalRemoteConfigService::SetDefaults(const std::map<std::string, std::string>& values, Done onDone) {
  defaults = values;
  Finish(std::move(onDone), std::nullopt);
}

void LocalRemoteConfigService::Fetch(double, Done onDone) {
  fetched.clear();
  const std::string& url = ServiceSettings::Current().remoteConfigUrl;
  if (!url.empty()) {
    std::weak_ptr<LocalRemoteConfigService> weak = shared_from_this();
    http.Get(url, kFetchTimeoutSeconds, [weak, onDone](const HttpResult& r) {
      auto self = weak.lock();
      if (!self) return;
      if (!r.Ok()) {
        onDone("fetch failed, " + r.Reason());
        return;
      }
      self->fetched[kKey] = r.body;
      onDone(std::nullopt);
    });
    return;
  }
  auto file = eng::DataFolder::Path() / kFileName;
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    std::optional<std::string> text = eng::AtomicFile::Read(file);
    if (!text) {
      Finish(std::move(onDone), std::string("could not read ") + kFileName);
      return;
    }
    fetched[kKey] = *text;
  }
  Finish(std::move(onDone), std::nullopt);
}

void LocalRemoteConfigService::Activate(std::function<void(std::optional<std::string>, bool)> onDone) {
  bool activated = !fetched.empty();
  for (auto& [key, value] : fetched) active[key] = value;
  fetched.clear();
  ServiceQueue::Current().After(0, [onDone, activated] { onDone(std::nullopt, activated); });
}

std::string LocalRemoteConfigService::GetValue(const std::string& key) const {
  if (auto it = active.find(key); it != active.end()) return it->second;
  if (auto it = defaults.find(key); it != defaults.end()) return it->second;
  return {};
}

}  // namespace kit
