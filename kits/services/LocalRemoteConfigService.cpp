/*
 * Serves configuration values in three layers: defaults, fetched values and active ones. Fetch
 * brings one text, from the URL if one is set and else from a file, and stores it whole under
 * kKey. GetValue does not see it until Activate moves it to the active layer.
 */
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

// The refusal of a text past the limit; nothing when it fits.
std::optional<std::string> TooLong(const std::string& what, uintmax_t bytes) {
  if (bytes <= RemoteConfigService::kMaxValueBytes) return std::nullopt;
  return what + " of " + std::to_string(bytes) + " bytes, longer than the " +
         std::to_string(RemoteConfigService::kMaxValueBytes) + " accepted";
}

}  // namespace

void LocalRemoteConfigService::SetDefaults(const std::map<std::string, std::string>& values, Done onDone) {
  defaults = values;
  Finish(std::move(onDone), std::nullopt);
}

void LocalRemoteConfigService::Fetch(double, Done onDone) {
  // Emptied first, so after a failed fetch Activate finds nothing new and the values already
  // active stay in force.
  fetched.clear();
  const std::string& url = ServiceSettings::Current().remoteConfigUrl;
  if (!url.empty()) {
    std::weak_ptr<LocalRemoteConfigService> weak = shared_from_this();
    // HttpClient calls back in a later frame, so this branch can call onDone directly where the
    // file branch needs Finish.
    http.Get(url, kFetchTimeoutSeconds, [weak, onDone](const HttpResult& r) {
      auto self = weak.lock();
      if (!self) return;
      if (!r.Ok()) {
        onDone("fetch failed, " + r.Reason());
        return;
      }
      if (auto refused = TooLong(std::string(kKey) + " from the endpoint", r.body.size())) {
        onDone(*refused);
        return;
      }
      self->fetched[kKey] = r.body;
      onDone(std::nullopt);
    });
    return;
  }
  auto file = eng::DataFolder::Path() / kFileName;
  std::error_code ec;
  // A missing file is no error: the fetch ends well with nothing fetched, and Activate then
  // reports false.
  if (std::filesystem::exists(file, ec)) {
    // The size is looked at before the read: a huge file costs nothing but this refusal. The text
    // is measured again, for a file that grew in between.
    std::optional<std::string> refused;
    // If the size cannot be read, file_size returns the largest uintmax_t, which TooLong refuses
    // as well.
    if (std::filesystem::is_regular_file(file, ec)) refused = TooLong(kFileName, std::filesystem::file_size(file, ec));
    std::optional<std::string> text = refused ? std::nullopt : eng::AtomicFile::Read(file);
    if (text) refused = TooLong(kFileName, text->size());
    if (refused || !text) {
      Finish(std::move(onDone), refused ? *refused : std::string("could not read ") + kFileName);
      return;
    }
    fetched[kKey] = *text;
  }
  Finish(std::move(onDone), std::nullopt);
}

void LocalRemoteConfigService::Activate(std::function<void(std::optional<std::string>, bool)> onDone) {
  // Tells whether anything was waiting, not whether a value changed. A second Activate with no
  // Fetch in between reports false.
  bool activated = !fetched.empty();
  for (auto& [key, value] : fetched) active[key] = value;
  fetched.clear();
  ServiceQueue::Current().After(0, [onDone, activated] { onDone(std::nullopt, activated); });
}

std::string LocalRemoteConfigService::GetValue(const std::string& key) const {
  // An active value wins over a default, even when it is empty; a key found in neither map gives
  // an empty string.
  if (auto it = active.find(key); it != active.end()) return it->second;
  if (auto it = defaults.find(key); it != defaults.end()) return it->second;
  return {};
}

}  // namespace kit
