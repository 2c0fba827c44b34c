/*
 * Hands out house ad creatives in turn from one process-wide list, with a built-in creative while
 * that list is empty.
 */
#include "kits/services/HouseAdCreative.h"

#include "engine/ui/Theme.h"

namespace kit {

namespace {

struct Rotation {
  std::vector<HouseAdCreative> creatives;
  size_t next = 0;
};

Rotation& State() {
  static Rotation rotation;
  return rotation;
}

}  // namespace

void HouseAdCreatives::Set(std::vector<HouseAdCreative> creatives) {
  State() = {std::move(creatives), 0};
}

HouseAdCreative HouseAdCreatives::Next() {
  Rotation& r = State();
  if (r.creatives.empty()) {
    return {"Fade Street Barbers", "The best cuts in town, every day.", "Visit us", {}, eng::ui::icons::kScissors,
            eng::ui::theme::kSecondary};
  }
  const HouseAdCreative c = r.creatives[r.next % r.creatives.size()];
  // With three creatives the index runs 0, 1, 2, 0; wrapping here keeps it below the list's size.
  r.next = (r.next + 1) % r.creatives.size();
  return c;
}

}  // namespace kit
