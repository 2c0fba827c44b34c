// What the browser build's C library lacks and the desktop code names. A page starts no programs:
// posix_spawnp refuses, so that the desktop's link opener links (the page sets its own opener).
#include <spawn.h>

#include <cerrno>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                            char* const[], char* const[]) {
  return ENOSYS;
}
