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
  /// Runs after every change AtomicFile makes (a write, a file kept aside): a platform whose files
  /// live in memory (a browser page) copies the folder to lasting storage there. None by default:
  /// the desktop's files last by themselves.
  static void SetPersistHook(std::function<void()> hook);
  /// Runs the hook, if any.
  static void Persist();
  static constexpr const char* kGameFolder = "fadestreet";
};

}  // namespace eng
