/*
 * Links the remaps active on one thread through previous, so a nested clone's remap hides the
 * outer one and restores it when destroyed.
 */
#include "engine/core/Ref.h"

namespace eng {

thread_local CloneRemap* CloneRemap::active = nullptr;

CloneRemap::CloneRemap(std::unordered_map<uint64_t, Target> m) : map(std::move(m)), previous(active) {
  active = this;
}

CloneRemap::~CloneRemap() { active = previous; }

void CloneRemap::Rewire(uint32_t& index, uint32_t& generation) const {
  auto it = map.find(Key(index, generation));
  if (it == map.end()) return;
  index = it->second.index;
  generation = it->second.generation;
}

}  // namespace eng
