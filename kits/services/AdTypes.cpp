/*
 * Turns the enums and errors of the ad and analytics services into text. The names are string
 * literals, so callers may keep the pointers and need not free them.
 */
#include "kits/services/AdTypes.h"

#include "kits/services/AnalyticsService.h"

namespace kit {

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::AppOpen: return "AppOpen";
    case AdFormat::Banner: return "Banner";
    case AdFormat::Mrec: return "MREC";
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded";
    case AdFormat::RewardedInterstitial: return "RewardedInterstitial";
  }
  // Reached by a value outside the enumerators: the result is then empty text, not a null pointer.
  return "";
}

// Code 3 with message "No fill" gives "Code: 3, Message: No fill".
std::string AdError::ToString() const { return "Code: " + std::to_string(code) + ", Message: " + message; }

const char* AdapterStateName(AdapterState state) { return state == AdapterState::Ready ? "Ready" : "NotReady"; }

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "";
}

}  // namespace kit
