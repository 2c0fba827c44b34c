#pragma once
#include <filesystem>
#include <string>

namespace eng {

/// The game's data folder: $XDG_DATA_HOME/fadestreet, else ~/.local/share/fadestreet.
/// The app's --data-dir and tests override it. Created on first use.
class DataFolder {
 public:
  static std::filesystem::path Path();
  static void SetOverride(std::filesystem::path path);
  static void ClearOverride();
  static constexpr const char* kGameFolder = "fadestreet";
};

}  // namespace eng
