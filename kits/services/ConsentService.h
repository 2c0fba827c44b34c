#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kit {

enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  ConsentDebugSettings consentDebugSettings;
};

struct FormError {
  int errorCode = 0;
  std::string message;
};

/// The user-consent service. Callbacks run on the main thread in a later frame.
class ConsentService {
 public:
  using Callback = std::function<void(std::optional<FormError>)>;
  virtual ~ConsentService() = default;
  /// Refreshes what the service knows about the user's consent.
  virtual void Update(const ConsentRequestParameters& parameters, Callback onDone) = 0;
  /// Whether ads may be requested now.
  virtual bool CanRequestAds() const = 0;
  /// Loads the consent form and shows it when the user's answer is required.
  virtual void LoadAndShowConsentFormIfRequired(Callback onDone) = 0;
};

}  // namespace kit
