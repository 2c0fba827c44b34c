#include "app/AppSettings.h"

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/JsonFile.h"
#include "engine/io/JsonReader.h"

namespace app {

namespace {
constexpr int kMinSize = 320, kMaxSize = 16384;
}  // namespace

AppSettings AppSettings::Read(eng::Json& root, eng::JsonReader& reader) {
  AppSettings s;
  if (!root.is_object()) root = eng::Json::object();
  eng::Json* window = &root["window"];
  if (!window->is_object()) {
    if (!window->is_null()) reader.Skip("window", std::string("not an object, ") + window->type_name());
    *window = eng::Json::object();
  }
  // Each window key keeps its value when it fits, else takes the default, which is stored in its place.
  auto field = [&](const char* key, auto& value, auto read) {
    const eng::Json* v = eng::JsonReader::Member(*window, key);
    if (auto got = read("window." + std::string(key), v)) {
      value = *got;
      return;
    }
    (*window)[key] = value;
  };
  auto size = [&](const std::string& name, const eng::Json* v) { return reader.Int(name, v, kMinSize, kMaxSize); };
  auto flag = [&](const std::string& name, const eng::Json* v) { return reader.Bool(name, v); };
  field("width", s.windowWidth, size);
  field("height", s.windowHeight, size);
  field("fullscreen", s.fullscreen, flag);
  field("vsync", s.vsync, flag);
  s.services = kit::ServiceSettings::Read(root[kit::ServiceSettings::kSection], reader);
  return s;
}

AppSettings AppSettings::Load(const std::filesystem::path& file) {
  eng::JsonFile::Result read = eng::JsonFile::Read(file);
  const bool unreadable = read.status != eng::JsonFile::Status::Ok && read.status != eng::JsonFile::Status::Missing;
  if (unreadable || (read.status == eng::JsonFile::Status::Ok && !read.value.is_object())) {
    eng::Log::Warning("AppSettings::Load: unreadable settings replaced by defaults, " +
                      eng::AtomicFile::KeepAside(file).string() + (read.error.empty() ? "" : ", " + read.error));
    read.value = eng::Json::object();
  }
  const eng::Json before = read.value;
  eng::JsonReader reader("AppSettings::Load");
  const AppSettings s = Read(read.value, reader);
  // A repaired value (a number beyond the double range came in as null) would be lost for good if
  // the file were rewritten without a copy.
  const bool keptAside = reader.Skipped() > 0 || (read.repaired > 0 && read.value != before);
  if (keptAside) {
    // A copy: the file stays in place until the write below replaces it.
    eng::Log::Warning("AppSettings::Load: settings file kept aside as " + eng::AtomicFile::CopyAside(file).string());
  }
  // Whatever was kept aside is written back: the next start must find the settings, not the defaults.
  if (keptAside || read.value != before || read.status != eng::JsonFile::Status::Ok) {
    eng::JsonFile::Write(file, read.value);
  }
  return s;
}

}  // namespace app
