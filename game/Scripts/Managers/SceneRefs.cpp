#include "game/Scripts/Managers/SceneRefs.h"

#include <set>
#include <string>
#include <tuple>

#include "engine/core/Log.h"

namespace Vesk {

bool RequireRef(const eng::Component& owner, bool present, std::string_view where, std::string_view name) {
  if (present) return true;
  // A handle's index and generation are never reused together, so a clone or a
  // component of a later scene reports afresh.
  static std::set<std::tuple<uint32_t, uint32_t, std::string>, std::less<>> reported;
  auto key = std::make_tuple(owner.HandleIndex(), owner.HandleGeneration(), std::string(name));
  if (reported.insert(std::move(key)).second) {
    eng::Log::Error(std::string(where) + ": missing scene reference, " + std::string(name));
  }
  return false;
}

}  // namespace Vesk
