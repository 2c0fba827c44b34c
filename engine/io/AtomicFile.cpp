#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"

namespace eng {

namespace {
constexpr const char* kAsideMark = ".bad-";

bool WriteAll(int fd, const std::string& content) {
  size_t done = 0;
  while (done < content.size()) {
    ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += size_t(n);
  }
  return true;
}
}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, const std::string& content) {
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  // A temporary file left by a killed save may be anything by now: a FIFO there would block the
  // open below, a link would send the bytes elsewhere. Removing it fails harmlessly on a directory.
  ::unlink(tmp.c_str());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) {
    Log::Error("AtomicFile::Write: cannot open " + tmp.string() + ", " + std::strerror(errno));
    return false;
  }
  bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
  int err = errno;
  ::close(fd);
  if (!ok) {
    Log::Error("AtomicFile::Write: cannot write " + tmp.string() + ", " + std::strerror(err));
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    Log::Error("AtomicFile::Write: cannot replace " + path.string() + ", " + std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  // Make the rename itself durable.
  int dir = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  DataFolder::Persist(path);
  return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
  // Non-blocking, so that a FIFO put in a file's place cannot hold up the caller; the type is then
  // checked on the open descriptor, not on the name, which may change in between.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::string> out;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    std::string bytes;
    bytes.reserve(size_t(st.st_size));
    char buffer[65536];
    for (;;) {
      ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) break;
      if (n == 0) {
        out = std::move(bytes);
        break;
      }
      bytes.append(buffer, size_t(n));
    }
  }
  ::close(fd);
  return out;
}

std::filesystem::path AtomicFile::KeepAside(const std::filesystem::path& path) {
  for (int i = 1;; ++i) {
    std::filesystem::path aside = path;
    aside += kAsideMark + std::to_string(i);
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
    std::filesystem::rename(path, aside, ec);
    if (ec) Log::Error("AtomicFile::KeepAside: cannot rename " + path.string() + ", " + ec.message());
    if (!ec) {
      DataFolder::Persist(path);
      DataFolder::Persist(aside);
    }
    return aside;
  }
}

bool AtomicFile::AnyKeptAside(const std::filesystem::path& path) {
  const std::string prefix = path.filename().string() + kAsideMark;
  std::error_code ec;
  std::filesystem::directory_iterator it(path.parent_path().empty() ? "." : path.parent_path(), ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (it->path().filename().string().starts_with(prefix)) return true;
  }
  return false;
}

}  // namespace eng
