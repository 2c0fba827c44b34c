/*
 * Converts the remote switches to and from JSON text. Reading begins with a record of defaults and
 * overwrites it member by member, so one bad member does not cost the others. Only a text that is
 * not a JSON object is refused as a whole. The record in force serves solely as the fallback for
 * an unusable timerValue.
 */
#include "game/Scripts/Ads/GameDataConfig.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/JsonFile.h"

namespace {

// Takes the member when it has the field's type; a wrong type keeps the default.
template <class T>
void Member(const eng::Json& object, const char* name, T& field) {
  auto it = object.find(name);
  if (it == object.end()) return;
  bool typed;
  if constexpr (std::is_same_v<T, bool>) {
    typed = it->is_boolean();
  } else {
    // Integers count as well, so 60 and 60.0 both fit a number field, while 1 is not accepted for
    // a bool.
    typed = it->is_number();
  }
  if (typed) {
    field = it->template get<T>();
  } else {
    eng::Log::Warning(std::string("Remote config GameData: ") + name + " has the wrong type, default kept");
  }
}

}  // namespace

std::string GameDataConfig::ToJson() const {
  // These names must match the ones in FromJson: a name that differs is not reported there, and
  // its field silently takes the default.
  eng::Json j;
  j["isInternetPanel"] = isInternetPanel;
  j["isTimerAd"] = isTimerAd;
  j["timerValue"] = timerValue;
  j["showBannerAd"] = showBannerAd;
  j["showMrecAd"] = showMrecAd;
  j["showAppOpenAds"] = showAppOpenAds;
  j["showAppOpenAdsOnResume"] = showAppOpenAdsOnResume;
  j["showInterstitialAd"] = showInterstitialAd;
  j["showRewardedInterstitialAd"] = showRewardedInterstitialAd;
  return j.dump();
}

std::optional<GameDataConfig> GameDataConfig::FromJson(const std::string& text, const GameDataConfig& inForce,
                                                       std::string& error) {
  // The same parser as the save files: depth limited, numbers beyond a double read as null.
  eng::JsonFile::Result parsed = eng::JsonFile::Parse(text, "the remote GameData");
  if (parsed.status != eng::JsonFile::Status::Ok) {
    error = "GameData is not valid JSON";
    return std::nullopt;
  }
  const eng::Json& j = parsed.value;
  if (!j.is_object()) {
    error = std::string("GameData is not a JSON object but ") + j.type_name();
    return std::nullopt;
  }
  GameDataConfig r;
  Member(j, "isInternetPanel", r.isInternetPanel);
  Member(j, "isTimerAd", r.isTimerAd);
  // Held as a double so that the range is tested before narrowing to float. With 30 in force, a
  // value of 2 fails the test and 30 stays, but a missing member or the text "45" leaves the
  // default 60, which passes and replaces the 30.
  double timer = r.timerValue;
  Member(j, "timerValue", timer);
  Member(j, "showBannerAd", r.showBannerAd);
  Member(j, "showMrecAd", r.showMrecAd);
  Member(j, "showAppOpenAds", r.showAppOpenAds);
  Member(j, "showAppOpenAdsOnResume", r.showAppOpenAdsOnResume);
  Member(j, "showInterstitialAd", r.showInterstitialAd);
  Member(j, "showRewardedInterstitialAd", r.showRewardedInterstitialAd);
  // A period of 0 would show an ad every step, an infinite one never ends.
  if (std::isfinite(timer) && timer >= kMinTimerValue && timer <= 1e9) {
    r.timerValue = float(timer);
  } else {
    eng::Log::Warning("Remote config GameData: timerValue " + eng::FormatNumber(timer) +
                      " is not a usable period, " + eng::FormatNumber(inForce.timerValue) + " kept");
    r.timerValue = inForce.timerValue;
  }
  return r;
}
