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

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.parent_path().empty() ? "." : path.parent_path();
}

/// The folder of path opened for *at calls; -1 (errno set) when it cannot be, or is a link and may not be.
int OpenFolder(const std::filesystem::path& path, AtomicFile::Folder folder) {
  const int noFollow = folder == AtomicFile::Folder::NoLink ? O_NOFOLLOW : 0;
  return ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | noFollow);
}

void SyncFolder(const std::filesystem::path& path) {
  const int dir = OpenFolder(path, AtomicFile::Folder::MayBeLink);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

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

std::filesystem::path AsideName(const std::filesystem::path& path, int i) {
  std::filesystem::path aside = path;
  aside += kAsideMark + std::to_string(i);
  return aside;
}

/// Copies the bytes of path to aside, which must not exist yet: for file systems without hard links.
/// Returns 0 or the errno of the failure (EEXIST: aside exists).
int CopyBytes(const std::filesystem::path& path, const std::filesystem::path& aside) {
  const auto bytes = AtomicFile::Read(path);
  if (!bytes) return EIO;
  struct stat st {};
  const mode_t mode = ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0600;
  const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return errno;
  const bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, *bytes) && ::fsync(fd) == 0;
  const int err = errno;
  ::close(fd);
  if (ok) return 0;
  ::unlink(aside.c_str());
  return err;
}
}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, const std::string& content, Folder folder) {
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  const std::string name = path.filename().string(), tmpName = tmp.filename().string();
  // Every step goes through the folder opened once, so that a folder swapped for a link on the way
  // cannot redirect a later step.
  const int dir = OpenFolder(path, folder);
  if (dir < 0) {
    Log::Error("AtomicFile::Write: cannot open the folder of " + path.string() + ", " + std::strerror(errno));
    return false;
  }
  // A temporary file left by a killed save may be anything by now: a FIFO there would block the
  // open below, a link would send the bytes elsewhere. Removing it fails harmlessly on a directory.
  // It is never the only copy of anything: the file it was meant to replace is still in place.
  ::unlinkat(dir, tmpName.c_str(), 0);
  // The new file keeps the permissions of the one it replaces (a player's 0600 stays 0600); it is
  // created private and only then given them, so its bytes are never more visible than the old ones.
  struct stat old {};
  const bool replaces = ::fstatat(dir, name.c_str(), &old, 0) == 0 && S_ISREG(old.st_mode);
  int fd = ::openat(dir, tmpName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                    replaces ? 0600 : 0644);
  if (fd < 0) {
    Log::Error("AtomicFile::Write: cannot open " + tmp.string() + ", " + std::strerror(errno));
    ::close(dir);
    return false;
  }
  bool ok = (!replaces || ::fchmod(fd, old.st_mode & 0777) == 0) && WriteAll(fd, content) && ::fsync(fd) == 0;
  int err = errno;
  ::close(fd);
  if (!ok) {
    Log::Error("AtomicFile::Write: cannot write " + tmp.string() + ", " + std::strerror(err));
    ::unlinkat(dir, tmpName.c_str(), 0);
    ::close(dir);
    return false;
  }
  if (::renameat(dir, tmpName.c_str(), dir, name.c_str()) != 0) {
    Log::Error("AtomicFile::Write: cannot replace " + path.string() + ", " + std::strerror(errno));
    ::unlinkat(dir, tmpName.c_str(), 0);
    ::close(dir);
    return false;
  }
  // Make the rename itself durable.
  ::fsync(dir);
  ::close(dir);
  DataFolder::Persist(path);
  return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, std::uintmax_t maxBytes, Folder folder) {
  // Non-blocking, so that a FIFO put in a file's place cannot hold up the caller; the type is then
  // checked on the open descriptor, not on the name, which may change in between.
  int fd = -1;
  if (folder == Folder::NoLink) {
    const int dir = OpenFolder(path, folder);
    if (dir < 0) return std::nullopt;
    fd = ::openat(dir, path.filename().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    ::close(dir);
  } else {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  }
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::string> out;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && std::uintmax_t(st.st_size) <= maxBytes) {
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
      if (bytes.size() > maxBytes) break;  // grown since the check
    }
  }
  ::close(fd);
  return out;
}

std::filesystem::path AtomicFile::KeepAside(const std::filesystem::path& path) {
  for (int i = 1;; ++i) {
    const std::filesystem::path aside = AsideName(path, i);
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

std::filesystem::path AtomicFile::CopyAside(const std::filesystem::path& path) {
  for (int i = 1;; ++i) {
    const std::filesystem::path aside = AsideName(path, i);
    // A second name for the same bytes: atomic, exact, and never over an existing file. A link is
    // linked itself, not its target, as KeepAside moves it.
    int err = ::link(path.c_str(), aside.c_str()) == 0 ? 0 : errno;
    if (err != 0 && err != EEXIST && err != ENOENT) err = CopyBytes(path, aside);
    if (err == EEXIST) continue;
    if (err != 0) {
      Log::Error("AtomicFile::CopyAside: cannot copy " + path.string() + ", " + std::strerror(err));
    } else {
      // On disk before the rewrite that follows can replace the original.
      SyncFolder(path);
      DataFolder::Persist(aside);
    }
    return aside;
  }
}

bool AtomicFile::AnyKeptAside(const std::filesystem::path& path) {
  const std::string prefix = path.filename().string() + kAsideMark;
  std::error_code ec;
  std::filesystem::directory_iterator it(FolderOf(path), ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (it->path().filename().string().starts_with(prefix)) return true;
  }
  return false;
}

}  // namespace eng
