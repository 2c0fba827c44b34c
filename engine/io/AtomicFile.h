#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

/// Whole-file reads and crash-safe writes.
class AtomicFile {
 public:
  /// Writes to a temporary file beside the target, flushes it to disk and
  /// renames it over the target, so readers see the old or the new content,
  /// never a mix. Returns false (and logs an error) on failure.
  static bool Write(const std::filesystem::path& path, const std::string& content);
  /// The file's bytes, or nothing when it is missing, unreadable or not a
  /// regular file (a FIFO or a device is never opened for a blocking read).
  static std::optional<std::string> Read(const std::filesystem::path& path);
  /// Renames a bad file aside (name + ".bad-N"), returns the new name. A link
  /// is moved itself, not its target.
  static std::filesystem::path KeepAside(const std::filesystem::path& path);
  /// Whether KeepAside has ever moved a file of this name aside.
  static bool AnyKeptAside(const std::filesystem::path& path);
};

}  // namespace eng
