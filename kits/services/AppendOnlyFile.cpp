#include "kits/services/AppendOnlyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"

namespace kit {

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(size_t(n));
  }
  return true;
}

// Whether the file's last byte ends a line (an empty file counts as ended).
bool EndsWithNewline(int fd, off_t size) {
  if (size <= 0) return true;
  char last = 0;
  return ::pread(fd, &last, 1, size - 1) != 1 || last == '\n';
}

}  // namespace

AppendOnlyFile::AppendOnlyFile(std::string where, std::filesystem::path file)
    : where(std::move(where)), file(std::move(file)) {}

bool AppendOnlyFile::Append(std::string_view line) {
  // Read-write, to see the last byte. Non-blocking: a FIFO never holds the main thread (it is
  // refused below). No link is followed, so nothing is written, or created, where one points.
  int fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) return Fail(errno == ELOOP ? "a link" : std::strerror(errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Fail("not a regular file");
  }
  std::string text;
  text.reserve(line.size() + 2);
  // A torn last line (a crash mid-append) keeps its own line; the new one starts afresh.
  if (!EndsWithNewline(fd, st.st_size)) text += '\n';
  text.append(line);
  text += '\n';
  const bool written = WriteAll(fd, text);
  const int err = errno;
  ::close(fd);
  if (!written) return Fail(std::strerror(err));
  failing = false;
  eng::DataFolder::Persist(file);
  return true;
}

bool AppendOnlyFile::Fail(const std::string& why) {
  if (!failing) eng::Log::Warning(where + ": could not append to " + file.filename().string() + ", " + why);
  failing = true;
  return false;
}

}  // namespace kit
