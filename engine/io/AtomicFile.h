#pragma once
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

namespace eng {

/// Whole-file reads and crash-safe writes.
class AtomicFile {
 public:
  /// Whether the folder a file is in may be reached through a symbolic link.
  enum class Folder { MayBeLink, NoLink };

  /// Writes to a temporary file beside the target, flushes it to disk and
  /// renames it over the target, so readers see the old or the new content,
  /// never a mix. The new file keeps the permissions of the one it replaces.
  /// With Folder::NoLink a folder that is a link is refused. Returns false
  /// (and logs an error) on failure.
  static bool Write(const std::filesystem::path& path, const std::string& content, Folder folder = Folder::MayBeLink);
  /// The file's bytes, or nothing when it is missing, unreadable, not a
  /// regular file (a FIFO or a device is never opened for a blocking read),
  /// larger than maxBytes, or (with Folder::NoLink) itself a link or in a
  /// folder that is one.
  static std::optional<std::string> Read(const std::filesystem::path& path,
                                         std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max(),
                                         Folder folder = Folder::MayBeLink);
  /// For a file nothing can be read from: renames it aside (name + ".bad-N")
  /// and returns the new name. A link is moved itself, not its target.
  static std::filesystem::path KeepAside(const std::filesystem::path& path);
  /// For a file whose good entries are about to be written back: keeps a copy
  /// of it aside (name + ".bad-N", byte for byte) and leaves the file itself in
  /// place, so that a file with the good entries exists at every instant until
  /// Write replaces it. Returns the copy's name (empty, with an error logged,
  /// when no copy could be made).
  static std::filesystem::path CopyAside(const std::filesystem::path& path);
  /// Whether a file of this name has ever been kept aside.
  static bool AnyKeptAside(const std::filesystem::path& path);
};

}  // namespace eng
