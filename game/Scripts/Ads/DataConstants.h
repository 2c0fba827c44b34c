#pragma once

/// Process-wide flags of the ad side, never persisted.
class DataConstants {
 public:
  /// The app-open ad was offered at the menu in this process.
  static inline bool isAppOpenDisplayed = false;
  /// The next resume must not bring up an app-open ad.
  static inline bool skipNextAppOpenAd = false;
};
