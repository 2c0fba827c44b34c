#pragma once
#include <filesystem>

#include "engine/io/JsonFile.h"
#include "kits/services/ServiceSettings.h"

namespace eng {
class JsonReader;
}

namespace app {

/// The app's part of the settings file (settings.json in the data folder).
/// The file is shared with the kits: keys the app does not know are kept.
struct AppSettings {
  int windowWidth = 1280;
  int windowHeight = 720;
  bool fullscreen = false;
  bool vsync = true;
  kit::ServiceSettings services;  ///< the "services" section

  static constexpr const char* kFileName = "settings.json";
  /// Reads the file, filling in (and writing back) any missing window keys.
  /// A missing file is written with defaults; a corrupt one is logged, kept
  /// aside and replaced. A value of the wrong type or out of range is skipped
  /// with a warning and replaced by its default; the file as it was is then
  /// kept aside.
  static AppSettings Load(const std::filesystem::path& file);
  /// The settings in root, which gets the window keys it lacks or holds badly
  /// set to the defaults; refusals go through reader.
  static AppSettings Read(eng::Json& root, eng::JsonReader& reader);
};

}  // namespace app
