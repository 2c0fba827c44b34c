#include "app/AppSettings.h"

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/JsonFile.h"

namespace app {

namespace {

// Takes the value under key when it has the right type and passes ok; else stores the default there.
template <class T, class Ok>
void Field(eng::Json& section, const char* key, T& value, Ok ok, bool& changed) {
  auto it = section.find(key);
  if (it != section.end()) {
    bool typed = false;
    if constexpr (std::is_same_v<T, bool>) {
      typed = it->is_boolean();
    } else {
      typed = it->is_number_integer();
    }
    if (typed && ok(it->template get<T>())) {
      value = it->template get<T>();
      return;
    }
    eng::Log::Warning(std::string("AppSettings::Load: bad value, window.") + key);
  }
  section[key] = value;
  changed = true;
}

}  // namespace

AppSettings AppSettings::Load(const std::filesystem::path& file) {
  AppSettings s;
  eng::JsonFile::Result read = eng::JsonFile::Read(file);
  eng::Json root = eng::Json::object();
  if (read.status == eng::JsonFile::Status::Ok && read.value.is_object()) {
    root = std::move(read.value);
  } else if (read.status != eng::JsonFile::Status::Missing) {
    eng::Log::Warning("AppSettings::Load: unreadable settings replaced by defaults, " +
                      eng::AtomicFile::KeepAside(file).string());
  }
  bool changed = read.status != eng::JsonFile::Status::Ok;
  if (!root.contains("window") || !root["window"].is_object()) {
    root["window"] = eng::Json::object();
    changed = true;
  }
  eng::Json& window = root["window"];
  auto size = [](int v) { return v >= 320 && v <= 16384; };
  auto any = [](bool) { return true; };
  Field(window, "width", s.windowWidth, size, changed);
  Field(window, "height", s.windowHeight, size, changed);
  Field(window, "fullscreen", s.fullscreen, any, changed);
  Field(window, "vsync", s.vsync, any, changed);
  s.services = kit::ServiceSettings::Read(root[kit::ServiceSettings::kSection], changed);
  if (changed) eng::JsonFile::Write(file, root);
  return s;
}

}  // namespace app
