#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kit {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
/// "Available", "UnavailableDisabled", ...
const char* DependencyStatusName(DependencyStatus status);

/// How a dependency check ended: a status, or an error of the check itself.
struct DependencyResult {
  DependencyStatus status = DependencyStatus::UnavailableOther;
  std::string error;  ///< not empty: the check itself failed
};

using EventParameters = std::vector<std::pair<std::string, std::string>>;

/// The analytics service. The callback runs on the main thread in a later frame.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void CheckDependencies(std::function<void(DependencyResult)> onDone) = 0;
  /// Fire and forget.
  virtual void LogEvent(const std::string& name, const EventParameters& parameters = {}) = 0;
};

}  // namespace kit
