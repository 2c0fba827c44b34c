/*
 * Resolves the data folder and relays file-change notices to a hook; the override and the hook are
 * process-wide state, set through the static setters.
 */
#include "engine/io/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {

namespace {
// A function-local static is ready even when called during another file's static initialization.
std::filesystem::path& Override() {
  static std::filesystem::path p;
  return p;
}
DataFolder::PersistHook& Hook() {
  static DataFolder::PersistHook hook;
  return hook;
}
}  // namespace

std::filesystem::path DataFolder::Path() {
  // An override is used as it stands, without kGameFolder appended.
  std::filesystem::path p = Override();
  if (p.empty()) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A variable set to an empty string counts as unset.
    if (xdg && *xdg) {
      p = std::filesystem::path(xdg) / kGameFolder;
    } else if (home && *home) {
      p = std::filesystem::path(home) / ".local" / "share" / kGameFolder;
    } else {
      p = std::filesystem::current_path() / kGameFolder;
    }
  }
  // Failure to create the folder is logged, not thrown, and the path is still returned.
  std::error_code ec;
  std::filesystem::create_directories(p, ec);
  if (ec) Log::Error("DataFolder::Path: cannot create " + p.string() + ", " + ec.message());
  return p;
}

void DataFolder::SetOverride(std::filesystem::path path) { Override() = std::move(path); }
void DataFolder::ClearOverride() { Override().clear(); }
void DataFolder::SetPersistHook(PersistHook hook) { Hook() = std::move(hook); }

void DataFolder::Persist(const std::filesystem::path& changed) {
  // Calling an empty std::function would throw.
  if (Hook()) Hook()(changed);
}

}  // namespace eng
