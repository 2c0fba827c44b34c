#pragma once
#include <optional>
#include <string>

/// The remote switches: the JSON text of the remote key "GameData".
struct GameDataConfig {
  /// The shortest timed-interstitial period a remote value may set.
  static constexpr float kMinTimerValue = 3.0f;

  bool isInternetPanel = true;
  bool isTimerAd = true;
  float timerValue = 60.0f;
  bool showBannerAd = true;
  bool showMrecAd = true;
  bool showAppOpenAds = false;
  bool showAppOpenAdsOnResume = true;
  bool showInterstitialAd = true;
  bool showRewardedInterstitialAd = true;

  bool operator==(const GameDataConfig&) const = default;
  /// One member per field, in declaration order, without whitespace.
  std::string ToJson() const;
  /// Reads a JSON object text: members matched by name, missing members take a new
  /// record's defaults, a member of the wrong type keeps its default (warning), and
  /// a timerValue that is not finite or shorter than kMinTimerValue keeps inForce's
  /// (warning). Anything but a JSON object (or a text nested too deep) gives an
  /// error text instead.
  static std::optional<GameDataConfig> FromJson(const std::string& text, const GameDataConfig& inForce,
                                                std::string& error);
};
