#include "game/Scripts/Managers/SceneRefs.h"

#include <set>
#include <string>
#include <tuple>

#include "engine/core/Log.h"

namespace Vesk {

void SceneRefs::ReportMissing(const eng::Component& owner, std::string_view where, std::string_view name) {
  // Handles are never reused with the same generation, so a dead component's keys never match a new one.
  static std::set<std::tuple<uint32_t, uint32_t, std::string>> reported;
  std::string text = std::string(where) + ": missing scene reference, " + std::string(name);
  if (!reported.emplace(owner.HandleIndex(), owner.HandleGeneration(), text).second) return;
  eng::Log::Error(text);
}

}  // namespace Vesk
