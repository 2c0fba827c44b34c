#include "kits/services/ServiceSettings.h"

#include <algorithm>
#include <string_view>

#include "engine/io/JsonReader.h"

namespace kit {

namespace {

// "http://" or "https://" (in any case), a host, and only printable ASCII without blanks: a text
// that a user would read as the address, with nothing around it that the client would take otherwise.
bool IsAbsoluteHttpUrl(std::string_view url) {
  auto lower = [](char c) { return char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
  std::string scheme;
  for (char c : url.substr(0, url.find(':'))) scheme += lower(c);
  if (scheme != "http" && scheme != "https") return false;
  if (url.substr(scheme.size(), 3) != "://") return false;
  const std::string_view rest = url.substr(scheme.size() + 3);
  const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  if (host.empty() || host.front() == ':' || host.front() == '@') return false;
  return std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// Each entry keeps its value when it fits, else takes the default, which is stored in its place.
class Section {
 public:
  Section(eng::Json& json, eng::JsonReader& reader) : json(json), reader(reader) {}

  void Text(const char* key, std::string& value) { Take(key, value, reader.String(Name(key), Get(key))); }
  // Empty keeps the service local; anything else must be an address the client can fetch as it stands.
  void Endpoint(const char* key, std::string& value) {
    std::optional<std::string> url = reader.String(Name(key), Get(key));
    if (url && !url->empty() && !IsAbsoluteHttpUrl(*url)) {
      reader.Skip(Name(key), "not an absolute http or https address");
      url.reset();
    }
    Take(key, value, url);
  }
  void Flag(const char* key, bool& value) { Take(key, value, reader.Bool(Name(key), Get(key))); }
  void Seconds(const char* key, double& value, float max) {
    Take(key, value, reader.Float(Name(key), Get(key), 0, max));
  }
  // Each item is read on its own: a bad one is skipped by its index and the good ones stay,
  // in the list as in the section.
  void TextList(const char* key, std::vector<std::string>& value) {
    const eng::Json* list = Get(key);
    if (list && list->is_array()) {
      std::vector<std::string> items;
      for (size_t i = 0; i < list->size(); ++i) {
        if (auto item = reader.String(Name(key) + "[" + std::to_string(i) + "]", &(*list)[i])) {
          items.push_back(std::move(*item));
        }
      }
      if (items.size() != list->size()) json[key] = items;
      value = std::move(items);
      return;
    }
    if (list) reader.Skip(Name(key), std::string("not an array, ") + list->type_name());
    json[key] = value;
  }

 private:
  static std::string Name(const char* key) { return std::string(ServiceSettings::kSection) + "." + key; }
  const eng::Json* Get(const char* key) const { return eng::JsonReader::Member(json, key); }
  template <class T, class Got>
  void Take(const char* key, T& value, const std::optional<Got>& got) {
    if (got) {
      value = T(*got);
    } else {
      json[key] = value;
    }
  }

  eng::Json& json;
  eng::JsonReader& reader;
};

ServiceSettings& Stored() {
  static ServiceSettings settings;
  return settings;
}

}  // namespace

ServiceSettings ServiceSettings::Read(eng::Json& json, eng::JsonReader& reader) {
  ServiceSettings r;
  if (!json.is_object()) {
    if (!json.is_null()) reader.Skip(kSection, std::string("not an object, ") + json.type_name());
    json = eng::Json::object();
  }
  Section s(json, reader);
  s.Endpoint("connectivityUrl", r.connectivityUrl);
  s.Endpoint("remoteConfigUrl", r.remoteConfigUrl);
  s.Endpoint("analyticsUrl", r.analyticsUrl);
  s.Flag("adFill", r.adFill);
  s.Seconds("adLoadSeconds", r.adLoadSeconds, 60);
  s.Seconds("rewardedSeconds", r.rewardedSeconds, 600);
  s.Flag("consentRequired", r.consentRequired);
  s.Text("appOpenUnitId", r.appOpenUnitId);
  s.Text("bannerUnitId", r.bannerUnitId);
  s.Text("mrecUnitId", r.mrecUnitId);
  s.Text("interstitialUnitId", r.interstitialUnitId);
  s.Text("rewardedUnitId", r.rewardedUnitId);
  s.Text("rewardedInterstitialUnitId", r.rewardedInterstitialUnitId);
  s.TextList("testDeviceIds", r.testDeviceIds);
  s.Text("developerDeviceHashedId", r.developerDeviceHashedId);
  return r;
}

const ServiceSettings& ServiceSettings::Current() { return Stored(); }

void ServiceSettings::Set(ServiceSettings settings) { Stored() = std::move(settings); }

}  // namespace kit
