#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace kit {

/// The remote-configuration service. Callbacks run on the main thread in a later
/// frame; an error is a text, nothing when the step succeeded.
class RemoteConfigService {
 public:
  using Done = std::function<void(std::optional<std::string> error)>;
  /// The longest value a fetch takes: the values are a handful of switches, and a
  /// longer text is refused with a fetch error rather than read, parsed and logged.
  static constexpr size_t kMaxValueBytes = 16u << 10;
  virtual ~RemoteConfigService() = default;
  virtual void SetDefaults(const std::map<std::string, std::string>& defaults, Done onDone) = 0;
  /// Fetches values no older than maxAgeSeconds (0: always from the source).
  virtual void Fetch(double maxAgeSeconds, Done onDone) = 0;
  /// Makes the fetched values the active ones; activated tells whether any were.
  virtual void Activate(std::function<void(std::optional<std::string> error, bool activated)> onDone) = 0;
  /// The active value of the key as text; the default when none was fetched.
  virtual std::string GetValue(const std::string& key) const = 0;
};

}  // namespace kit
