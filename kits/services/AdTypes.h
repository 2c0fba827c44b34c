#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kit {

/// The six ad formats of the advertising service.
enum class AdFormat { AppOpen, Banner, Mrec, Interstitial, Rewarded, RewardedInterstitial };
/// "AppOpen", "Banner", ... as the settings and logs name them.
const char* AdFormatName(AdFormat format);

/// Where a view sits on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// A view's size in screen units.
struct AdSize {
  int width = 320;
  int height = 50;
  static constexpr AdSize Banner() { return {320, 50}; }
  static constexpr AdSize MediumRectangle() { return {300, 250}; }
  bool operator==(const AdSize&) const = default;
};

/// What an ad earned: an amount in micros of the currency, and the currency's code.
struct AdValue {
  int64_t value = 0;
  std::string currencyCode;
};

/// A failed load, show or inspector call.
struct AdError {
  int code = 0;
  std::string message;
  /// "Code: <code>, Message: <message>".
  std::string ToString() const;
};

/// A load request: no keywords, no extras.
struct AdRequest {};

/// The reward of a rewarded format.
struct Reward {
  std::string type;
  double amount = 0;
};

/// How the service's request configuration is set.
struct RequestConfiguration {
  std::vector<std::string> testDeviceIds;
};

enum class AdapterState { NotReady, Ready };
/// "Ready" / "NotReady".
const char* AdapterStateName(AdapterState state);

/// Adapters of a completed initialisation, in the service's order.
struct InitializationStatus {
  std::vector<std::pair<std::string, AdapterState>> adapters;
};

}  // namespace kit
