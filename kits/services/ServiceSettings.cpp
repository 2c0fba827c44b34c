#include "kits/services/ServiceSettings.h"

#include <cmath>

#include "engine/core/Log.h"

namespace kit {

namespace {

void BadEntry(const char* key) {
  eng::Log::Warning(std::string("ServiceSettings::Read: bad value, services.") + key + ", default kept");
}

void Text(eng::Json& s, const char* key, std::string& value, bool& changed) {
  auto it = s.find(key);
  if (it != s.end() && it->is_string()) {
    value = it->get<std::string>();
    return;
  }
  if (it != s.end()) BadEntry(key);
  s[key] = value;
  changed = true;
}

void Flag(eng::Json& s, const char* key, bool& value, bool& changed) {
  auto it = s.find(key);
  if (it != s.end() && it->is_boolean()) {
    value = it->get<bool>();
    return;
  }
  if (it != s.end()) BadEntry(key);
  s[key] = value;
  changed = true;
}

void Seconds(eng::Json& s, const char* key, double& value, double max, bool& changed) {
  auto it = s.find(key);
  if (it != s.end() && it->is_number()) {
    double v = it->get<double>();
    if (std::isfinite(v) && v >= 0 && v <= max) {
      value = v;
      return;
    }
  }
  if (it != s.end()) BadEntry(key);
  s[key] = value;
  changed = true;
}

void TextList(eng::Json& s, const char* key, std::vector<std::string>& value, bool& changed) {
  auto it = s.find(key);
  if (it != s.end() && it->is_array()) {
    for (auto& e : *it) {
      if (e.is_string()) {
        value.push_back(e.get<std::string>());
      } else {
        BadEntry(key);
      }
    }
    return;
  }
  if (it != s.end()) BadEntry(key);
  s[key] = value;
  changed = true;
}

ServiceSettings& Stored() {
  static ServiceSettings settings;
  return settings;
}

}  // namespace

ServiceSettings ServiceSettings::Read(eng::Json& section, bool& changed) {
  ServiceSettings r;
  if (!section.is_object()) {
    if (!section.is_null()) BadEntry("");
    section = eng::Json::object();
    changed = true;
  }
  Text(section, "connectivityUrl", r.connectivityUrl, changed);
  Text(section, "remoteConfigUrl", r.remoteConfigUrl, changed);
  Text(section, "analyticsUrl", r.analyticsUrl, changed);
  Flag(section, "adFill", r.adFill, changed);
  Seconds(section, "adLoadSeconds", r.adLoadSeconds, 60, changed);
  Seconds(section, "rewardedSeconds", r.rewardedSeconds, 600, changed);
  Flag(section, "consentRequired", r.consentRequired, changed);
  Text(section, "appOpenUnitId", r.appOpenUnitId, changed);
  Text(section, "bannerUnitId", r.bannerUnitId, changed);
  Text(section, "mrecUnitId", r.mrecUnitId, changed);
  Text(section, "interstitialUnitId", r.interstitialUnitId, changed);
  Text(section, "rewardedUnitId", r.rewardedUnitId, changed);
  Text(section, "rewardedInterstitialUnitId", r.rewardedInterstitialUnitId, changed);
  TextList(section, "testDeviceIds", r.testDeviceIds, changed);
  Text(section, "developerDeviceHashedId", r.developerDeviceHashedId, changed);
  return r;
}

const ServiceSettings& ServiceSettings::Current() { return Stored(); }

void ServiceSettings::Set(ServiceSettings settings) { Stored() = std::move(settings); }

}  // namespace kit
