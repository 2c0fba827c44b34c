#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace kit {

/// A file that only ever grows by whole lines (an event log). Each append opens it
/// without blocking, only as a regular file and never through a link: a FIFO, a
/// device, a folder or a link (dangling or not) in its place is refused, not
/// waited on, written through or created. A line always starts on a fresh line,
/// even after a torn last line. A failed append is logged once (a warning naming
/// the file and why); the next failures stay quiet until an append works again.
class AppendOnlyFile {
 public:
  /// where names the caller in the log ("LocalAnalyticsService::LogEvent").
  AppendOnlyFile(std::string where, std::filesystem::path file);
  /// Appends line (which holds no newline) and a newline; false when it could not.
  bool Append(std::string_view line);
  const std::filesystem::path& File() const { return file; }

 private:
  bool Fail(const std::string& why);
  std::string where;
  std::filesystem::path file;
  bool failing = false;
};

}  // namespace kit
