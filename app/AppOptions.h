#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

/// Command-line options of the executable (the game itself reads none of them).
struct AppOptions {
  bool headless = false;
  int frames = -1;         ///< frames to run before quitting; -1 runs until the window closes; ignored with a script
  std::string scene;       ///< scene to start in; empty: the game's start scene
  std::string dataDir;     ///< overrides the data folder
  std::string script;      ///< input script played from the first frame; the run ends with it
  std::string screenshot;  ///< PNG written after the last frame
  bool help = false;
};

/// Parses argv; nothing on a bad option (the message is in error).
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* UsageText();

}  // namespace app
