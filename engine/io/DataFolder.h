#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace eng {

/// The game's data folder: $XDG_DATA_HOME/fadestreet, else ~/.local/share/fadestreet.
/// The app's --data-dir and tests override it. Created on first use.
class DataFolder {
 public:
  static std::filesystem::path Path();
  static void SetOverride(std::filesystem::path path);
  static void ClearOverride();
  /// Runs after every change of a file of the game (AtomicFile's writes, files kept or copied
  /// aside, the appends of the kits' event logs), with the file changed: a platform whose files
  /// live in memory (a browser page) copies them to lasting storage there. None by default: the
  /// desktop's files last by themselves.
  using PersistHook = std::function<void(const std::filesystem::path& changed)>;
  static void SetPersistHook(PersistHook hook);
  /// Runs the hook, if any, for the file.
  static void Persist(const std::filesystem::path& changed);
  static constexpr const char* kGameFolder = "fadestreet";
};

}  // namespace eng
