#pragma once
#include <filesystem>

#include "kits/services/ServiceSettings.h"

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
  /// aside and replaced. Values out of range fall back to the defaults.
  static AppSettings Load(const std::filesystem::path& file);
};

}  // namespace app
