/*
 * Checks a link and hands it to one of three ways out: the opener if set, else the launcher if
 * set, else a spawned xdg-open. Open checks first, so none of them gets a link that IsOpenable
 * rejects. The opener and the launcher are function-local statics, shared by the whole process.
 */
#include "kits/services/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace kit {

namespace {

// Looks argv[0] up on the PATH, so argv must not be empty. True means that the process started,
// not that it opened the link.
bool SpawnDetached(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  // Reaped in the background so the opener leaves no zombie behind.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

LinkOpener::Launcher& CurrentLauncher() {
  static LinkOpener::Launcher launcher;
  return launcher;
}

LinkOpener::Opener& CurrentOpener() {
  static LinkOpener::Opener opener;
  return opener;
}

}  // namespace

bool LinkOpener::IsOpenable(std::string_view url) {
  std::string_view rest;
  if (url.starts_with("https://")) {
    rest = url.substr(8);
  } else if (url.starts_with("http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) return false;
  }
  // The host ends at the first slash, question mark or hash. A rest of "example/x" gives
  // "example"; "/x" gives an empty host and ":80/x" one that starts with a colon, and both are
  // refused.
  size_t hostEnd = rest.find_first_of("/?#");
  std::string_view host = rest.substr(0, hostEnd);
  return !host.empty() && host.front() != ':' && host.front() != '@';
}

bool LinkOpener::Open(const std::string& url) {
  if (!IsOpenable(url)) {
    eng::Log::Warning("LinkOpener::Open: refused, not an absolute http or https link: " + url);
    return false;
  }
  if (const Opener& opener = CurrentOpener()) {
    const bool opened = opener(url);
    if (!opened) eng::Log::Warning("LinkOpener::Open: could not open " + url);
    return opened;
  }
  std::vector<std::string> argv{"xdg-open", url};
  Launcher& custom = CurrentLauncher();
  bool started = custom ? custom(argv) : SpawnDetached(argv);
  if (!started) eng::Log::Warning("LinkOpener::Open: could not start xdg-open for " + url);
  return started;
}

void LinkOpener::SetLauncher(Launcher launcher) { CurrentLauncher() = std::move(launcher); }
void LinkOpener::SetOpener(Opener opener) { CurrentOpener() = std::move(opener); }

}  // namespace kit
