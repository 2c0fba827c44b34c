#pragma once
#include <string>
#include <vector>

#include "engine/io/JsonFile.h"

namespace eng {
class JsonReader;
}

namespace kit {

/// The services' part of the settings file: the "services" section of settings.json.
/// Empty endpoints keep a service local (no network). Unit ids left empty keep the
/// scene's ids. None of the ids is ever logged.
struct ServiceSettings {
  std::string connectivityUrl;   ///< HEAD/GET target of the connectivity checks
  std::string remoteConfigUrl;   ///< GET gives the "GameData" text
  std::string analyticsUrl;      ///< each event is also POSTed here
  bool adFill = true;            ///< false: every ad load fails with no fill
  double adLoadSeconds = 0.5;    ///< how long a house-ad load takes
  double rewardedSeconds = 5;    ///< how long a rewarded house ad must be watched
  bool consentRequired = true;   ///< false: consent counts as not required
  std::string appOpenUnitId, bannerUnitId, mrecUnitId, interstitialUnitId, rewardedUnitId,
      rewardedInterstitialUnitId;
  std::vector<std::string> testDeviceIds;
  std::string developerDeviceHashedId;  ///< consent debug entry; empty keeps the scene's

  static constexpr const char* kSection = "services";
  /// Reads the section entry by entry: an entry of the wrong type or out of range, or
  /// an endpoint that is neither empty nor an absolute http(s) address, is refused
  /// through reader (a warning naming its key, never its value) and replaced by its
  /// default in the section; a bad item of a list is skipped by its index; missing
  /// entries are added with their defaults.
  static ServiceSettings Read(eng::Json& section, eng::JsonReader& reader);

  /// The settings in force for the process (defaults until Set).
  static const ServiceSettings& Current();
  static void Set(ServiceSettings settings);
};

}  // namespace kit
